#pragma once
#include "engine/debug/DebugGuiBehaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class GamePlayScene;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A developer's view of the play state over the game, with the graphics quality switches and an unlock
// of every item. Hidden until its key (F2 on the desktop) shows it; it changes nothing unless its
// buttons are used.
class GamePlayDebug : public engine::DebugGuiBehaviour {
public:
    engine::Ref<GamePlayScene> gamePlay;

    bool m_isShown() const { return _isShown; }
    void SetShown(bool shown) { _isShown = shown; }

private:
    void OnEnable() override;
    void Update() override;
    void OnGUI(engine::DebugGui& gui) override;

    bool _isShown = false;
};

}  // namespace KelvoGame::Bubble::Play
