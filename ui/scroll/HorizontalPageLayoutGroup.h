#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace KelvoGame {

// The pager's content layout: its pages side by side, each exactly as large as the view (the
// group's parent rect), and the content as wide as all of them. A child that is not a page is
// taken out of the row and hidden.
class HorizontalPageLayoutGroup : public engine::HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { FitAndPlace(0); }
    void SetLayoutVertical() override { FitAndPlace(1); }

private:
    // Sizes the group to its preferred size along `axis`, then places the pages along it.
    void FitAndPlace(int axis);
};

}  // namespace KelvoGame
