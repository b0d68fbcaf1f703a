#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Toggle;
}

namespace KelvoGame::Bubble::GameUI {

// A mute switch for the music or the sound effects on a toggle; "on" means muted. It shows the stored
// state when it starts and stores every change.
class AudioBtn : public engine::Behaviour {
public:
    enum class AudioType : int32_t { Music = 0, Effect = 1 };

    engine::Ref<engine::Toggle> mToggle;
    AudioType type = AudioType::Music;

    bool isMute() const;
    void updateUi();
    void OnMuteClicked(bool isOn);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace KelvoGame::Bubble::GameUI
