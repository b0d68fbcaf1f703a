#pragma once
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

// A shell scene's backdrop: a picture of the streaming assets behind everything, covering the view.
class ShellBackground : public engine::Behaviour {
public:
    static constexpr int SortingOrder = -100;

    std::string m_folder;    // of the read-only asset folder, e.g. "MainMenu"
    std::string m_fileName;  // e.g. "menu_scene.jpg"

    static engine::GameObject* Create(std::string folder, std::string fileName, engine::Transform* parent);

private:
    void Start() override;
    engine::Routine Load();
};

}  // namespace KelvoGame::Bubble
