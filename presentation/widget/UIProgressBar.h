#pragma once
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class Image;
}  // namespace engine

namespace KelvoGame::Bubble::Widget {

class StarProgressBarMask;
class StarProgressBarStar;

// The HUD's score bar: it fills with the score towards its maximum and carries star marks at their
// thresholds, each reached as soon as the value passes it. The marks stand along the bar at their
// places; the bar's own size is its background picture's.
class UIProgressBar : public engine::LayoutGroup {
public:
    static constexpr float kStarSize = 20.0f;  // the width a mark is laid out with

    engine::Ref<engine::Image> m_backgroundImage;
    engine::Ref<StarProgressBarMask> m_mask;
    std::vector<engine::Ref<StarProgressBarStar>> m_starsList;
    int m_maxValue = 0;
    engine::Event<float> OnProgressValueChangedEvent;
    engine::Event<StarProgressBarStar*, bool> OnStarStateChangedEvent;

    const std::vector<engine::Ref<StarProgressBarStar>>& starsList() const { return m_starsList; }
    int ProgressValue() const { return m_value; }
    // No effect for the value shown; otherwise fills, tells, and reaches or leaves the marks in list order.
    void SetProgressValue(int value);
    // The mark's threshold and its place along the bar.
    void SetStarValue(int starIndex, int value);
    int GetNumStarReached() const;
    // Back to empty, every mark unreached and dark, without telling anyone.
    void ResetProgress();
    void RequestUpdate();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}

private:
    void OnEnable() override;
    void UpdateStars();
    void SetFill(float fill) const;

    int m_value = 0;
    bool m_enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Widget
