#include "app/DoubleCoinHelper.h"

#include <algorithm>

namespace KelvoGame::Bubble {

int DoubleCoinHelper::GetWinRewardCoins(int level, int score, int stars, bool isDoubleReward) {
    int coins = 0;
    if (level >= 36 && stars == 3) {
        coins = score / 380;
    } else if (score >= -419 && score <= 419) {
        coins = 1;
    } else {
        coins = score / 420;
    }
    // A score far below zero would otherwise take coins away from a win.
    coins = std::max(coins, 0);
    return isDoubleReward ? coins * 2 : coins;
}

int DoubleCoinHelper::GetFailRewardCoins(int /*score*/, bool isDoubleReward) {
    return isDoubleReward ? 2 : 1;
}

}  // namespace KelvoGame::Bubble
