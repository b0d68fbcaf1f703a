/*
 * Plays a two-part dialog scene by turning each dialog into queued actions and handing them to a
 * SequenceActionManager. Start hides everything, fills the queue and runs it; event hooks on the
 * actions then switch the graphics on as their turn comes. The runner's end and the skip button
 * both lead to Finish, which announces the end, fades the scene and destroys its object.
 */
#include "ui/seqaction/SImpleCutScene.h"

#include <memory>

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/seqaction/CanvasGroupFadeInAction.h"
#include "ui/seqaction/DelayAction.h"
#include "ui/seqaction/SequenceActionManager.h"
#include "ui/seqaction/TextTypeWriteEffectAction.h"
#include "ui/seqaction/WaitSkipAction.h"

namespace KelvoGame::SeqAction {

namespace {

constexpr float kFirstDelay = 2.0f;
constexpr float kPortraitFade = 1.0f;
constexpr float kFinishFade = 0.5f;

// May give null, for a missing image or one without a group; the fade action then completes at
// once.
engine::CanvasGroup* GroupOf(engine::Image* image) {
    return image ? image->GetComponent<engine::CanvasGroup>() : nullptr;
}

template <typename T>
void SwitchOff(const engine::Ref<T>& graphic) {
    if (graphic) graphic->SetEnabled(false);
}

}  // namespace

void SImpleCutScene::Start() {
    SequenceActionManager* runner = _actionManager.get();
    if (Dialogs.size() < 2 || !runner) {
        engine::Log::Error("SImpleCutScene: it needs two dialogs and a runner");
        return;
    }
    // Dialogs beyond the second are hidden too, though only the first two are queued.
    for (DialogInfo& dialog : Dialogs) {
        if (dialog.Dialog) dialog.Dialog->SetActive(false);
        SwitchOff(dialog.image01);
        SwitchOff(dialog.image02);
        SwitchOff(dialog.text01);
        SwitchOff(dialog.text02);
        SwitchOff(dialog.imageHelp);
    }
    // Reset also clears the runner's complete event, so it has to come before the queue is filled
    // and the event is set.
    runner->Reset();
    AddDialog(Dialogs[0], true);
    AddDialog(Dialogs[1], false);
    runner->m_eventOnComplete = [this] { Finish(); };
    runner->RunActions();
}

void SImpleCutScene::OnDestroy() {
    // The fade's callback holds a plain pointer to the object, so it must not outlive it.
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) engine::DOKill(group, false);
}

// Queues fade, typing, fade, typing and a wait for a tap; with the opening delay that makes six
// actions for the first dialog and five for the second.
void SImpleCutScene::AddDialog(DialogInfo& dialog, bool first) {
    SequenceActionManager& runner = *_actionManager;
    if (first) runner.AddAction(std::make_shared<DelayAction>(kFirstDelay));
    // The hooks keep this pointer into Dialogs, so the vector must not be resized or reordered
    // while the scene runs.
    DialogInfo* shown = &dialog;
    auto firstPortrait =
        std::make_shared<CanvasGroupFadeInAction>(GroupOf(dialog.image01.get()), kPortraitFade);
    // Runs once the fade has set the alpha to 0, so the portrait and its dialog appear still
    // transparent.
    firstPortrait->m_eventOnStart = [shown] {
        if (shown->image01) shown->image01->SetEnabled(true);
        if (shown->Dialog) shown->Dialog->SetActive(true);
    };
    runner.AddAction(firstPortrait);
    runner.AddAction(std::make_shared<TextTypeWriteEffectAction>(dialog.text01.get(), dialog.textStr01));
    auto secondPortrait =
        std::make_shared<CanvasGroupFadeInAction>(GroupOf(dialog.image02.get()), kPortraitFade);
    secondPortrait->m_eventOnStart = [shown] {
        if (shown->image02) shown->image02->SetEnabled(true);
    };
    runner.AddAction(secondPortrait);
    runner.AddAction(std::make_shared<TextTypeWriteEffectAction>(dialog.text02.get(), dialog.textStr02));
    auto wait = std::make_shared<WaitSkipAction>();
    // Closes this dialog before the next one's first fade starts, since the runner goes on only
    // after the action has completed.
    wait->m_eventOnComplete = [shown] {
        if (shown->Dialog) shown->Dialog->SetActive(false);
    };
    runner.AddAction(wait);
}

void SImpleCutScene::OnPanelClick() {
    // The request reaches only the step running at this moment, so each tap cuts at most one step
    // short.
    if (SequenceActionManager* runner = _actionManager.get())
        if (BaseSequenceAction* running = runner->RunningAction()) running->SetSkipRequest(true);
}

void SImpleCutScene::Finish() {
    // The skip button and the runner can both get here; the flag lets onCompleted be raised and
    // the fade be started just once.
    if (m_finishing) return;
    m_finishing = true;
    auto* group = GetComponent<engine::CanvasGroup>();
    // Stops the scene's controls from taking input while it fades.
    if (group) group->SetInteractable(false);
    onCompleted.Raise();
    if (!group) {
        Destroy(gameObject());
        return;
    }
    engine::GameObject* self = gameObject();
    engine::DOFade(group, 0.0f, kFinishFade).OnComplete([self] { engine::Object::Destroy(self); });
}

}  // namespace KelvoGame::SeqAction
