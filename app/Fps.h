#pragma once
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The frame-rate readout, a developer aid: every updateInterval seconds it shows the average frames
// per second on the text of its object, red below 10, yellow below 30, green above.
class Fps : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    float updateInterval = 0.5f;  // seconds of scaled time

private:
    void Start() override;
    void Update() override;

    float accum = 0.0f;  // frames per second, summed over the frames of the interval
    int frames = 0;
    float timeleft = 0.0f;
    engine::Ref<engine::TextMesh> m_guiText;
};

}  // namespace KelvoGame::Bubble
