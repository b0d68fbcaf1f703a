/*
 * Saves the screen as a picture in the data folder, named by the current time; the renderer does
 * the actual capture.
 */
#include "app/ScreenCapture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Log.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame::Bubble {

int64_t ScreenCapture::GetTotalSecond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void ScreenCapture::Capture() {
    const std::filesystem::path path =
        engine::DataFolder::Path() / (std::to_string(GetTotalSecond()) + ".png");
    // Logged before the renderer is looked up, so a path in the log does not prove that a picture
    // was written.
    engine::Log::Info("path = " + path.string());
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
        render->CaptureScreenshot(path);
    } else {
        engine::Log::Error("cannot capture the screen: nothing draws it");
    }
}

}  // namespace KelvoGame::Bubble
