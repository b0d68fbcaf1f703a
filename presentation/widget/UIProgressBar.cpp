#include "presentation/widget/UIProgressBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "presentation/widget/StarProgressBarMask.h"
#include "presentation/widget/StarProgressBarStar.h"

namespace KelvoGame::Bubble::Widget {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void UIProgressBar::OnEnable() {
    LayoutGroup::OnEnable();
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    m_value = 0;
    OnProgressValueChangedEvent.Clear();
    OnStarStateChangedEvent.Clear();
}

void UIProgressBar::SetProgressValue(int value) {
    if (value == m_value) return;
    SetFill(Clamp01(static_cast<float>(value) / static_cast<float>(m_maxValue)));
    m_value = value;
    OnProgressValueChangedEvent(static_cast<float>(value));
    UpdateStars();
}

void UIProgressBar::UpdateStars() {
    for (const engine::Ref<StarProgressBarStar>& ref : m_starsList) {
        StarProgressBarStar* star = ref.get();
        if (!star) continue;
        const float threshold = star->value;
        if (threshold <= static_cast<float>(m_value) && !star->m_isReached()) {
            star->SetReached(true);
            OnStarStateChangedEvent(star, true);
        } else if (threshold > static_cast<float>(m_value) && star->m_isReached()) {
            star->SetReached(false);
            OnStarStateChangedEvent(star, false);
        }
    }
}

void UIProgressBar::SetStarValue(int starIndex, int value) {
    if (starIndex < 0 || starIndex >= static_cast<int>(m_starsList.size())) return;
    StarProgressBarStar* star = m_starsList[static_cast<std::size_t>(starIndex)].get();
    if (!star) return;
    star->value = static_cast<float>(value);
    star->position = Clamp01(static_cast<float>(value) / static_cast<float>(m_maxValue));
}

int UIProgressBar::GetNumStarReached() const {
    return static_cast<int>(std::ranges::count_if(
        m_starsList,
        [](const engine::Ref<StarProgressBarStar>& star) { return star && star->m_isReached(); }));
}

void UIProgressBar::ResetProgress() {
    for (const engine::Ref<StarProgressBarStar>& star : m_starsList) {
        if (!star) continue;
        star->SetReached(false);
        star->SetStarImageOn(false);
    }
    m_value = 0;
    SetFill(0.0f);
}

void UIProgressBar::RequestUpdate() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void UIProgressBar::SetFill(float fill) const {
    if (StarProgressBarMask* mask = m_mask.get()) mask->SetValue(fill);
}

void UIProgressBar::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const engine::Image* background = m_backgroundImage.get();
    SetLayoutInputForAxis(0.0f, background ? background->preferredWidth() : 0.0f, 0.0f, 0);
}

void UIProgressBar::CalculateLayoutInputVertical() {
    const engine::Image* background = m_backgroundImage.get();
    SetLayoutInputForAxis(0.0f, background ? background->preferredHeight() : 0.0f, 0.0f, 1);
}

void UIProgressBar::SetLayoutHorizontal() {
    const StarProgressBarMask* mask = m_mask.get();
    const auto* maskRect = mask ? dynamic_cast<const engine::RectTransform*>(mask->transform()) : nullptr;
    if (!maskRect) return;
    const float width = maskRect->rect().width;
    const float left =
        maskRect->anchoredPosition().x - maskRect->anchorMin().x * width + static_cast<float>(padding().left);
    const float right = maskRect->anchoredPosition().x + maskRect->anchorMax().x * width -
                        static_cast<float>(padding().right);
    for (const engine::Ref<StarProgressBarStar>& star : m_starsList) {
        if (!star) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(star->transform()))
            SetChildAlongAxis(rect, 0, left + (right - left) * star->position, kStarSize, 1.0f);
    }
}

}  // namespace KelvoGame::Bubble::Widget
