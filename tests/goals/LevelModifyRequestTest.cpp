/*
 * Arms a debounced request one or more times, steps it at 60 frames a second and compares the
 * frames in which it fires with a table. It must disarm itself after its last run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "goals/LevelModifyManager.h"

namespace KelvoGame::Bubble::Play {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RequestCase {
    const char* name;
    std::vector<float> delays;  // asked for in one frame, in this order
    std::vector<int> runs;      // the frames in which the follow-up runs
};

class DebouncedRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(DebouncedRequest, RunsAtTheEarliestAndAgainAtTheLatestTimeAsked) {
    LevelModifyManager::Request request;
    for (float delay : GetParam().delays)
        request.Arm(delay);
    std::vector<int> runs;
    // The limit of 400 lies well past the longest case, frame 180, so a request that never disarms
    // fails below instead of looping forever.
    for (int frame = 1; frame <= 400 && request.IsArmed(); ++frame)
        if (request.Step(kFrame)) runs.push_back(frame);
    EXPECT_EQ(runs, GetParam().runs) << GetParam().name;
    EXPECT_FALSE(request.IsArmed());
    EXPECT_FALSE(request.Step(kFrame)) << "an idle request does nothing";
}

// Delay times 60 gives the frame: 0.2 s is frame 12. A delay of 0 still waits for the first step.
INSTANTIATE_TEST_SUITE_P(Cases, DebouncedRequest,
                         testing::Values(RequestCase{"one request", {0.5f}, {30}},
                                         RequestCase{"1 s and 3 s", {1.0f, 3.0f}, {60, 180}},
                                         RequestCase{"0.5 s tightened to 0.2 s", {0.5f, 0.2f}, {12, 30}},
                                         RequestCase{"the same time twice", {1.0f, 1.0f}, {60}},
                                         RequestCase{"at once", {0.0f}, {1}}));

}  // namespace
}  // namespace KelvoGame::Bubble::Play
