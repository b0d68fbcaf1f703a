/*
 * Drives a pager with a simulated finger over stepped frames, and checks which page it lands on,
 * where the content comes to rest and which page changes its event tells. MakePager builds the
 * pager and then empties `changes`, so a test sees just the events it causes itself. Moves are fed
 * a frame at a time because a release is judged by speed as well as by distance. A velocity
 * recorder is also tested alone on hand-made samples, and the last test measures an element that
 * wraps its children.
 */
#include <gtest/gtest.h>

#include "CaseName.h"

#include <string>
#include <vector>

#include "ScrollFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/scroll/HorizontalPageLayoutGroup.h"
#include "ui/scroll/PageScrollRect.h"
#include "ui/scroll/PageViewItem.h"
#include "ui/scroll/VelocityRecorder.h"
#include "ui/scroll/WrapChildrenElement.h"

namespace scrolltest {
namespace {

using engine::Vector2;
using KelvoGame::PageScrollRect;
using KelvoGame::PageViewItem;
using KelvoGame::VelocityRecorder;

// A pager over the 400 x 400 view: the content's pivot is its top-left corner and its anchors the
// view's centre, so content place + page place is the page's centre in the view. Pages are laid
// side by side by the page layout group, each 400 x 400; page k is centred at content x = -200 - 400k.
class Pager : public ScrollFixture {
protected:
    PageScrollRect* MakePager(int pages) {
        pager = MakeView<PageScrollRect>({100, 100}, {0.0f, 1.0f});
        // MakeView hangs the content from the view's top edge, so the anchors are moved to the
        // centre here. With the pivot at the top-left, (-200, 200) then lays the content's corner
        // on the corner of the 400 x 400 view, which centres page 0.
        content->SetAnchorMin({0.5f, 0.5f});
        content->SetAnchorMax({0.5f, 0.5f});
        content->SetAnchoredPosition({-200, 200});
        content->gameObject()->AddComponent<KelvoGame::HorizontalPageLayoutGroup>();
        for (int i = 0; i < pages; ++i)
            AddPage();
        pager->onCurrentPageViewItemChanged().Subscribe(engine::Delegate<void(PageViewItem*)>::FromCallable(
            [this](PageViewItem* page) { changes.push_back(page ? page->pageIndex() : -1); }));
        // Laid out before the pages are read, as a screen does before it shows its pager.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view);
        // The reset drops the current page, so the update after it has to pick one from the pages
        // just laid out.
        pager->ResetPageList();
        pager->UpdatePageList();
        StepFrames(2);
        // Events told while the pager was being set up are dropped; tests count from here.
        changes.clear();
        return pager;
    }
    PageViewItem* AddPage() {
        engine::GameObject* page =
            Panel("Page " + std::to_string(content->childCount()), {0, 0}, {10, 10}, content);
        return page->AddComponent<PageViewItem>();
    }
    static float CentreOf(int page) { return -200.0f - 400.0f * static_cast<float>(page); }
    // Gives -1 when there is no current page, the same mark the event callback stores for a null
    // page.
    int Current() const {
        return pager->currentPageViewItem() ? pager->currentPageViewItem()->pageIndex() : -1;
    }
    // Drags sideways by `dx` in `moves` moves, a frame each, and lifts.
    void Swipe(float dx, int moves, Vector2 from = {0, 0}) {
        // Finger's constructor has already begun the drag with a 12 px upward nudge, so `dx`
        // counts in full as sideways travel.
        Finger finger(*this, Screen(from));
        finger.MoveBy({dx, 0}, false, moves);
        finger.Lift();
    }

