/*
 * Grades a match by its bubble count and shows the picture and plays the sound of that grade.
 * StartPraise derives both from the same count, so word and cheer agree.
 */
#include "presentation/UIPraise.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/render/SpriteRenderer.h"

namespace KelvoGame::Bubble::Play {

int UIPraise::GetPraseLevelByMatchedCount(int matchedCount) {
    // Tested from the highest limit down, so the first hit is the best level: 11 gives Wonderful,
    // 6 gives Good and 5 gives None.
    if (matchedCount >= 12) return Exciting;
    if (matchedCount >= 10) return Wonderful;
    if (matchedCount >= 8) return Great;
    if (matchedCount >= 6) return Good;
    return None;
}

Audio::SfxSoundType UIPraise::GetPraseAudioByMatchedCount(int matchedCount) {
    switch (GetPraseLevelByMatchedCount(matchedCount)) {
        case Exciting:
            return Audio::SfxSoundType::sfx_cheerup_exciting;
        case Wonderful:
            return Audio::SfxSoundType::sfx_cheerup_wonderful;
        case Great:
            return Audio::SfxSoundType::sfx_cheerup_great;
        case Good:
            return Audio::SfxSoundType::sfx_cheerup_good;
        default:
            // End stands for no praise, below 6 matches.
            return Audio::SfxSoundType::End;
    }
}

void UIPraise::StartPraise(int matchedCount) {
    const int level = GetPraseLevelByMatchedCount(matchedCount);
    // The level is capped at the last picture: with three pictures, level 4 uses index 2. The
    // empty check keeps that index from becoming -1.
    if (engine::SpriteRenderer* renderer = pariseSpriteRender.get(); renderer && !m_praiseImg.empty())
        renderer->SetSprite(
            m_praiseImg[static_cast<std::size_t>(std::min(level, static_cast<int>(m_praiseImg.size()) - 1))]);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(GetPraseAudioByMatchedCount(matchedCount));
}

}  // namespace KelvoGame::Bubble::Play
