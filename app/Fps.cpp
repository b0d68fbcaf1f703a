/*
 * Averages the frame rate over an interval and writes it to the text on the same object. Each
 * frame with time in it adds a sample to accum and frames; when timeleft runs out, the mean is
 * shown and all three start over.
 */
#include "app/Fps.h"

#include <cstdio>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

void Fps::Start() {
    m_guiText = GetComponent<engine::TextMesh>();
    if (!m_guiText) {
        engine::Log::Info("Fps needs a TextMesh component on its object");
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void Fps::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // A paused game has frames of no time; they tell nothing of the frame rate and would divide by zero.
    if (deltaTime <= 0.0f) return;
    timeleft -= deltaTime;
    // deltaTime is scaled, so timeScale cancels out: at half speed a 1/60 s frame reads as 1/120
    // s, and 0.5 / (1/120) is still 60.
    accum += engine::Time::timeScale() / deltaTime;
    ++frames;
    if (timeleft > 0.0f) return;

    const float fps = accum / static_cast<float>(frames);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(fps));
    if (m_guiText) {
        m_guiText->text = text;
        // The limits belong to the better colour: exactly 10 is yellow and exactly 30 is green.
        m_guiText->SetColor(fps < 10.0f   ? engine::Color::red()
                            : fps < 30.0f ? engine::Color::yellow()
                                          : engine::Color::green());
    }
    timeleft = updateInterval;
    accum = 0.0f;
    frames = 0;
}

}  // namespace KelvoGame::Bubble