    PageScrollRect* pager = nullptr;
    std::vector<int> changes;  // the page indices the changed event told, in order
};

TEST_F(Pager, PagesAreAsLargeAsTheViewSideBySide) {
    MakePager(3);
    // Added after the pages, so children 0 to 2 below are still the pages. The expected width of
    // 1200 is 3 x 400, which shows that the stray takes no room.
    engine::GameObject* stray = Panel("Not a page", {0, 0}, {50, 50}, content);
    engine::LayoutRebuilder::MarkLayoutForRebuild(content);
    StepFrames(1);
    EXPECT_FALSE(stray->activeSelf()) << "a child that is no page is hidden";
    EXPECT_FLOAT_EQ(content->rect().width, 1200.0f);
    EXPECT_FLOAT_EQ(content->rect().height, 400.0f);
    for (int i = 0; i < 3; ++i) {
        const engine::RectTransform* page = Rt(content->GetChild(i)->gameObject());
        EXPECT_FLOAT_EQ(page->rect().width, 400.0f);
        EXPECT_FLOAT_EQ(page->anchoredPosition().x, 200.0f + 400.0f * static_cast<float>(i));
    }
    EXPECT_EQ(Current(), 0);
}

struct SwipeCase {
    const char* name;
    int startPage;
    float dx;   // finger travel in pixels
    int moves;  // moves it takes, a frame each
    int lands;
};

class Swipes : public Pager, public testing::WithParamInterface<SwipeCase> {};

// The page is checked right after the release, but the resting place only after 60 more frames,
// because the content still has to glide there.
TEST_P(Swipes, TheReleasedPagerLandsOnOnePageAndCentresIt) {
    const SwipeCase& c = GetParam();
    MakePager(4);
    pager->SetCurrentPage(c.startPage, true);
    StepFrames(1);
    Swipe(c.dx, c.moves);
    EXPECT_EQ(Current(), c.lands) << c.name;
    StepFrames(60);
    EXPECT_NEAR(content->anchoredPosition().x, CentreOf(c.lands), 0.5f) << c.name;
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f) << c.name;
}

// By distance alone, -900 from page 0 would leave the content at -1100, nearest to page 2 at
// -1000; being a swipe, it lands on page 1. The slow cases do go by distance: -250 from page 0 and
// 150 from page 1 both end at -450, nearer to -600 than to -200, so both land on page 1.
INSTANTIATE_TEST_SUITE_P(Cases, Swipes,
                         testing::Values(
                             // 3 moves of 20 px: the last two are 40 px in a frame, 2400 px a second.
                             SwipeCase{"a quick short swipe left turns one page", 1, -60, 3, 2},
                             SwipeCase{"a quick short swipe right turns one page back", 1, 60, 3, 0},
                             SwipeCase{"a long quick swipe still turns only one page", 0, -900, 6, 1},
                             SwipeCase{"no page after the last", 3, -60, 3, 3},
                             SwipeCase{"no page before the first", 0, 60, 3, 0},
                             // 5 px a frame: 600 px a second, too slow to swipe.
                             SwipeCase{"a slow drag past half a page lands on the next", 0, -250, 50, 1},
                             SwipeCase{"a slow drag short of half a page comes back", 1, 150, 30, 1}),
                         kelvotest::CaseName());

TEST_F(Pager, AFlickUpAndAOneMoveDragAreNoSwipes) {
    MakePager(3);
    Finger flick(*this, Screen({0, 0}));
    // Each move is 15 px left and 100 px up, so the direction is upright, and 30 px in total is
    // far short of the 200 px at which the next page becomes the nearest.
    flick.MoveBy({-30, 200}, false, 2);  // fast, but up
    flick.Lift();
    EXPECT_EQ(Current(), 0);

    StepFrames(60);
    // A single move has no earlier one to measure its speed against, and its 100 px is under half
    // a page, so neither rule turns the page.
    input().PointerDown(Screen({0, 0}));
    StepFrames(1);
    input().PointerMove(Screen({-100, 0}));  // the drag begins and ends on this one move
    StepFrames(1);
    input().PointerUp(Screen({-100, 0}));
    StepFrames(1);
    EXPECT_EQ(Current(), 0);
}

TEST_F(Pager, DuringADragTheEventFollowsEachPagePassed) {
    MakePager(4);
    Finger finger(*this, Screen({150, 0}));
    // 5 px a frame is too slow for a swipe. The nearest page changes after 200, 600 and 1000 px of
    // travel, and 1300 px leaves the content at -1500, past the centre of page 3 at -1400.
    finger.MoveBy({-1300, 0}, false, 260);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
    finger.Lift();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3})) << "the release keeps the page under the centre";
}

TEST_F(Pager, SettingTheCurrentPage) {
    MakePager(3);
    pager->SetCurrentPage(0, false);
    StepFrames(1);
    EXPECT_TRUE(changes.empty()) << "the current page again changes nothing";
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, CentreOf(0));

    // Without the jump, the event is told during the call while the content moves over the
    // following frames.
    pager->SetCurrentPage(2, false);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    StepFrames(6);  // about the spring's smooth time: well on the way
    // The content has already passed page 1 on its way to page 2, yet the list checked at the end
    // holds just 2 and 1: pages passed on the way to a set page are not told.
    EXPECT_LT(content->anchoredPosition().x, CentreOf(1));
    StepFrames(60);
    EXPECT_NEAR(content->anchoredPosition().x, CentreOf(2), 0.5f);

    pager->SetCurrentPage(1, true);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, CentreOf(1));
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(Pager, ThePageListKeepsItsPageOrPicksTheNearestAfterAReset) {
    MakePager(3);
    pager->SetCurrentPage(1, true);
    StepFrames(1);
    changes.clear();
    // The new page gets a frame to be laid out before the list is read again; the current page
    // must survive that without an event.
    AddPage();
    StepFrames(1);
    pager->UpdatePageList();
    EXPECT_EQ(pager->pageViewItemList().size(), 4u);
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(changes.empty());

    // 50 px off page 3's centre, at -1350, so the update has to search for the nearest page and
    // cannot rely on an exact match.
    content->SetAnchoredPosition({CentreOf(3) + 50.0f, 200});
    pager->ResetPageList();
    EXPECT_EQ(pager->currentPageViewItem(), nullptr);
    EXPECT_TRUE(changes.empty()) << "a reset is silent";
    pager->UpdatePageList();
    EXPECT_EQ(changes, (std::vector<int>{3}));
}

