#pragma once
#include <memory>
#include <vector>

#include "app/audio/SfxSoundType.h"
#include "engine/scene/Ref.h"
#include "presentation/BubblePlayingHintEntity.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The word that cheers a big match in super mode: "good" to "exciting", with its cheer.
class UIPraise : public BubblePlayingHintEntity {
public:
    // good 1, great 2, wonderful 3, exciting 4; 0: no praise.
    enum PraiseLevel : int { None = 0, Good = 1, Great = 2, Wonderful = 3, Exciting = 4 };

    std::vector<std::shared_ptr<engine::Sprite>> m_praiseImg;  // by praise level
    engine::Ref<engine::SpriteRenderer> pariseSpriteRender;

    void StartPraise(int matchedCount);
    static int GetPraseLevelByMatchedCount(int matchedCount);
    static Audio::SfxSoundType GetPraseAudioByMatchedCount(int matchedCount);
};

}  // namespace KelvoGame::Bubble::Play
