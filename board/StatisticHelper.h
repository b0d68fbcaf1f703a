#pragma once

namespace KelvoGame::Bubble {

// Counts over the board's stock for the goals.
class StatisticHelper {
public:
    StatisticHelper() = delete;

    // The bubbles carrying an animal on the board; 0 without a stock tracker in the loaded scenes.
    static int GetAnimalCount();
};

}  // namespace KelvoGame::Bubble