TEST_F(Pager, TheWheelNeverTurnsAPageAndOnePageSitsCentred) {
    MakePager(1);
    // Pushed 50 px off centre with no drag in progress: the pager has to bring its one page back
    // by itself.
    content->SetAnchoredPosition({-150, 200});
    StepFrames(60);
    EXPECT_NEAR(content->anchoredPosition().x, CentreOf(0), 0.5f);
    input().Scroll(Screen({0, 0}), {4, -4});
    StepFrames(1);
    EXPECT_NEAR(content->anchoredPosition().x, CentreOf(0), 0.5f);
    EXPECT_EQ(Current(), 0);
}

TEST_F(Pager, WithoutPagesItStaysStill) {
    MakePager(0);
    EXPECT_EQ(Current(), -1);
    // A fast swipe with nothing to land on must leave a log line that is no error, and no current
    // page.
    Swipe(-300, 3);
    StepFrames(10);
    EXPECT_EQ(Current(), -1);
    EXPECT_TRUE(logs().Contains("has no pages"));
    EXPECT_EQ(logs().ErrorCount(), 0);
}

struct RecordCase {
    const char* name;
    std::vector<VelocityRecorder::Data> samples;
    VelocityRecorder::SwipeType swipe;
    float velocity;
};

class Recorder : public testing::TestWithParam<RecordCase> {};

// The velocity is the length of the last two moves added together, divided by the time between
// them, so it has no sign; the direction is told by the swipe type alone.
TEST_P(Recorder, TheLastTwoMovesTellTheSwipe) {
    const RecordCase& c = GetParam();
    VelocityRecorder recorder;
    recorder.StartRecord();
    for (const VelocityRecorder::Data& sample : c.samples)
        recorder.AddData(sample.delta, sample.clickTime);
    recorder.StopRecord();
    EXPECT_EQ(recorder.swipeType(), c.swipe) << c.name;
    EXPECT_NEAR(recorder.velocity(), c.velocity, 1e-2f) << c.name;
}

using Swipe = VelocityRecorder::SwipeType;
// Worked through for "left": -10 and -20 make 30 px in 0.1 s, so 300, while counting the 500 as
// well would have turned the result to the right. Two moves at one time leave no interval to
// divide by and must give None. A velocity of 2 still names a direction here.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recorder,
    testing::Values(RecordCase{"nothing recorded", {}, Swipe::None, 0},
                    RecordCase{"one move", {{{-50, 0}, 1.0f}}, Swipe::None, 0},
                    RecordCase{"two moves at one time", {{{-50, 0}, 1.0f}, {{-50, 0}, 1.0f}}, Swipe::None, 0},
                    RecordCase{"left, only the last two count",
                               {{{500, 0}, 0.9f}, {{-10, 0}, 1.0f}, {{-20, 0}, 1.1f}},
                               Swipe::Left,
                               300},
                    // 59 degrees above the horizontal still counts as sideways; 61 does not.
                    RecordCase{"steep right", {{{0, 0}, 0.0f}, {{0.515f, 0.857f}, 0.5f}}, Swipe::Right, 2},
                    RecordCase{"up", {{{0, 0}, 0.0f}, {{0.485f, 0.875f}, 0.5f}}, Swipe::Up, 2},
                    RecordCase{"down", {{{0, -3}, 0.0f}, {{0, -3}, 0.5f}}, Swipe::Down, 12}),
    kelvotest::CaseName());

TEST_F(ScrollFixture, AWrappingElementTakesTheSpanOfItsChildren) {
    engine::GameObject* holder = Panel("Holder", {0, 0}, {10, 10});
    engine::GameObject* wrapper = Panel("Wrapper", {0, 0}, {10, 10}, holder->transform());
    holder->AddComponent<engine::HorizontalLayoutGroup>();
    auto* wrap = wrapper->AddComponent<KelvoGame::WrapChildrenElement>();
    Panel("A", {-100, 20}, {40, 30}, wrapper->transform());   // x -120..-80, y 5..35
    Panel("B", {150, -40}, {100, 20}, wrapper->transform());  // x 100..200, y -50..-30
    // The rebuild starts at the holder, whose layout group asks the wrapper for its sizes. The
    // children span x -120 to 200 and y -50 to 35, hence 320 and 85; the wrapper's own 10 x 10
    // does not count.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(holder));
    EXPECT_FLOAT_EQ(wrap->preferredWidth(), 320.0f);
    EXPECT_FLOAT_EQ(wrap->minWidth(), 320.0f);
    EXPECT_FLOAT_EQ(wrap->preferredHeight(), 85.0f);
}

}  // namespace
}  // namespace scrolltest
