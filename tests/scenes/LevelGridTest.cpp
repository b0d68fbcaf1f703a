/*
 * Plays the level select in its paged grid style through a whole game run. A test writes the
 * progress first, because the screen chooses its page, stars and locks from it, then enters from
 * the menu and waits on the panel's state. The helpers look the view up afresh at every call and
 * go from it to its pager, its pages and its pagination marks. One test swaps the asset folder for
 * a damaged copy, which the tear-down puts right.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/storage/AssetFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "scenes/GameRun.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/levelselect/LevelGridUIManager.h"
#include "ui/levelselect/LevelItemViewCtrl.h"
#include "ui/levelselect/UILevelItem.h"
#include "ui/levelselect/UILevelItemPage.h"
#include "ui/levelselect/UILevelItemStarCtrl.h"
#include "ui/scroll/PageScrollRect.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame::Bubble {
namespace {

using LevelSelect::LevelItemViewCtrl;
using LevelSelect::UILevelItemPage;

// The level select built as its paged grid.
class LevelGridTest : public GameRun {
protected:
    void SetUp() override {
        // The style has to be in place before the base set-up runs, since that set-up starts the
        // game.
        m_style = LevelSelectStyle::Grid;
        GameRun::SetUp();
    }
    void TearDown() override {
        // The game ends first, so nothing is still reading the temporary folder when the root is
        // reset and the folder is deleted.
        GameRun::TearDown();
        engine::AssetFolder::SetRoot({});
        if (!m_assets.empty()) std::filesystem::remove_all(m_assets);
    }
    static LevelItemViewCtrl* View() { return engine::Object::FindObjectOfType<LevelItemViewCtrl>(true); }
    static PageScrollRect* Pager() { return View()->m_pageScroll.get(); }
    // Takes pages in child order, counted from 0. Nothing here is checked for null, so the screen
    // must already exist.
    static UILevelItemPage* Page(int i) {
        return Pager()->content()->GetChild(i)->gameObject()->GetComponent<UILevelItemPage>();
    }
    static int CurrentPage() { return Pager()->currentPageViewItem()->pageIndex(); }
    static int MarksOn() {
        int on = 0;
        for (engine::Toggle* t : View()->m_paginationRectTr->GetComponentsInChildren<engine::Toggle>())
            on += t->isOn();
        return on;
    }
    // A popup that was never made counts as not shown, so this can be polled at any time.
    static bool StartShown() {
        const UI::UIPopup* popup =
            CachedComponent<UI::UIManager>::Instance()->GetPopupByName(UI::UIPopupNameType::StartGame);
        return popup && popup->gameObject()->activeSelf();
    }
    // Episode 1 made to hold the first 35 levels, as a grid build's header would.
    static void OneLongEpisode() {
        // The end is exclusive: 36 makes level 35 the last. Each level also carries its episode's
        // number, so both sides are changed, and before the screen is built.
        Levels()->GetEpisodeInfo(1)->m_episodeDefinition.m_levelNameEnd = 36;
        for (int n = 1; n <= 35; ++n)
            Levels()->GetlevelInfo(n)->m_definition.m_episodeName = 1;
    }
    // The view does not exist until the scene has loaded, so it is tested for null before its
    // state is read.
    bool Opened() {
        return Run().StepUntil([] { return View() && View()->m_panelState() == PanelState::Openned; }, 300);
    }

    // Stays empty unless a test builds its own asset folder; the tear-down then has nothing to
    // delete.
    std::filesystem::path m_assets;
};

TEST_F(LevelGridTest, TheFocusedLevelsPageOpensAtOnceWithItsMarkAndItsButtonsStars) {
    // Levels up to 30 are open and those up to 28 are won with 2 stars; the next line lifts level
    // 21 to 3, so one page shows three different star counts.
    Progress(30, 28, 2);
    Levels()->UpdateLevelStatus(21, GameResultType::Win, 9000, 3);
    OneLongEpisode();
    ASSERT_TRUE(FromMenu());
    ASSERT_TRUE(Opened());
    ASSERT_EQ(Pager()->content()->childCount(), 2) << "35 levels, 20 a page";
    // Pages count from 0, so level 30 falls on page (30 - 1) / 20 = 1.
    EXPECT_EQ(CurrentPage(), 1) << "level 30 is on the second page";
    EXPECT_EQ(MarksOn(), 1);
    int marksShown = 0;
    for (int i = 0; i < View()->m_paginationRectTr->childCount(); ++i)
        marksShown += View()->m_paginationRectTr->GetChild(i)->gameObject()->activeSelf();
    // Five marks exist whatever the page count; the ones without a page are switched off, which
    // leaves 2.
    EXPECT_EQ(View()->m_paginationRectTr->childCount(), 5);
    EXPECT_EQ(marksShown, 2);
    // The last page holds levels 21 to 35; its other buttons are hidden.
    const UILevelItemPage* last = Page(1);
    EXPECT_EQ(last->m_levelNameStart, 21);
    EXPECT_EQ(last->m_levelNameEnd, 36);
    int shown = 0;
    for (const auto& item : last->m_itemList())
        shown += item->m_rootRectTr->gameObject()->activeSelf();
    // The range 21 to 36, end excluded, leaves 36 - 21 = 15 buttons in use.
    EXPECT_EQ(shown, 15);
    // Stars and locks on the current page: 21 has 3, 22 has 2, 30 none yet, 31 is locked.
    const UILevelItemPage* page = Page(1);
    // A button's index is its level less the page's first level, so 21 is index 0. A star is lit
    // when its image holds the star-on sprite.
    const auto lit = [&](int level) {
        const LevelSelect::UILevelItemStarCtrl* stars = page->m_itemList()[level - 21]->m_starCtrl.get();
        int on = 0;
        for (const auto& image : stars->m_images)
            on += image->sprite() == stars->m_starOnSprite;
        return on;
    };
    EXPECT_EQ(lit(21), 3);
    EXPECT_EQ(lit(22), 2);
    EXPECT_EQ(lit(30), 0);
    EXPECT_TRUE(page->m_itemList()[31 - 21]->m_lockObject->activeSelf());
    EXPECT_FALSE(page->m_itemList()[30 - 21]->m_lockObject->activeSelf());
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

TEST_F(LevelGridTest, TheButtonsDropInOneAfterAnotherAndALockedOneOpensNothing) {
    Progress(2, 1);
    ASSERT_TRUE(FromMenu());
    // Stops while the panel is still opening; waiting for the open state would miss the drop.
    ASSERT_TRUE(
        Run().StepUntil([] { return View() && View()->m_panelState() == PanelState::Openning; }, 300));
    const UILevelItemPage* page = Page(0);
    Run().StepFrames(20);  // the drop's first wait is over: the first button is on its way
    EXPECT_GT(page->m_itemList()[0]->m_rootRectTr->anchoredPosition().y, 1.0f);
    ASSERT_TRUE(Opened());
    // More frames let the buttons land before their heights are compared with 0.
    Run().StepFrames(60);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(page->m_itemList()[i]->m_rootRectTr->anchoredPosition().y, 0.0f, 0.01f);
    // Taps on the way here may have made the same sound, so only the increase is compared.
    const int clicks = Heard("Sfx_Generic_Button_1");
    Run().input().Tap(*ScreenPointOf(*page->m_itemList()[2]->m_rootRectTr->gameObject()));
    Run().StepFrames(30);
    EXPECT_FALSE(StartShown()) << "level 3 is locked";
    // A locked button still clicks, which also proves that the tap reached it.
    EXPECT_EQ(Heard("Sfx_Generic_Button_1"), clicks + 1);
    Run().input().Tap(*ScreenPointOf(*page->m_itemList()[1]->m_rootRectTr->gameObject()));
    EXPECT_TRUE(Run().StepUntil(StartShown, 30));
}

TEST_F(LevelGridTest, ABrokenBackgroundPictureDoesNotHoldTheGridShut) {
    m_assets = std::filesystem::temp_directory_path() / "kelvo-grid-assets";
    // Clears whatever an interrupted run may have left under the same name.
    std::filesystem::remove_all(m_assets);
    std::filesystem::create_directories(m_assets);
    // The new root replaces the whole asset folder, so the real resources are copied and only the
    // background is broken.
    std::filesystem::copy(std::filesystem::path(KELVO_SOURCE_DIR) / "assets/Resources",
                          m_assets / "Resources", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(m_assets / "StreamingAssets/LevelScene");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game looks for it.
    std::ofstream(m_assets / "StreamingAssets/LevelScene/Bg.jpg") << "not a picture";
    engine::AssetFolder::SetRoot(m_assets);
    ASSERT_TRUE(FromMenu());
    // The failed picture must be logged, yet the panel must still reach its open state.
    EXPECT_TRUE(Opened()) << "open within the wait";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Load background fail"));
}

}  // namespace
}  // namespace KelvoGame::Bubble
