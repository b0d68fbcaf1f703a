/*
 * Plays the level select as a world map, from the menu or on the way back from a level. Each test
 * sets the progress before the scene loads, because the opening reads it once to place the marker,
 * open levels, hand out items and perhaps open a start popup. The checks follow that order: icons
 * and marker first, then the walk, then popups. The helpers read live singletons, so they are of
 * use only once the map exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "app/GameItemInfo.h"
#include "app/Player.h"
#include "app/PreferenceKeys.h"
#include "app/ResourceManager.h"
#include "core/CachedComponent.h"
#include "core/GameDataManager.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/PanelState.h"
#include "scenes/GameRun.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UISliderBarCtrl.h"
#include "ui/gameui/UIUnlockItemPopup.h"
#include "ui/inout/UIButton.h"
#include "ui/levelselect/LevelWorldUIManager.h"
#include "ui/levelselect/MapCharacter.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UIMapCharacter.h"
#include "ui/levelselect/UIMapLevelItem.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapScroller.h"

namespace KelvoGame::Bubble {
namespace {

using LevelSelect::MapCharacter;
using LevelSelect::MapEpisodeManager;
using LevelSelect::MapLevelItem;
using UI::UIPopupNameType;

// The world map, as the game opens it.
class LevelSelectTest : public GameRun {
protected:
    static MapEpisodeManager* Episodes() { return CachedComponent<MapEpisodeManager>::Instance(); }
    static MapCharacter* Marker() { return CachedComponent<MapCharacter>::Instance(); }
    static UI::UIManager* Popups() { return CachedComponent<UI::UIManager>::Instance(); }
    // Where the marker stands, in the map's coordinates, and where a level's anchor is.
    static engine::Vector3 MarkerAt() { return Marker()->m_uiCharacter->transform()->localPosition(); }
    static engine::Vector3 AnchorAt(int level) {
        return Episodes()->GetMapLevelItem(level)->transform()->localPosition();
    }
    // Compares squared distance, so the limit of 1e-4 means within 0.01 units. Depth is left out.
    static bool MarkerOn(int level) {
        const engine::Vector3 d = MarkerAt() - AnchorAt(level);
        return d.x * d.x + d.y * d.y < 1e-4f;
    }
    static bool StartShown() {
        const UI::UIPopup* popup = Popups()->GetPopupByName(UIPopupNameType::StartGame);
        return popup && popup->gameObject()->activeSelf();
    }
    // The map has its icons and the marker: the screen starts opening.
    void WaitIcons() {
        // The manager, the level's anchor and its icon are tested in that order, since each is
        // reached through the one before. A failed assertion here leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(Run().StepUntil(
            [] {
                return Episodes() && Episodes()->GetMapLevelItem(1) && Episodes()->GetMapLevelItem(1)->m_ui;
            },
            30));
    }
    // The screen has opened and any walk is over.
    void WaitOpen() { Run().StepFrames(150); }
};

// One way of reaching the map: the progress before, the game just played, and what the map should
// then show.
struct AfterGameCase {
    const char* name;
    int lastOpen, lastWon;  // the progress before
    int played = 0;         // 0: entered from the menu
    GameResultType result = GameResultType::None;
    // Tells a level left from the pause menu from one that was played and lost; both arrive with
    // the result Lost.
    bool quit = false;
    // -1 stores nothing, so the key is absent when the map opens.
    int storedWin = -1;  // "PlayWinLevelName"
    // Where the marker stands when the icons appear, and where it stands once the screen has
    // settled. The two differ only when it moves on to a new level.
    int markerFirst, markerLast;
    // The highest open level after the opening, which may itself have unlocked one.
    int lastOpenAfter;
    // Whether the start popup is showing at the end without a tap.
    bool autoOpen;
};

// Found by GoogleTest through the argument's type, so a failure prints the case's name and not its
// raw bytes.
void PrintTo(const AfterGameCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterGame : public LevelSelectTest, public ::testing::WithParamInterface<AfterGameCase> {};

TEST_P(AfterGame, FocusUnlocksAndTheStartThatOpensByItself) {
    const AfterGameCase& c = GetParam();
    Progress(c.lastOpen, c.lastWon);
    // Has to be written before the map opens, because the opening reads the key and deletes it.
    if (c.storedWin != -1) GameDataManager::Instance()->SetInt(PreferenceKeys::PlayWinLevelName, c.storedWin);
    // A played level of 0 picks the way in from the menu; result and quit are then not used.
    ASSERT_TRUE(c.played ? BackFromPlay(c.played, c.result, c.quit) : FromMenu());
    WaitIcons();
    // Checked as soon as the icons exist, because the marker leaves this level soon afterwards if
    // a new one has opened.
    EXPECT_TRUE(MarkerOn(c.markerFirst)) << "the marker stands on the level played";
    WaitOpen();
    EXPECT_TRUE(MarkerOn(c.markerLast));
    EXPECT_EQ(Levels()->m_lastUnlockLevelName, c.lastOpenAfter);
    EXPECT_FALSE(engine::Preferences::HasKey(PreferenceKeys::PlayWinLevelName)) << "deleted at every opening";
    EXPECT_EQ(StartShown(), c.autoOpen);
    // The popup may open by itself, but the game must stay on the map until the player taps.
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), Type::Level) << "nothing starts by itself";
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

// The values run in the order of the struct's fields. In the first case level 12 is open and 11
// won; a win of 12 leaves the marker on 12 at first, then on 13, which is now the last open level
// and shows its start. The case with a stored win of 12 moves in the same way, but nothing was
// just played, so no start opens. With 40 already won there is no level 41 to walk to.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterGame,
    ::testing::Values(AfterGameCase{"a win of the front level walks on to the next and opens its start", 12,
                                    11, 12, GameResultType::Win, false, -1, 12, 13, 13, true},
                      AfterGameCase{"a win at an episode's end opens the next episode and its first level",
                                    20, 19, 20, GameResultType::Win, false, -1, 20, 21, 21, true},
                      AfterGameCase{"a win of an old level opens nothing", 12, 11, 5, GameResultType::Win,
                                    false, -1, 5, 5, 12, false},
                      AfterGameCase{"a loss of a level never won reopens its start", 12, 11, 12,
                                    GameResultType::Lost, false, -1, 12, 12, 12, true},
                      AfterGameCase{"a level left from the pause menu does not reopen", 12, 11, 12,
                                    GameResultType::Lost, true, -1, 12, 12, 12, false},
                      AfterGameCase{"a loss of a level won before does not reopen", 12, 11, 5,
                                    GameResultType::Lost, false, -1, 5, 5, 12, false},
                      AfterGameCase{"the last level won opens nothing", 40, 40, 40, GameResultType::Win,
                                    false, -1, 40, 40, 40, false},
                      AfterGameCase{"from the menu after a stored win the next level opens, without a start",
                                    12, 11, 0, GameResultType::None, false, 12, 12, 13, 13, false},
                      AfterGameCase{"from the menu the marker stands on the last open level", 12, 11, 0,
                                    GameResultType::None, false, -1, 12, 12, 12, false}),
    kelvotest::CaseName());

// Level 20 ends its episode, so its win would normally open level 21 in episode 3. A price on that
// episode stops this, and the game logs an error instead.
TEST_F(LevelSelectTest, ANextEpisodeWithAPriceStaysShutAndThePlayedLevelStaysInFocus) {
    Progress(20, 19);
    // Set after the progress and before the map loads, so the opening meets the price.
    Levels()->GetEpisodeInfo(3)->m_episodeDefinition.m_coinToUnlock = 500;
    ASSERT_TRUE(BackFromPlay(20, GameResultType::Win));
    WaitOpen();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Not Support"));
    EXPECT_FALSE(IsOpen(21));
    EXPECT_TRUE(MarkerOn(20)) << "no walk";
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), Type::Level);
}

// Progress to level 6 makes three items due at once. The loss of a level never won would also open
// its start by itself, so the test shows that the start waits behind all three popups.
TEST_F(LevelSelectTest, ItemsReachedAreHandedOutWithTheirPopupsOneAfterAnother) {
    Progress(6, 5, 2, /*items=*/false);
    // The order matters: each turn of the loop expects the popup of the item at that place.
    const std::vector<GameItem::Type> due = {GameItem::Type::BombBubble, GameItem::Type::AimingLine,
                                             GameItem::Type::Award8};
    for (GameItem::Type item : due)
        ASSERT_FALSE(Player::Instance()->IsItemUnlocked(item));
    ASSERT_TRUE(BackFromPlay(6, GameResultType::Lost));
    const GameItemInfo& catalogue = *ResourceManager::Instance()->m_gameItemInfo;
    for (GameItem::Type item : due) {
        ASSERT_TRUE(Run().StepUntil(
            [] {
                const UI::UIPopup* popup = Popups()->GetPopupByName(UIPopupNameType::UnlockItem);
                return popup && popup->gameObject()->activeSelf();
            },
            120));
        Run().StepFrames(40);  // its rise
        EXPECT_FALSE(StartShown()) << "the start comes after the new items";
        // Looked up again in each turn, as nothing here promises that the same popup object serves
        // every item.
        auto* unlock =
            Popups()->GetPopupByName(UIPopupNameType::UnlockItem)->GetComponent<GameUI::UIUnlockItemPopup>();
        // The title tells which item this popup is for, so it also proves the order.
        EXPECT_EQ(unlock->m_titleText->text(), catalogue.GetItemInfo(item)->m_unlockTitle);
        // The item and its default amount are already the player's while the popup shows, before
        // the tap on the continue button.
        EXPECT_TRUE(Player::Instance()->IsItemUnlocked(item));
        EXPECT_EQ(Player::Instance()->m_inventory.GetItemCount(item),
                  catalogue.GetItemInfo(item)->m_defaultAmount);
        // Closing this popup lets the next one in, or the start after the last.
        Tap(unlock->m_continueButton->gameObject()->name());
    }
    EXPECT_TRUE(Run().StepUntil(StartShown, 120));
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

