/*
 * Builds a table of names from the sound list and answers lookups of a sound's event name from it.
 */
#include "app/SfxSoundType.h"

#include <array>

namespace KelvoGame::Bubble {
namespace {

constexpr std::array kNames = {
#define KELVO_SFX_NAME(name) std::string_view(#name),
    KELVO_SFX_SOUND_TYPES(KELVO_SFX_NAME)
#undef KELVO_SFX_NAME
};

}  // namespace

std::string_view SfxSoundEventName(SfxSoundType type) {
    const auto index = static_cast<std::size_t>(type);
    // Tested before the table is read, so -1 or 71 gives an empty name and no access outside it.
    const bool sound = type > SfxSoundType::Start && type < SfxSoundType::End;
    return sound ? kNames[index] : std::string_view();
}

}  // namespace KelvoGame::Bubble
