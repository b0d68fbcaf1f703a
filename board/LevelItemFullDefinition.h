#pragma once
#include <vector>

#include "app/GameItem.h"
#include "board/BubbleColor.h"
#include "board/BubbleDefinition.h"
#include "board/TargetType.h"
#include "board/Vector2Int.h"
#include "board/Vector2IntRecord.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// Everything one level holds. The colour mapping writes randomColors back and the board load clears
// the colour of some bubble records; both give the same result when the level is loaded again.
struct LevelItemFullDefinition {
    // One windmill: its own cells, the first being the head, and the ring of cells its turns move.
    struct WindMillDefinition {
        std::vector<Vector2Int> brotherList;
        std::vector<Vector2Int> neighbourChainList;  // in ring order

        friend bool operator==(const WindMillDefinition&, const WindMillDefinition&) = default;
    };

    int m_levelName = 0;
    int randomColors = 0;
    int queue = 0;  // shots
    int targetCount = 0;
    std::vector<BubbleDefinition> bubbleList;
    std::vector<WindMillDefinition> windMillDefinitionList;  // absent in the file means none
    int version = 0;
    int m_episodeName = 0;
    int plotDialogId = 0;
    int tutorialDialogId = 0;
    TargetType m_targetType = TargetType::None;
    std::vector<int> starLevel;  // one, two and three stars; the third fills the progress bar
    std::vector<BubbleColor::Color> usedColors;
    Vector2Int pivotPoint;  // the wheel's centre cell
    int roofPositionY = 0;
    std::vector<GameItem::Type> m_gameItems;  // offered by the start popup, in slot order
    float m_timeToUnlock = 0.0f;
    int m_coinToUnlock = 0;

    friend bool operator==(const LevelItemFullDefinition&, const LevelItemFullDefinition&) = default;
};
KELVO_RECORD(LevelItemFullDefinition::WindMillDefinition, brotherList, neighbourChainList)
KELVO_RECORD(LevelItemFullDefinition, m_levelName, randomColors, queue, targetCount, bubbleList,
             windMillDefinitionList, version, m_episodeName, plotDialogId, tutorialDialogId, m_targetType,
             starLevel, usedColors, pivotPoint, roofPositionY, m_gameItems, m_timeToUnlock, m_coinToUnlock)

}  // namespace KelvoGame::Bubble
