#pragma once
#include <memory>

namespace engine {

// SDL, SDL_image and SDL_ttf, started once for everything of the backend that is alive and shut
// down after the last of it is gone. The video and audio parts start on their own when a window or
// a sound device is opened, so a headless run never needs a display.
class SdlLibraries {
public:
    // The running libraries, started if none are; null when SDL itself cannot start (logged).
    static std::shared_ptr<SdlLibraries> Acquire();

    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    ~SdlLibraries();

    // The SDL error of the last failed call, for log lines.
    static const char* LastError();

private:
    SdlLibraries() = default;

    bool m_image = false;
    bool m_text = false;
};

}  // namespace engine
