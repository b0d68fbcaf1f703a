/*
 * Tests the episode chooser on a real pager, with a level manager whose episode list is replaced
 * by three known ones. MakeChooser builds the cards and one page mark, wires the chooser's fields
 * and events and then calls Init, which binds cards to episodes. From there the tests open it,
 * raise clicks, swipe or close it, and read the cards, the marks, the panel state and the two
 * lists of announced episodes. One test builds too few cards to show that nothing is bound then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/levelselect/EpisodeViewCtrl.h"
#include "ui/levelselect/UIEpisodePage.h"
#include "ui/scroll/HorizontalPageLayoutGroup.h"
#include "ui/scroll/PageScrollRect.h"
#include "ui/scroll/PageViewItem.h"
#include "ui/scroll/ScrollFixture.h"

namespace scrolltest {
namespace {

using KelvoGame::Bubble::EpisodeInfo;
using KelvoGame::Bubble::LevelManager;
using KelvoGame::Bubble::LevelSelect::EpisodeViewCtrl;
using KelvoGame::Bubble::LevelSelect::UIEpisodePage;
using State = EpisodeViewCtrl::PanelState;

// The chooser over three episodes: the first open with 4 of its 15 levels passed and 9 stars, the
// second open and untouched, the third locked. Its pager is the 400 x 400 view of the scroll fixture
// with one 400-wide card a page, and one page mark to copy.
class EpisodeChooser : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        // Waits up to 30 frames for the manager's own load, so the list set below is not filled in
        // by it afterwards.
        ASSERT_TRUE(StepUntil([this] { return levels->m_levelInfoIsLoaded; }, 30));
        // The end level is not part of the episode: 1 to 16 holds 15 levels, 16 to 26 and 26 to 36
        // hold 10 each.
        levels->m_episodeInfoList = {Episode(1, 1, 16, true, 4, 9), Episode(2, 16, 26, true, 0, 0),
                                     Episode(3, 26, 36, false, 0, 0)};
        world().templates().Register<engine::RectTransform>("Mark", [](engine::GameObject& root) {
            static_cast<engine::RectTransform*>(root.transform())->SetSizeDelta({20, 20});
            // The toggle sits on a child of the mark, so it has to be looked up among the
            // children, as MarksOn does.
            engine::GameObject::Create<engine::RectTransform>("Dot", root.transform())
                ->AddComponent<engine::Toggle>();
        });
    }

    static EpisodeInfo Episode(int name, int start, int end, bool open, int passed, int stars) {
        EpisodeInfo episode;
        episode.m_episodeName = name;
        episode.m_episodeDefinition.m_levelNameStart = start;
        episode.m_episodeDefinition.m_levelNameEnd = end;
        episode.m_episodeStatus.m_isUnlock = open;
        episode.m_episodeStatus.m_passLevelCount = passed;
        episode.m_episodeStatus.m_starCount = stars;
        return episode;
    }

    // A number of cards other than the three episodes gives the mismatch case.
    EpisodeViewCtrl* MakeChooser(int cards) {
        auto* pager = MakeView<KelvoGame::PageScrollRect>({100, 100}, {0.0f, 1.0f});
        // Anchored to the centre, (-200, 200) is the top left corner of the 400 x 400 view, where
        // the row of cards starts.
        content->SetAnchorMin({0.5f, 0.5f});
        content->SetAnchorMax({0.5f, 0.5f});
        content->SetAnchoredPosition({-200, 200});
        content->gameObject()->AddComponent<KelvoGame::HorizontalPageLayoutGroup>();
        for (int i = 0; i < cards; ++i) {
            engine::GameObject* card =
                ImagePanel("Card " + std::to_string(i), {0, 0}, {10, 10}, content)->gameObject();
            card->AddComponent<KelvoGame::PageViewItem>();
            card->AddComponent<engine::Button>();
            auto* page = card->AddComponent<UIEpisodePage>();
            engine::GameObject* counters = Panel("Counters", {0, 0}, {10, 10}, Rt(card));
            page->m_episodeInfoObject = counters;
            page->m_unlockLevelCountText =
                Panel("Levels", {0, 0}, {10, 10}, Rt(counters))->AddComponent<engine::Text>();
            page->m_collectedStarCountText =
                Panel("Stars", {0, 0}, {10, 10}, Rt(counters))->AddComponent<engine::Text>();
        }
        // Lays the cards out now instead of later in the frame, so the chooser starts from pages
        // already in place.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view);
        auto* chooser = view->gameObject()->AddComponent<EpisodeViewCtrl>();
        chooser->m_pageScroll = pager;
        chooser->m_canvasGroup = view->gameObject()->AddComponent<engine::CanvasGroup>();
        marks = Rt(Panel("Marks", {0, -250}, {200, 20}));
        // The single mark the chooser copies for its other pages.
        engine::Object::Instantiate("Mark", marks);
        chooser->m_paginationRectTr = marks;
        // Subscribed before Init, so nothing announced from then on is missed.
        chooser->m_onPlayerClickEpisodeEvent.Subscribe(
            engine::Delegate<void(int)>::FromCallable([this](int episode) { clicked.push_back(episode); }));
        chooser->m_onEpisodeSelectionChangeEvent.Subscribe(
            engine::Delegate<void(int)>::FromCallable([this](int episode) { selected.push_back(episode); }));
        // Comes last: pager, canvas group, marks and cards must all be in place when it binds
        // them.
        chooser->Init();
        StepFrames(2);
        return chooser;
    }

    // Counts from 0 in the order the cards were made, so Card(1) belongs to episode 2.
    UIEpisodePage* Card(int i) const {
        return content->GetChild(i)->gameObject()->GetComponent<UIEpisodePage>();
    }
    // Skips inactive marks, so the size of the result is the number of pages shown and the order
    // is that of the cards.
    std::vector<bool> MarksOn() const {
        std::vector<bool> on;
        for (int i = 0; i < marks->childCount(); ++i) {
            if (marks->GetChild(i)->gameObject()->activeSelf())
                on.push_back(marks->GetChild(i)->GetComponentInChildren<engine::Toggle>(true)->isOn());
        }
        return on;
    }

    LevelManager* levels = nullptr;
    engine::RectTransform* marks = nullptr;
    std::vector<int> clicked;
    std::vector<int> selected;
};

TEST_F(EpisodeChooser, CardsShowTheirEpisodesCountsAndLockedOnesHideThem) {
    EpisodeViewCtrl* chooser = MakeChooser(3);
    // Takes the episode's name, counted from 1, and whether to animate; without animation it is
    // open on return.
    chooser->ShowUI(1, false);
    EXPECT_EQ(chooser->m_state(), State::Openned);
    // Passed levels over 16 - 1 = 15, and stars over three a level, 15 * 3 = 45.
    EXPECT_EQ(Card(0)->m_unlockLevelCountText->text(), "4/15");
    EXPECT_EQ(Card(0)->m_collectedStarCountText->text(), "9/45");
    EXPECT_EQ(Card(1)->m_unlockLevelCountText->text(), "0/10");
    EXPECT_FALSE(Card(2)->m_episodeInfoObject->activeSelf()) << "a locked episode shows no counts";
    EXPECT_EQ(MarksOn().size(), 3u) << "one mark a card, copied from the first";
    EXPECT_EQ(chooser->m_currentSelectedEpisodeName(), 1);
}

TEST_F(EpisodeChooser, ATapOnAnOpenCardAnnouncesItsEpisodeAndOnALockedOneNothing) {
    EpisodeViewCtrl* chooser = MakeChooser(3);
    // A locked episode can still be the page in view; the lock stops just its click.
    chooser->ShowUI(3, false);
    // Raises the click on the button itself, past any hit test, so the silence must come from the
    // lock. The same call on Card(1) is announced although another page is in view.
    Card(2)->m_button()->onClick().Raise();
    EXPECT_TRUE(clicked.empty());
    Card(1)->m_button()->onClick().Raise();
    EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(EpisodeChooser, ASwipeToTheNextCardTurnsItsMarkOnAndAnnouncesItsEpisode) {
    EpisodeViewCtrl* chooser = MakeChooser(3);
    chooser->ShowUI(1, false);
    StepFrames(2);
    // Drops what opening the chooser may have announced, leaving the swipe's own announcements.
    selected.clear();
    Finger finger(*this, Screen({0, 0}));
    // Drags 300 of a page's 400 units to the left, well past the halfway point, spread over six
    // steps. The 30 frames after the lift let the pager settle on the page.
    finger.MoveBy({-300, 0}, false, 6);
    finger.Lift();
    StepFrames(30);
    EXPECT_EQ(chooser->m_currentSelectedEpisodeName(), 2);
    EXPECT_EQ(MarksOn(), (std::vector<bool>{false, true, false}));
    ASSERT_FALSE(selected.empty());
    // Checks the last announcement, so others made on the way do not matter.
    EXPECT_EQ(selected.back(), 2);
}

TEST_F(EpisodeChooser, HidingWhileItOpensEndsTheOpeningThenFadesItAway) {
    EpisodeViewCtrl* chooser = MakeChooser(3);
    chooser->ShowUI(1, true);
    EXPECT_EQ(chooser->m_state(), State::Openning);
    EXPECT_FLOAT_EQ(chooser->m_canvasGroup->alpha(), EpisodeViewCtrl::kOpeningAlpha);
    // Called while still opening, it goes straight to Closing, and input is blocked off at once
    // rather than when the fade ends.
    chooser->HideUI(true);
    EXPECT_EQ(chooser->m_state(), State::Closing);
    EXPECT_FALSE(chooser->m_canvasGroup->blocksRaycasts());
    StepFrames(30);
    EXPECT_EQ(chooser->m_state(), State::Closed);
    EXPECT_FALSE(chooser->gameObject()->activeSelf());
    // Opening again has to undo the close: the object is active once more and takes input.
    chooser->ShowUI(2, false);
    EXPECT_EQ(chooser->m_state(), State::Openned);
    EXPECT_TRUE(chooser->m_canvasGroup->blocksRaycasts());
}

TEST_F(EpisodeChooser, CardsThatDoNotMatchTheEpisodesAreLeftUnboundAndShowNothing) {
    EpisodeViewCtrl* chooser = MakeChooser(2);
    // Logged by Init already, before any attempt to show. With two cards for three episodes none
    // is bound, so the ShowUI below is refused with an error of its own and the state stays
    // Closed.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Episode page is not match"));
    chooser->ShowUI(1, false);
    EXPECT_EQ(chooser->m_state(), State::Closed) << "nothing to show a card per episode with";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "cannot show episode 1"));
}

}  // namespace
}  // namespace scrolltest
