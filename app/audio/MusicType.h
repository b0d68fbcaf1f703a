#pragma once
#include <cstdint>

namespace KelvoGame::Bubble::Audio {

// The two music tracks; the music switch names them "Music_" followed by the member name.
enum class MusicType : int32_t {
    GamePlay = 0,
    Level = 1,
};

}  // namespace KelvoGame::Bubble::Audio
