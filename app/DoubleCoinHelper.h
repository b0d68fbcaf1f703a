#pragma once

namespace KelvoGame::Bubble {

// The coins a finished level pays. A level started with the DoubleCoins item pays twice.
class DoubleCoinHelper {
public:
    DoubleCoinHelper() = delete;

    // One coin per 420 points (per 380 for three stars from level 36 on), at least 1 below 420 points; never
    // below 0.
    static int GetWinRewardCoins(int level, int score, int stars, bool isDoubleReward);
    // A lost level pays 1 whatever the score.
    static int GetFailRewardCoins(int score, bool isDoubleReward);
};

}  // namespace KelvoGame::Bubble
