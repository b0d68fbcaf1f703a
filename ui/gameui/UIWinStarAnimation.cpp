/*
 * Plays the star flights as one tween sequence, built from a smaller sequence for each star and
 * run back to back. ResetToDefault hides the gold stars and sparkles beforehand, and each star's
 * start step shows its gold image when its turn comes. The steps hold Refs, since the tweens run
 * on after PlayAnim has returned and the objects may be gone by then.
 */
#include "ui/gameui/UIWinStarAnimation.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/gameui/UIWinStarInfo.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

constexpr float kStartTilt = 10.0f;  // degrees
constexpr float kStartScale = 5.0f;
// The star shrinks from 5 past its full size to 0.6 and then grows back to 1, which gives the
// landing a small bounce.
constexpr float kLandScale = 0.6f;
// Flight and settling add up to 0.3 + 0.1 = 0.4 seconds a star, the value of kStarSeconds, so
// three stars take 1.2 seconds. Change them together.
constexpr float kFlySeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;

void PlaySoundAt(Audio::SfxSoundType sound, engine::GameObject* at) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySound(sound, at);
}

// One star's flight: it comes in large, tilted and clear, and lands turned as its slot is.
engine::Sequence StarSequence(UIWinStarInfo& star) {
    // The caller must have checked m_goldStarImage, as it is used here without a test.
    engine::Image* gold = star.m_goldStarImage.get();
    engine::Transform* tr = gold->transform();
    // The slot's angles are read while the sequence is built; without a slot image the star turns
    // to zero angles.
    const engine::Vector3 slotEuler =
        star.m_starImage ? star.m_starImage->transform()->eulerAngles() : engine::Vector3{};
    engine::Ref<UIWinStarInfo> info(&star);
    return engine::Tweens::NewSequence()
        .OnStart([info] {
            UIWinStarInfo* s = info.get();
            if (!s || !s->m_goldStarImage) return;
            engine::Image* image = s->m_goldStarImage.get();
            // The starting look is set before the object is activated, so the star does not flash
            // up at its resting size first.
            engine::Color c = image->color();
            c.a = 0.0f;
            image->SetColor(c);
            image->transform()->SetLocalEulerAngles({0.0f, 0.0f, kStartTilt});
            image->transform()->SetLocalScale({kStartScale, kStartScale, 1.0f});
            image->gameObject()->SetActive(true);
            PlaySoundAt(s->m_sfxSound, image->gameObject());
        })
        .Append(engine::DOScale(tr, kLandScale, kFlySeconds))
        .Join(engine::DORotate(tr, slotEuler, kFlySeconds))
        .Join(engine::DOFade(gold, 1.0f, kFlySeconds))
        .Append(engine::DOScale(tr, 1.0f, kSettleSeconds))
        .OnComplete([info] {
            UIWinStarInfo* s = info.get();
            if (!s) return;
            if (s->m_particle) s->m_particle->SetActive(true);
            PlaySoundAt(Audio::SfxSoundType::Sfx_Win_Star_Down,
                        s->m_goldStarImage ? s->m_goldStarImage->gameObject() : nullptr);
        })
        .SetTarget(tr);
}

}  // namespace

void UIWinStarAnimation::PlayAnim(int starCount, bool instant, std::function<void()> starAnimCompleted) {
    // Plays no more stars than there are entries: a count of 3 with 2 entries gives 2. Zero, a
    // negative count or an empty list calls back at once.
    const int count = std::min(starCount, static_cast<int>(m_starInfo.size()));
    if (count <= 0) {
        if (starAnimCompleted) starAnimCompleted();
        return;
    }
    // This way shows the gold stars without flights, sounds or sparkles, and calls back before
    // returning.
    if (instant) {
        for (int i = 0; i < count; ++i)
            if (UIWinStarInfo* star = m_starInfo[i].get(); star && star->m_goldStarImage)
                star->m_goldStarImage->gameObject()->SetActive(true);
        if (starAnimCompleted) starAnimCompleted();
        return;
    }
    engine::Sequence all = engine::Tweens::NewSequence();
    // An entry without a star or gold image is left out and takes no time, so the next star
    // follows directly.
    for (int i = 0; i < count; ++i)
        if (UIWinStarInfo* star = m_starInfo[i].get(); star && star->m_goldStarImage)
            all.Append(StarSequence(*star));
    engine::Ref<UIWinStarAnimation> self(this);
    // If this component is gone by the end, the callback is dropped uncalled.
    all.OnComplete([self, done = std::move(starAnimCompleted)] {
           if (self && done) done();
       })
        .SetTarget(transform());
}

// Scale, tilt and alpha are left alone here, as a flight's start step sets them.
void UIWinStarAnimation::ResetToDefault() {
    for (const engine::Ref<UIWinStarInfo>& ref : m_starInfo) {
        UIWinStarInfo* star = ref.get();
        if (!star) continue;
        if (engine::Image* gold = star->m_goldStarImage.get()) {
            engine::Tweens::Kill(gold->transform());
            if (auto* rect = dynamic_cast<engine::RectTransform*>(gold->transform()))
                rect->SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
            gold->gameObject()->SetActive(false);
        }
        if (star->m_particle) star->m_particle->SetActive(false);
    }
}

}  // namespace KelvoGame::Bubble::GameUI
