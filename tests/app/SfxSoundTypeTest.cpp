#include <gtest/gtest.h>

#include "app/SfxSoundType.h"
#include "tools/soundgen/SoundEvents.h"

namespace KelvoGame::Bubble {
namespace {

// Every sound posts the event the generated sound bank holds it under, so a name spelt differently
// would play nothing.
TEST(SfxSoundType, EverySoundPostsTheEventOfTheSoundBank) {
    for (std::size_t i = 0; i < tools::sound::kSfxEvents.size(); ++i) {
        const auto type = static_cast<SfxSoundType>(i + 1);
        EXPECT_EQ(SfxSoundEventName(type), tools::sound::kSfxEvents[i]) << "value " << i + 1;
    }
    EXPECT_EQ(static_cast<int>(SfxSoundType::Sfx_Fire_Shoot), 31);
    EXPECT_EQ(static_cast<int>(SfxSoundType::End), 70);
    for (SfxSoundType marker : {SfxSoundType::Start, SfxSoundType::End, static_cast<SfxSoundType>(-1)})
        EXPECT_TRUE(SfxSoundEventName(marker).empty()) << static_cast<int>(marker);
}

}  // namespace
}  // namespace KelvoGame::Bubble
