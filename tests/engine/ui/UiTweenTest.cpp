/*
 * Runs the tween shortcuts on an anchored position, a canvas group's alpha and an image's colour
 * together, and checks them midway and at the end.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

using engine::Vector2;

using UiTweens = UiFixture;

TEST_F(UiTweens, ShortcutsMoveRectsAndFadeGroupsAndGraphics) {
    engine::Image* image = ImagePanel("Panel", {0, 0}, {100, 100});
    engine::RectTransform* rect = Rt(image->gameObject());
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    auto* group = image->gameObject()->AddComponent<engine::CanvasGroup>();

    engine::DOAnchorPos(rect, {50, -80}, 0.5f);
    engine::DOFade(group, 0.25f, 0.5f);
    engine::DOFade(image, 0.0f, 0.5f);  // a graphic has no alpha of its own: its colour's fades
    // Half of the 0.5 s at 60 frames a second; the 16 frames below go one past the end.
    StepFrames(15);
    EXPECT_NE(rect->anchoredPosition(), (Vector2{50, -80}));
    StepFrames(16);

    EXPECT_EQ(rect->anchoredPosition(), (Vector2{50, -80}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    // The fade leaves the other channels alone.
    EXPECT_EQ(image->color().r, 1.0f);
}

}  // namespace
}  // namespace uitest
