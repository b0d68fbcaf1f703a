/*
 * Lets a tween do the fading and end the action through its callback, which is why OnUpdate has
 * nothing to do.
 */
#include "ui/seqaction/CanvasGroupFadeInAction.h"

#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace KelvoGame::SeqAction {

CanvasGroupFadeInAction::~CanvasGroupFadeInAction() {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) engine::DOKill(group, false);
}

void CanvasGroupFadeInAction::OnStart() {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) {
        group->SetAlpha(0.0f);
        engine::DOFade(group, 1.0f, m_duration).OnComplete([this] { m_isComplete = true; });
    } else {
        // Without a group no tween would ever set the flag, and the sequence would stay on this
        // step.
        m_isComplete = true;
    }
    // The start event comes after the alpha is 0, so a listener can switch the graphic on without
    // a flash.
    BaseSequenceAction::OnStart();
}

void CanvasGroupFadeInAction::OnComplete() {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) {
        // After a skip the tween is still part of the way, so the end value is set here and the
        // tween removed.
        group->SetAlpha(1.0f);
        engine::DOKill(group, false);
    }
    BaseSequenceAction::OnComplete();
}

}  // namespace KelvoGame::SeqAction
