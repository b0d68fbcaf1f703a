/*
 * Checks that the rectangle grows around merged points and, once narrowed down, starts again from
 * the next point.
 */
#include <gtest/gtest.h>

#include "board/KvRect.h"

namespace KelvoGame::Bubble {
namespace {

TEST(KvRect, GrowsToHoldEveryMergedPoint) {
    KvRect rect;
    rect.MergePoint(engine::Vector3(-3.0f, -2.0f, 7.0f));
    rect.MergePoint(engine::Vector3(-1.0f, -5.0f, -9.0f));
    // The centre's z is -4 whatever z was merged; the mean of 7 and -9 would be -1.
    EXPECT_EQ(rect.GetCenter(), engine::Vector3(-2.0f, -3.5f, -4.0f));
    EXPECT_FLOAT_EQ(rect.GetMidX(), -2.0f);
    EXPECT_FLOAT_EQ(rect.GetMidY(), -3.5f);
}

TEST(KvRect, TheFirstPointSetsBothCornersAfterNarrowingDown) {
    KvRect rect;
    rect.MergePoint(engine::Vector3(40.0f, 30.0f, 0.0f));
    rect.narrowDown();
    rect.MergePoint(engine::Vector3(2.5f, -1.0f, 0.0f));
    EXPECT_EQ(rect.GetCenter(), engine::Vector3(2.5f, -1.0f, -4.0f));
}

}  // namespace
}  // namespace KelvoGame::Bubble
