#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/GameItem.h"
#include "app/SaleItemInfo.h"
#include "board/BubbleColor.h"
#include "board/BubbleColorMap.h"
#include "board/LevelItemFullDefinition.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

class GamPlaySettings;

// What this play is: the level and its definition, the pre-game boosters chosen for it and the display
// colour of each bubble colour. A component of the play scene, reached by cached lookup.
class PlaySceneSettings : public engine::Behaviour {
public:
    struct BackgroundDefinition {
        int episode = 0;
        std::string path;
    };

    bool m_isFromLevelScene = false;  // the play was started with settings from the level select
    std::vector<BackgroundDefinition> BackgroundList;  // scene setting
    int m_levelName = 0;
    // The level manager's shared record: restarts load the board again from it.
    std::shared_ptr<LevelItemFullDefinition> levelDefinition;
    std::vector<SaleItemInfo::Item> m_preGameBoosterList;
    std::vector<BubbleColorMap> bubbleColorMap;  // scene setting
    // Set by the game mode when a game starts: the wheel does not scroll.
    bool IsLevelCanScroll = true;

    // Takes the level and its definition; the boosters only when the settings chose some.
    void UpdateFromSceneSettings(const GamPlaySettings* settings);

    bool HasPreGameBooster(GameItem::Type type) const { return GetTypeCount(type) > 0; }
    int GetTypeCount(GameItem::Type type) const;
    void RemovePreGameBooster(GameItem::Type type);

    // The first entry for the colour, or none.
    const BubbleColorMap* getBubbleColorInfo(BubbleColor::Color bubbleColor) const;
    // White when the colour has no entry.
    engine::Color getBubbleColorRealColor(BubbleColor::Color bubbleColor) const;
};

}  // namespace KelvoGame::Bubble
