#pragma once

namespace KelvoGame::Bubble {
class LevelItemFullDefinition;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {

// The board is about to load this level definition.
struct OnBeforeLoadLevelDataEvent {
    const LevelItemFullDefinition* levelDefinition = nullptr;  // not to be kept past the delivery
};

}  // namespace KelvoGame::Bubble::Play::Event
