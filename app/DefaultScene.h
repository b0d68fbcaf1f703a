#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/MessageTable.h"

namespace KelvoGame::Bubble {

// On the app object: answers the start-up's "ShowDefaultScene" message by opening the main menu.
class DefaultScene : public engine::Behaviour {
public:
    void ShowDefaultScene();
    const engine::MessageTable* messageTable() const override;
};

}  // namespace KelvoGame::Bubble
