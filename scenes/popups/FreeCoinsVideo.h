#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::GameUI {
class UIFreeVideoAds;
}

namespace KelvoGame::Bubble::Popups {

// The coin reward popup, on the kernel's popup `canvas`: the amount a video or an offer paid.
void BuildHintRewardCoinPopup(engine::Transform* canvas);

// The menu's free-coins video button under `parent`, centred at `centre` (canvas units from the
// parent's centre), with its spinning glow; it shows itself when a free video may be watched.
GameUI::UIFreeVideoAds* BuildFreeVideoButton(engine::Transform* parent, engine::Vector2 centre);

}  // namespace KelvoGame::Bubble::Popups
