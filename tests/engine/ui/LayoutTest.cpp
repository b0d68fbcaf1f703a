/*
 * Builds panels with layout groups, lets the layout run and compares the rects and sizes that come
 * out. The first half runs one test over rows, columns and grids with fixed padding and checks
 * each child's place. The second half keeps a column whose height follows its rows, and changes
 * those rows to see when a new layout takes effect. Setting a preferred size doesn't move anything
 * by itself: a frame, a forced canvas update or an immediate rebuild has to come between the
 * change and the check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::LayoutElement;
using engine::Rect;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

enum class Group { Horizontal, Vertical, Grid };

struct LayoutCase {
    const char* name;
    Group group;
    TextAnchor alignment;
    // Applied to both width and height, and read for rows and columns but not for the grid.
    bool forceExpand;
    std::vector<Rect> placed;  // each child from the group's top-left corner, y downwards
};

// A 400 x 300 group with padding left 10, right 20, top 5, bottom 15 and three children that prefer
// 50 x 40, 80 x 40 and 30 x 60; rows and columns are 5 apart, grid cells 100 x 50 spaced 10 and 5.
class Placing : public UiFixture, public testing::WithParamInterface<LayoutCase> {
protected:
    // Where a child sits in its parent's rect, from the top-left corner with y downwards.
    static Rect FromTopLeft(const RectTransform& child) {
        Rect parent = child.parentRectTransform()->rect();
        Rect r = child.rect();
        Vector2 at = child.localPosition();
        // A child's position is that of its pivot, and its rect is measured from the pivot, so the
        // two add up to its edges. With centred pivots, a 50 x 40 child at (-165, 125) in a 400 x
        // 300 parent gives x = -165 - 25 + 200 = 10 and y = 150 - (125 + 20) = 5. The sum holds
        // for children that are neither rotated nor scaled.
        return {at.x + r.xMin() - parent.xMin(), parent.yMax() - (at.y + r.yMax()), r.width, r.height};
    }
};

TEST_P(Placing, AGroupPlacesItsChildrenWithPaddingAndSpacing) {
    const LayoutCase& c = GetParam();
    GameObject* panel = Panel("Group", {0, 0}, {400, 300});
    engine::LayoutGroup* group = nullptr;
    if (c.group == Group::Grid) {
        auto* grid = panel->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        // Two columns for three children, so the third has to wrap into a second row.
        grid->SetConstraintCount(2);
        group = grid;
    } else {
        // Rows and columns share a base class, so spacing and expansion are set once below for
        // whichever was added.
        engine::HorizontalOrVerticalLayoutGroup* line = nullptr;
        if (c.group == Group::Horizontal) {
            line = panel->AddComponent<engine::HorizontalLayoutGroup>();
        } else {
            line = panel->AddComponent<engine::VerticalLayoutGroup>();
        }
        line->SetSpacing(5);
        line->SetChildForceExpandWidth(c.forceExpand);
        line->SetChildForceExpandHeight(c.forceExpand);
        group = line;
    }
    // The order is left, right, top, bottom. The four values differ so that a swapped side changes
    // the result.
    group->SetPadding({10, 20, 5, 15});
    group->SetChildAlignment(c.alignment);
    std::vector<RectTransform*> children;
    for (Vector2 preferred : {Vector2{50, 40}, Vector2{80, 40}, Vector2{30, 60}}) {
        // The starting size of 10 x 10 matches no expected rect, so a child that the group left
        // alone would fail the check.
        GameObject* child = Panel("Child", {0, 0}, {10, 10}, panel->transform());
        auto* element = child->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferred.x);
        element->SetPreferredHeight(preferred.y);
        children.push_back(Rt(child));
    }
    // A child that asks to be left out is neither placed nor counted.
    GameObject* ignored = Panel("Ignored", {7, 7}, {10, 10}, panel->transform());
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    StepFrames(1);

    // Stops the test if a case lists a different number of rects than there are children, since
    // the loop indexes both with i.
    ASSERT_EQ(children.size(), c.placed.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        Rect placed = FromTopLeft(*children[i]);
        EXPECT_NEAR(placed.x, c.placed[i].x, 1e-3f) << c.name << " child " << i;
        EXPECT_NEAR(placed.y, c.placed[i].y, 1e-3f) << c.name << " child " << i;
        EXPECT_NEAR(placed.width, c.placed[i].width, 1e-3f) << c.name << " child " << i;
        EXPECT_NEAR(placed.height, c.placed[i].height, 1e-3f) << c.name << " child " << i;
    }
    EXPECT_EQ(Rt(ignored)->anchoredPosition(), (Vector2{7, 7})) << c.name;
}

// The padding leaves 400 - 10 - 20 = 370 across; the children take 50 + 80 + 30 = 160 and the two
// gaps 10, which leaves 200 to share.
constexpr float kThird = 200.0f / 3.0f;  // a share of the 200 units left over in the row

// The inner area is 370 x 280, from 10 to 380 across and 5 to 285 down. The centred row is 170
// wide, so it starts at 10 + (370 - 170) / 2 = 110, and a child 40 high sits at 5 + (280 - 40) / 2
// = 125. In the right-hand column a child 50 wide starts at 380 - 50 = 330. The grid is 210 x 105,
// so in the lower right it starts at 380 - 210 = 170 and 285 - 105 = 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placing,
    testing::Values(LayoutCase{"row at preferred sizes",
                               Group::Horizontal,
                               TextAnchor::UpperLeft,
                               false,
                               {{10, 5, 50, 40}, {65, 5, 80, 40}, {150, 5, 30, 60}}},
                    LayoutCase{"row whose children share the room left",
                               Group::Horizontal,
                               TextAnchor::UpperLeft,
                               true,
                               {{10, 5, 50 + kThird, 280},
                                {65 + kThird, 5, 80 + kThird, 280},
                                {150 + 2 * kThird, 5, 30 + kThird, 280}}},
                    LayoutCase{"row in the middle",
                               Group::Horizontal,
                               TextAnchor::MiddleCenter,
                               false,
                               {{110, 125, 50, 40}, {165, 125, 80, 40}, {250, 115, 30, 60}}},
                    LayoutCase{"column to the right",
                               Group::Vertical,
                               TextAnchor::UpperRight,
                               false,
                               {{330, 5, 50, 40}, {300, 50, 80, 40}, {350, 95, 30, 60}}},
                    LayoutCase{"grid of two columns",
                               Group::Grid,
                               TextAnchor::UpperLeft,
                               false,
                               {{10, 5, 100, 50}, {120, 5, 100, 50}, {10, 60, 100, 50}}},
                    LayoutCase{"grid in the lower right",
                               Group::Grid,
                               TextAnchor::LowerRight,
                               false,
                               {{170, 180, 100, 50}, {280, 180, 100, 50}, {170, 235, 100, 50}}}));

// A column of three rows, each 20 high, in a list whose height follows its content. Tests start
// from a finished layout 74 high.
class Rebuilding : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The height of 10 is a placeholder that the fitter must replace; the width has no fitter
        // mode set and isn't checked.
        list = Panel("List", {0, 0}, {300, 10});
        auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
        column->SetPadding({0, 0, 4, 6});
        column->SetSpacing(2);
        column->SetChildForceExpandHeight(false);
        auto* fitter = list->AddComponent<engine::ContentSizeFitter>();
        fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) {
            GameObject* row = Panel("Row", {0, 0}, {10, 10}, list->transform());
            rows.push_back(row->AddComponent<LayoutElement>());
            rows.back()->SetPreferredHeight(20);
        }
        // Lays the list out once, so that a later change in height comes from the test's own edit
        // and not from the first layout.
        StepFrames(1);
    }

    // Reads the rect as it stands and doesn't bring the layout up to date first, which is what
    // lets a test see the old height after a change.
    float ListHeight() const { return Rt(list)->rect().height; }

    GameObject* list = nullptr;
    std::vector<LayoutElement*> rows;
};

TEST_F(Rebuilding, AFitterSizesTheGroupToWhatItsChildrenAsk) {
    EXPECT_FLOAT_EQ(ListHeight(), 4 + 20 + 2 + 20 + 2 + 20 + 6);
    // This asks the layout components what they want, while ListHeight reads what the rect got;
    // the two agree once the fitter has run.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(Rt(list)), ListHeight());
}

TEST_F(Rebuilding, AChangeIsLaidOutAtTheNextCanvasUpdate) {
    rows[1]->SetPreferredHeight(50);
    EXPECT_FLOAT_EQ(ListHeight(), 74.0f);  // marked, not yet laid out
    StepFrames(1);
    EXPECT_FLOAT_EQ(ListHeight(), 104.0f);

    // An inactive row takes its spacing with it: 104 - 20 - 2 = 82.
    rows[2]->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(ListHeight(), 4 + 20 + 2 + 50 + 6);

    GameObject* added = Panel("Added", {0, 0}, {10, 10}, list->transform());
    added->AddComponent<LayoutElement>()->SetPreferredHeight(8);
    // Runs the pending layout without stepping a frame. The new row adds its own 8 and one more
    // gap of 2, so 82 becomes 92.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(ListHeight(), 4 + 20 + 2 + 50 + 2 + 8 + 6);
}

TEST_F(Rebuilding, AnImmediateRebuildNeedsNoFrame) {
    rows[0]->SetPreferredHeight(30);
    // The list grows by 10 to 84. The second row's anchored y is negative because it is measured
    // down from the list's top to the row's middle: padding 4, first row 30, gap 2 and half of its
    // own 20 make 46.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(list));
    EXPECT_FLOAT_EQ(ListHeight(), 84.0f);
    // The row under the grown one has moved down with it.
    EXPECT_FLOAT_EQ(Rt(rows[1]->gameObject())->anchoredPosition().y, -(4.0f + 30 + 2 + 10));
}

TEST_F(Rebuilding, TheHighestPriorityWithAnOpinionDecidesASize) {
    GameObject* row = rows[0]->gameObject();
    // A second element on the same object. The first one still asks for 20 and has no priority set
    // by the test.
    auto* strong = row->AddComponent<LayoutElement>();
    strong->SetLayoutPriority(2);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(Rt(row)),
                    20.0f);  // no opinion: the other speaks
    // The smaller 12 wins over 20, so it is the priority that decides and not the larger value.
    strong->SetPreferredHeight(12);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(Rt(row)), 12.0f);
    strong->SetMinHeight(16);  // preferred is never below minimum
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(Rt(row)), 16.0f);
    // Disabling removes the element's minimum of 16 as well as its preferred 12, and the first
    // element's 20 counts again.
    strong->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(Rt(row)), 20.0f);
}

}  // namespace
}  // namespace uitest
