#pragma once

namespace KelvoGame::Bubble::Play::Logic {
class BaseGameLogic;
}  // namespace KelvoGame::Bubble::Play::Logic

namespace KelvoGame::Bubble::Play::Event {

// A cut scene has finished.
struct OnCutSceneFinishEvent {
    Logic::BaseGameLogic* cutScene = nullptr;  // not to be kept past the delivery
};

}  // namespace KelvoGame::Bubble::Play::Event
