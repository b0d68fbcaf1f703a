#include "app/ScreenCapture.h"

#include <chrono>

namespace KelvoGame::Bubble {

int64_t ScreenCapture::GetTotalSecond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace KelvoGame::Bubble