TEST_F(LevelSelectTest, TheMapFocusesALevelAThirdUpTheViewClampedToTheMap) {
    ASSERT_TRUE(FromMenu());
    WaitOpen();
    auto* world = CachedComponent<LevelSelect::LevelWorldUIManager>::Instance();
    MapScroller* scroller = CachedComponent<MapScroller>::Instance();
    const MapContent* map = scroller->m_mapContent.get();
    const float view = scroller->m_viewBounds.size().y;
    world->FocusLevelNameInMap(1);
    // A third of a view below level 1 lies under the map's lower edge, so the position stops at 0.
    EXPECT_FLOAT_EQ(scroller->verticalNormalizedPosition(), 0.0f) << "level 1 is near the map's bottom";
    world->FocusLevelNameInMap(30);
    const float y = AnchorAt(30).y;
    // The setter's value is a share of the whole map; the getter's of the hidden length.
    EXPECT_NEAR(scroller->verticalNormalizedPosition() * (map->m_mapHeight - view), y - view / 3.0f, 0.01f);
    // Level 99 does not exist. It must end where level 40, the last one, does.
    world->FocusLevelNameInMap(99);
    const float last = scroller->verticalNormalizedPosition();
    world->FocusLevelNameInMap(40);
    EXPECT_FLOAT_EQ(scroller->verticalNormalizedPosition(), last) << "clamped to the last level";
}

