#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// Marks the object that hears: the audio system's listener is the last one enabled. Sounds are not
// placed in space (the game is flat and near), so the listener is where effects that follow the
// player's ear are put.
class AudioListener : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
