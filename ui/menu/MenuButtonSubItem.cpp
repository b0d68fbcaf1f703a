/*
 * Moves, scales and fades one item between its scene position and the anchored origin, driven by
 * the state machine in the base class. Awake records the open position, and the instant poses and
 * the tweens aim at the same two ends, so both ways leave the item looking the same.
 */
#include "ui/menu/MenuButtonSubItem.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame::Bubble::Menu {

namespace {

engine::RectTransform* Rect(engine::Transform* t) {
    // Null for a plain transform; Pose then leaves the position alone and still sets scale and
    // alpha.
    return dynamic_cast<engine::RectTransform*>(t);
}

}  // namespace

void MenuButtonSubItem::Awake() {
    m_canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::RectTransform* rect = Rect(transform())) m_openPosition = rect->anchoredPosition();
    if (transform()->childCount() > 0) m_contentTr = transform()->GetChild(0);
}

void MenuButtonSubItem::SetShown(bool shown) {
    // Only the first child is switched and this object stays active.
    if (engine::Transform* content = m_contentTr.get()) content->gameObject()->SetActive(shown);
}

void MenuButtonSubItem::Pose(engine::Vector2 position, float scale, float alpha) {
    if (engine::RectTransform* rect = Rect(transform())) rect->SetAnchoredPosition(position);
    // Depth is 0 or 1, never in between, so the two poses equal the zero and one vectors that the
    // scale tweens end on.
    transform()->SetLocalScale({scale, scale, scale == 0.0f ? 0.0f : 1.0f});
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->SetAlpha(alpha);
}

void MenuButtonSubItem::PoseOpen() {
    Pose(m_openPosition, 1.0f, 1.0f);
}

void MenuButtonSubItem::PoseClosed() {
    Pose({0.0f, 0.0f}, 0.0f, ClosedAlpha);
}

void MenuButtonSubItem::AddShowTweens(engine::Sequence& sequence, float duration) {
    sequence.Append(engine::DOAnchorPos(Rect(transform()), m_openPosition, duration));
    // Join starts the scale and the fade together with the move, so the sequence lasts `duration`,
    // not the sum of its tweens.
    sequence.Join(engine::DOScale(transform(), engine::Vector3::one(), duration));
    if (engine::CanvasGroup* group = m_canvasGroup.get())
        sequence.Join(engine::DOFade(group, 1.0f, duration));
}

void MenuButtonSubItem::AddHideTweens(engine::Sequence& sequence, float duration) {
    sequence.Append(engine::DOAnchorPos(Rect(transform()), engine::Vector2{0.0f, 0.0f}, duration));
    sequence.Join(engine::DOScale(transform(), engine::Vector3::zero(), duration));
    if (engine::CanvasGroup* group = m_canvasGroup.get())
        sequence.Join(engine::DOFade(group, ClosedAlpha, duration));
}

}  // namespace KelvoGame::Bubble::Menu