// Follows one win frame by frame: the icon of level 13 keeps its locked picture through the pause
// and the walk, and changes only after the marker has arrived.
TEST_F(LevelSelectTest, TheMarkerWalksToTheLevelAWinOpensAndItsIconTurnsOpen) {
    Progress(12, 11);
    ASSERT_TRUE(BackFromPlay(12, GameResultType::Win));
    WaitIcons();
    const LevelSelect::UIMapLevelItem* icon = Episodes()->GetMapLevelItem(13)->m_ui.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_spriteRenderer->sprite(), icon->m_spriteLocked);
    EXPECT_TRUE(MarkerOn(12));
    Run().StepFrames(27);  // the screen's first half second: nothing moves yet
    EXPECT_FALSE(Marker()->m_isMoving());
    // 27 and 5 make 32 frames, just past the half second, which is 30 frames at 60 a second.
    Run().StepFrames(5);
    EXPECT_TRUE(Marker()->m_isMoving());
    EXPECT_FALSE(MarkerOn(12));
    // Waits for the walk to end without fixing its length, up to 120 frames.
    ASSERT_TRUE(Run().StepUntil([] { return !Marker()->m_isMoving(); }, 120));
    EXPECT_TRUE(MarkerOn(13));
    Run().StepFrames(2);  // the sequence sees the walk end
    EXPECT_EQ(icon->m_spriteRenderer->sprite(), icon->m_spriteUnlock);
}

// Which of the three star pictures a count switches on: the middle one first, then the left, then
// the right.
struct StarCase {
    int stars;
    bool left, middle, right;
};

