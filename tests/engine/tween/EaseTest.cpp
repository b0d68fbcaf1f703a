/*
 * Checks the easing curves as pure functions of time. Table-driven tests cover the properties the
 * families share: pinned ends, clamping, and the symmetry between the in, out and in-out forms.
 * Known values then fix the actual formulas, and the last test covers the optional parameters of
 * the back and elastic curves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::EvaluateEase;

// One shape in its three forms, kept together so that a test can compare them with each other.
struct EaseFamily {
    const char* name;
    Ease in, out, inOut;
};

const EaseFamily kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOneWithoutAJump) {
    for (const EaseFamily& family : kFamilies) {
        for (Ease ease : {family.in, family.out, family.inOut, Ease::Linear}) {
            SCOPED_TRACE(family.name);
            EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
            EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << "clamped below";
            EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << "clamped above";
            // A formula with a wrong term meets its end value only because the ends are pinned.
            EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
            // Floats just below 1 are about 6e-8 apart, so this argument stays below 1 and misses
            // the pinned end. The tolerance has to allow for steep ends: InCirc is still about
            // 0.0014 short of 1 here.
            EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
        }
    }
}

// Symmetry ties the out and in-out forms to values checked elsewhere. With Quad at 0.25, the in
// curve at 0.75 gives 0.5625, so the out curve must give 0.4375.
TEST(Eases, OutMirrorsInAndInOutIsPointSymmetric) {
    for (const EaseFamily& family : kFamilies) {
        SCOPED_TRACE(family.name);
        EXPECT_NEAR(EvaluateEase(family.inOut, 0.5f), 0.5f, 1e-6f);
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.77f, 0.9f}) {
            EXPECT_NEAR(EvaluateEase(family.out, t), 1.0f - EvaluateEase(family.in, 1.0f - t), 2e-5f) << t;
            EXPECT_NEAR(EvaluateEase(family.inOut, t), 1.0f - EvaluateEase(family.inOut, 1.0f - t), 2e-5f)
                << t;
        }
    }
}

struct KnownValue {
    Ease ease;
    float t;
    float expected;
};

TEST(Eases, InCurvesMatchTheirFormulasHalfWay) {
    // An in-out curve at 0.25 is its in curve at 0.5, halved: 0.25 becomes 0.125 for Quad and
    // 0.125 becomes 0.0625 for Cubic.
    const KnownValue values[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.29289322f},  // 1 - cos(pi / 4)
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},       // 2^-5
        {Ease::InCirc, 0.5f, 0.13397460f},    // 1 - sqrt(0.75)
        {Ease::InBack, 0.5f, -0.08769750f},   // overshoots below 0 first
        {Ease::InElastic, 0.5f, -0.015625f},  // amplitude 1, period 0.3
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
    };
    for (const KnownValue& v : values)
        EXPECT_NEAR(EvaluateEase(v.ease, v.t), v.expected, 1e-5f) << static_cast<int>(v.ease);
}

// Samples the inside of the curve at steps of 0.001 and leaves out both ends. The search starts at
// 0, so a curve that stayed negative would report 0.
float Peak(Ease ease, float parameter) {
    float peak = 0.0f;
    for (int i = 1; i < 1000; ++i)
        peak = std::max(peak, EvaluateEase(ease, static_cast<float>(i) / 1000.0f, parameter));
    return peak;
}

TEST(Eases, OvershootAndAmplitudeShapeBackAndElastic) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f) << "no overshoot is a cubic";
    EXPECT_GT(Peak(Ease::OutBack, 3.0f), Peak(Ease::OutBack, -1.0f));
    EXPECT_GT(Peak(Ease::OutElastic, 2.0f), Peak(Ease::OutElastic, -1.0f));
    // Exact equality holds because both calls end up computing with the same amplitude.
    EXPECT_EQ(Peak(Ease::OutElastic, 0.5f), Peak(Ease::OutElastic, 1.0f)) << "amplitudes below 1 count as 1";
    // Changes the period alone, since an amplitude of -1 also counts as 1. At 0.3 the wave is at
    // its trough with period 0.3, about 0.875, and at its crest with period 0.6, about 1.125.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, -1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f));
}

}  // namespace
}  // namespace tweentest
