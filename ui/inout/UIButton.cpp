/*
 * Plays the click sound and punch, then raises the click event or closes the popup, and runs loop
 * animations on the same object. A click passes through OnClick, ClickRoutine, PlayAnimation and
 * StartPunch; a loop passes through PlayAnimation and StartLoop and, for a yoyo move or rotation,
 * StartSwing. Both paths reach Track, which stores the tween in its entry and leads to
 * OnAnimationComplete. That stored handle is the shared state: while it is filled the entry counts
 * as busy, so whatever ends a tween must also clear it. The start pose must be recorded before
 * anything plays, because punches return to it and swings are centred on it.
 */
#include "ui/inout/UIButton.h"

#include "app/audio/AudioManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/AnimationSets.h"

namespace KelvoGame::UI::InOut {

namespace {

using Kind = UIBaseAnimationType;

// A punch's way back to the start pose, on game time.
constexpr float kPunchReturnTime = 0.1f;

}  // namespace

UIButton::UIButton() {
    WireAnimationSets(m_animationSetList);
}

void UIButton::Awake() {
    // The pose is taken here, before Start can play the Normal loop. A scale or fade loop
    // overwrites scale or alpha as soon as it starts, and that value would otherwise be recorded
    // as the start.
    SetupStartTransoform();
    if (auto* button = GetComponent<engine::Button>()) button->onClick().Subscribe(this, &UIButton::OnClick);
}

void UIButton::Start() {
    if (m_animOnStart) PlayAnimation(UIButtonAnimType::Normal);
}

void UIButton::OnDestroy() {
    // The tween callbacks hold this component and pointers to its entries, so the tweens are
    // killed without running completions before either goes away.
    StopAllAnimation(false);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().Unsubscribe(this, &UIButton::OnClick);
}

bool UIButton::IsAnimationEnable(UIButtonAnimType type) const {
    return AnyEnabled(GetAnimationSet(type));
}

bool UIButton::IsAnimating(UIButtonAnimType type) const {
    return AnyRunning(GetAnimationSet(type), &ButtonAnimationInfo::tween);
}

float UIButton::GetAnimtionTime(UIButtonAnimType type) const {
    float total = 0.0f;
    // Entries with time 0.5 and delay 0.1, and time 0.3 without delay, give 0.9, although they
    // play side by side. Loop counts, the half-time first leg of a swing and the return of a punch
    // are not included.
    for (const ButtonAnimationInfo& entry : GetAnimationSet(type).m_animations)
        if (entry.enabled) total += entry.time + entry.delay;
    return total;
}

void UIButton::OnClick() {
    // Without m_waitClickAnimFinsh the button stays clickable, so a click during a running punch
    // starts another routine: the punch is not restarted, but the click still takes effect.
    StartRoutine(ClickRoutine());
}

engine::Routine UIButton::ClickRoutine() {
    if (Bubble::Audio::AudioManager* audio = Bubble::Audio::AudioManager::Instance())
        audio->PlaySound(Bubble::Audio::SfxSoundType::Sfx_Generic_Button_1);
    if (m_waitClickAnimFinsh)
        if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(false);
    PlayAnimation(UIButtonAnimType::Click);
    if (m_waitClickAnimFinsh) {
        // The return leg of a punch is stored in the same entry, so the wait covers the punch and
        // its way back. With no click entry enabled, the condition is false from the outset.
        co_yield engine::Wait::While([this] { return IsAnimating(UIButtonAnimType::Click); });
        // The engine button is looked up again because it may have gone during the wait. It is
        // re-enabled before the event, so a listener that disables it has the last word.
        if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(true);
    }
    if (!m_hideUIPopup) {
        m_onClickEvent.Raise();
        engine::Log::Info("Click");
        co_return;
    }
    UIPopup* popup = GetComponentInParent<UIPopup>();
    if (!popup) {
        engine::Log::Error("UIButton: no popup above ", gameObject()->name(), " to close");
        co_return;
    }
    // The popup hears which button closes it before the hiding begins. On this path m_onClickEvent
    // is not raised.
    popup->SendMessage("OnHideByButton", static_cast<engine::Component*>(this));
    if (UIManager* manager = UIManager::Instance()) manager->HidePopup(popup, false);
}

void UIButton::PlayAnimation(UIButtonAnimType type) {
    ButtonAnimationSetInfo& set = GetAnimationSet(type);
    if (type == UIButtonAnimType::Click) {
        PlayClickAnim(set);
        return;
    }
    // A set that is still running is not restarted. Just this set is checked, so a loop of another
    // set keeps running beside it.
    if (!IsAnimationEnable(type) || IsAnimating(type)) return;
    set.m_onAnimtionStartEvent.Raise(set);
    for (ButtonAnimationInfo& entry : set.m_animations)
        if (entry.enabled) StartLoop(entry);
}

void UIButton::PlayClickAnim(ButtonAnimationSetInfo& set) {
    if (!IsAnimationEnable(set.m_type) || IsAnimating(set.m_type)) return;
    set.m_onAnimtionStartEvent.Raise(set);
    // Fade has no punch form, so an enabled fade entry in the click set is passed over.
    for (ButtonAnimationInfo& entry : set.m_animations)
        if (entry.enabled && entry.m_baseAnimType != Kind::Fade) StartPunch(entry);
}

void UIButton::StartPunch(ButtonAnimationInfo& entry) {
    const engine::Vector3 t = entry.targetValue;
    engine::Tweener punch;
    switch (entry.m_baseAnimType) {
        case Kind::Move:
            if (engine::RectTransform* rect = m_pose.rectTransform())
                punch = engine::DOPunchAnchorPos(rect, engine::Vector2(t), entry.time, entry.punchVibrato,
                                                 entry.punchElasticity, entry.punchSnapping);
            else
                punch = engine::DOPunchPosition(transform(), {t.x, t.y, 0.0f}, entry.time, entry.punchVibrato,
                                                entry.punchElasticity, entry.punchSnapping);
            break;
        case Kind::Scale:
            punch =
                engine::DOPunchScale(transform(), t, entry.time, entry.punchVibrato, entry.punchElasticity);
            break;
        case Kind::Rotate:
            punch = engine::DOPunchRotation(transform(), t, entry.time, entry.punchVibrato,
                                            entry.punchElasticity);
            break;
        case Kind::Fade:
            return;
    }
    ButtonAnimationInfo* record = &entry;
    // The first leg is stored without Track, so its end raises no completion event; it starts the
    // return leg instead, and that one reports. Pointers to the entry are captured because the
    // callback runs long after this call.
    entry.tween = punch.SetDelay(entry.delay).SetUpdate(true).OnComplete([this, record] {
        const Kind kind = record->m_baseAnimType;
        const engine::Vector3 start = m_pose.StartOf(kind);
        // The punch uses x and y alone, but the return also drives z, so the whole recorded
        // position is restored.
        if (kind == Kind::Move)
            Track(*record, m_pose.TweenAnchored(start, kPunchReturnTime, true));
        else if (kind == Kind::Scale)
            Track(*record, engine::DOScale(transform(), start, kPunchReturnTime));
        else
            Track(*record, engine::DORotate(transform(), start, kPunchReturnTime, engine::RotateMode::Fast));
    });
}

void UIButton::StartLoop(ButtonAnimationInfo& entry) {
    const engine::Vector3 t = entry.targetValue;
    const engine::Vector3 a = entry.targetValueAdjust;
    const engine::Vector3 s = m_pose.StartOf(entry.m_baseAnimType);
    const bool yoyo = entry.loopType == engine::LoopType::Yoyo;
    ButtonAnimationInfo* record = &entry;
    // Shared settings of the first tween of a loop. StartSwing does not use them, so the delay and
    // the start event do not occur a second time when a swing goes into its second leg.
    const auto looped = [&entry, record](engine::Tweener tween) {
        return tween.SetDelay(entry.delay).SetEase(entry.easeType).SetUpdate(true).OnStart([record] {
            record->m_onStartTriggerEvent.Raise(*record);
        });
    };
    engine::Tweener tween;
    switch (entry.m_baseAnimType) {
        case Kind::Move:
            // A yoyo move first goes from the start to one end in half the time. With start x 100,
            // target 20 and time 1 it reaches 80 in 0.5 s, and the swing then runs between 80 and
            // 120. Other loop types move by the target relative to the current place.
            tween = yoyo ? m_pose.TweenAnchored(s - t, entry.time / 2.0f)
                         : m_pose.TweenAnchored(t, entry.time).SetRelative();
            break;
        case Kind::Rotate:
            tween = yoyo ? engine::DORotate(transform(), s - t, entry.time / 2.0f, engine::RotateMode::Fast)
                         : engine::DORotate(transform(), t, entry.time, engine::RotateMode::FastBeyond360)
                               .SetRelative();
            break;
        case Kind::Scale:
            // Scale and fade loops run between two absolute values, targetValue and
            // targetValueAdjust. The first is applied at once, so it already shows while the delay
            // runs.
            m_pose.Set(Kind::Scale, t);
            tween = engine::DOScale(transform(), a, entry.time);
            break;
        case Kind::Fade:
            if (engine::CanvasGroup* group = m_pose.canvasGroup()) {
                group->SetAlpha(t.x);
                tween = engine::DOFade(group, a.x, entry.time);
                break;
            }
            engine::Log::Warning("UIButton: no canvas group to fade on ", gameObject()->name());
            return;
    }
    const bool swings = yoyo && (entry.m_baseAnimType == Kind::Move || entry.m_baseAnimType == Kind::Rotate);
    if (swings) {
        // Track would replace this completion handler, so the first leg is stored directly and the
        // swing is tracked in its place.
        entry.tween = looped(tween).OnComplete([this, record] { StartSwing(*record); });
        return;
    }
    Track(entry, looped(tween).SetLoops(entry.loops, entry.loopType));
}

void UIButton::StartSwing(ButtonAnimationInfo& entry) {
    const engine::Vector3 to = m_pose.StartOf(entry.m_baseAnimType) + entry.targetValue;
    engine::Tweener swing = entry.m_baseAnimType == Kind::Move
                                ? m_pose.TweenAnchored(to, entry.time)
                                : engine::DORotate(transform(), to, entry.time, engine::RotateMode::Fast);
    Track(entry, swing.SetEase(entry.easeType).SetUpdate(true).SetLoops(entry.loops, engine::LoopType::Yoyo));
}

void UIButton::Track(ButtonAnimationInfo& entry, engine::Tweener tween) {
    ButtonAnimationInfo* record = &entry;
    // The entry's own event comes first, while its handle is still filled, so a listener still
    // sees the set as animating.
    entry.tween = tween.OnComplete([this, record] {
        record->m_onCompleteTriggerEvent.Raise(*record);
        OnAnimationComplete(*record);
    });
}

void UIButton::OnAnimationComplete(ButtonAnimationInfo& entry) {
    // Cleared before the check below, which would otherwise find this entry itself and never
    // report the set. The last entry to finish raises the set's event.
    entry.tween = {};
    const ButtonAnimationSetInfo& set = *entry.m_animSet;
    for (const ButtonAnimationInfo& other : set.m_animations)
        if (other.tween) return;
    engine::Log::Info("OnAnimationComplete ", ToName(set.m_type));
    set.m_onAnimtionCompleteEvent.Raise(set);
}

void UIButton::StopAnimation(UIButtonAnimType type, bool complete) {
    for (ButtonAnimationInfo& entry : GetAnimationSet(type).m_animations) {
        // A punch or a swing has two legs; completing the first starts the second, which is stopped too.
        for (int leg = 0; leg < 2 && entry.tween; ++leg) {
            // The handle is cleared before the kill, because completing a first leg stores the
            // second one in the same entry. Clearing afterwards would drop that new handle and
            // leave its tween running.
            const engine::Tweener running = entry.tween;
            entry.tween = {};
            running.Kill(complete);
        }
    }
}

void UIButton::StopAllAnimation(bool complete) {
    for (int type = 0; type < kButtonAnimTypeCount; ++type)
        StopAnimation(static_cast<UIButtonAnimType>(type), complete);
}

void UIButton::SetTransformFromAnimation(UIBaseAnimationType kind, const ButtonAnimationSetInfo& set) {
    const ButtonAnimationInfo& entry = set[kind];
    // A disabled kind goes back to its start value, so nothing left by an earlier animation
    // remains.
    if (!entry.enabled) {
        m_pose.Set(kind, m_pose.StartOf(kind));
        return;
    }
    m_pose.Set(kind,
               kind == Kind::Fade ? engine::Vector3{entry.targetValue.x, 0.0f, 0.0f} : entry.targetValue);
}

}  // namespace KelvoGame::UI::InOut