TEST_F(LevelSelectTest, IconsShowTheStarsOfTheBestWinOnOpenLevels) {
    const StarCase cases[] = {
        {0, false, false, false}, {1, false, true, false}, {2, true, true, false}, {3, true, true, true}};
    // Level i + 1 gets i stars, so levels 1 to 4 cover 0 to 3. The first is only opened, never
    // won.
    for (int i = 0; i < 4; ++i) {
        Levels()->UnLockLevel(i + 1, 0);
        if (cases[i].stars) Levels()->UpdateLevelStatus(i + 1, GameResultType::Win, 1000, cases[i].stars);
    }
    ASSERT_TRUE(FromMenu());
    WaitOpen();
    for (int i = 0; i < 4; ++i) {
        const StarCase& c = cases[i];
        const LevelSelect::UIMapLevelItem* icon = Episodes()->GetMapLevelItem(i + 1)->m_ui.get();
        ASSERT_NE(icon, nullptr);
        // With no stars the whole container is off, so the single stars inside are not looked at.
        EXPECT_EQ(icon->m_starContainer->activeSelf(), c.stars > 0) << c.stars;
        if (!c.stars) continue;
        EXPECT_EQ(icon->m_starRendererLeft->gameObject()->activeSelf(), c.left) << c.stars;
        EXPECT_EQ(icon->m_starRendererMiddle->gameObject()->activeSelf(), c.middle) << c.stars;
        EXPECT_EQ(icon->m_starRendererRight->gameObject()->activeSelf(), c.right) << c.stars;
    }
    // Level 3 has two stars, so its left star is on show. It sits to the side, slightly smaller
    // and tilted by 10 degrees.
    const engine::Transform* left = Episodes()->GetMapLevelItem(3)->m_ui->m_starRendererLeft->transform();
    EXPECT_NEAR(left->localPosition().x, -0.15f, 1e-5f);
    EXPECT_NEAR(left->localScale().x, 0.95f, 1e-5f);
    EXPECT_NEAR(left->localEulerAngles().z, 10.0f, 1e-3f);
    // Level 5 is the first that the loop did not open.
    const LevelSelect::UIMapLevelItem* locked = Episodes()->GetMapLevelItem(5)->m_ui.get();
    EXPECT_EQ(locked->m_spriteRenderer->sprite(), locked->m_spriteLocked);
    EXPECT_FALSE(locked->m_starContainer->activeSelf());
}

TEST_F(LevelSelectTest, ALockedLevelSaysSoAndOpensNothingAnOpenOneOpensItsStart) {
    Progress(2, 1);  // no new item yet, so no popup over the map
    ASSERT_TRUE(FromMenu());
    WaitOpen();
    // Entering from the menu may have clicked already, so the count is taken here and compared as
    // a difference.
    const int clicks = Heard("Sfx_Generic_Button_1");
    Tap("Level 3");
    // Long enough for a start popup or a scene change to show itself, if the tap had wrongly
    // caused one.
    Run().StepFrames(60);
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), Type::Level);
    EXPECT_FALSE(Scenes()->IsInSceneTransition());
    EXPECT_EQ(Heard("Sfx_Generic_Button_1"), clicks + 1);
    EXPECT_FALSE(StartShown());
    // The same kind of tap on an open level does bring the popup, so the silence above came from
    // the lock.
    Tap("Level 2");
    EXPECT_TRUE(Run().StepUntil(StartShown, 30));
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

TEST_F(LevelSelectTest, TheBackKeyClosesAPopupThenTheSidePanelThenGoesToTheMenuOnce) {
    ASSERT_TRUE(FromMenu());
    WaitOpen();
    UI::UIPopup* popup = Popups()->PushPopup(UIPopupNameType::UnlockItem, false, true);
    ASSERT_NE(popup, nullptr);
    // Each press undoes one thing only: the popup goes first, while the scene stays as it is.
    Run().input().PressBack();
    Run().StepFrames(40);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    GameUI::UISliderBarCtrl* slider =
        CachedComponent<LevelSelect::LevelWorldUIManager>::Instance()->m_sliderBarCtrl.get();
    ASSERT_NE(slider, nullptr);
    slider->OpenSlider(false, false);
    // The panel counts as open straight after the call, with no frames stepped, so the next press
    // has something to close.
    ASSERT_EQ(slider->m_state(), PanelState::Openned);
    Run().input().PressBack();
    Run().StepFrames(40);
    EXPECT_EQ(slider->m_state(), PanelState::Closed);
    // The press that closed the panel must not also have left the map.
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), Type::Level);
    Run().input().PressBack();
    Run().input().PressBack();  // during the switch: ignored
    EXPECT_TRUE(Reach(Type::MainMenu));
    // Goes through the lines one by one, so a failure prints the text of the error itself.
    for (const auto& line : Logs().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(LevelSelectTest, CloudsCoverTheMapAboveTheLastEpisodeAndEpisodesFarOffScreenSleep) {
    ASSERT_TRUE(FromMenu());
    WaitOpen();
    // Find sees active objects only, so null here means switched off and not missing from the map.
    engine::GameObject* bank = engine::GameObject::Find("Bank");
    EXPECT_EQ(bank, nullptr) << "the clouds are off while the map shows its bottom";
    EXPECT_FALSE(engine::GameObject::Find("Episode 4")) << "far above the screen";
    // Moves the view to the top of the map, where the picture reverses: the clouds and episode 4
    // wake, and episode 1 goes to sleep.
    CachedComponent<LevelSelect::LevelWorldUIManager>::Instance()->FocusLevelNameInMap(40);
    // The map reacts to its new position in its own updates, so a few frames have to pass.
    Run().StepFrames(3);
    EXPECT_NE(engine::GameObject::Find("Bank"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Episode 4"), nullptr);
    EXPECT_FALSE(engine::GameObject::Find("Episode 1"));
}

}  // namespace
}  // namespace KelvoGame::Bubble
