/*
 * Works the main menu through taps, the back key and a restart. The fixture has already booted the
 * game into the menu, so each test begins with the button closed. A tap on the main button starts
 * an animation that moves every item through opening, open, closing and closed, and most checks
 * wait for one of these states. The mutes are followed from the switch to the saved preference and
 * the audio groups, and exits are read from the scene manager or from the calls the host recorded.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/MenuScene.h"
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "scenes/GameRun.h"
#include "ui/menu/MenuButton.h"
#include "ui/menu/MenuButtonController.h"
#include "ui/menu/MenuButtonOverlay.h"
#include "ui/menu/MenuButtonSubItem.h"

namespace KelvoGame::Bubble {
namespace {

using Menu::MenuButton;
using Menu::MenuButtonSubItem;

class MainMenuTest : public GameRun {
protected:
    static MenuButton* Button() { return engine::Object::FindObjectOfType<MenuButton>(); }
    static Menu::MenuButtonController* Controller() {
        return engine::Object::FindObjectOfType<Menu::MenuButtonController>();
    }
    // The bounds-checked access throws on a wrong index, so the test fails instead of reading past
    // the list.
    static MenuButtonSubItem* Item(int i) { return Button()->m_subItemList.at(i).get(); }
    // A cast to a reference throws if the current host is of another kind, so the result needs no
    // null check.
    static engine::DesktopHost& Host() {
        return dynamic_cast<engine::DesktopHost&>(*engine::HostSystem::Current());
    }
    void TapMain() { Tap("Main"); }
};

TEST_F(MainMenuTest, TheButtonsShowHalfASecondAfterTheKernelIsReadyOverTheStreamedPicture) {
    // Booted by the fixture: the kernel came up, then the menu; its content is due 0.5 s after the kernel.
    MenuScene* menu = MenuScene::Instance.get();
    ASSERT_NE(menu, nullptr);
    // Waits up to 60 frames, twice the half second that the content is held back.
    ASSERT_TRUE(Run().StepUntil([menu] { return menu->_uiContentGO->activeSelf(); }, 60));
    // The background has a sprite only once its picture has been loaded, so this covers the
    // streaming.
    EXPECT_NE(menu->backgroundSprite->sprite(), nullptr);
    EXPECT_TRUE(Logs().Contains("Menu Scene, Setup Scene"));
    EXPECT_EQ(Run().world().GetSystem<engine::AudioSystem>()->music().selected(), "Music_Level");
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

TEST_F(MainMenuTest, TheMenuButtonOpensClosesAndReversesFromWhereItIs) {
    Tap("Main");
    // Gives the tap time to be handled, but is short enough to catch the button while still
    // opening.
    Run().StepFrames(2);
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetState(), PanelState::Openning);
    // 45 frames are three quarters of a second at 60 a second, enough for every item to reach full
    // size.
    Run().StepFrames(45);
    EXPECT_EQ(Button()->GetState(), PanelState::Openned);
    EXPECT_TRUE(Button()->m_overlay->gameObject()->activeSelf());
    for (const auto& item : Button()->m_subItemList)
        EXPECT_NEAR(item->transform()->localScale().x, 1.0f, 1e-4f);

    Tap("MenuOverlay");  // the dimmed screen closes it
    Run().StepFrames(40);
    EXPECT_EQ(Button()->GetState(), PanelState::Closed);
    EXPECT_FALSE(Button()->m_overlay->gameObject()->activeSelf());

    // Open, then tap again a fifth of a second in: each item goes back from where it is.
    Tap("Main");
    Run().StepFrames(12);
    ASSERT_EQ(Item(0)->m_state(), PanelState::Openning);
    const float scaleAtTurn = Item(0)->transform()->localScale().x;
    ASSERT_GT(scaleAtTurn, 0.0f);
    // Called directly and not through a tap, so no frame can pass between reading the scale and
    // turning back.
    Button()->OnClick();
    EXPECT_EQ(Item(0)->m_state(), PanelState::Closing);
    Run().StepFrames(1);
    // One frame after the turn the item may be no larger than it was; a hide that began from full
    // size would show as a jump here.
    EXPECT_LT(Item(0)->transform()->localScale().x, scaleAtTurn + 1e-3f) << "no jump back to open";
    // The hide takes 0.5 s less what the show had done, without the hide delay.
    EXPECT_TRUE(Run().StepUntil([] { return Item(0)->m_state() == PanelState::Closed; }, 20));
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

TEST_F(MainMenuTest, TheSwitchesMuteAndTheMutesAreKeptWhenTheGameStartsAgain) {
    Tap("Main");
    // The switches are tapped by their place on the screen, so the items have to be out first.
    Run().StepFrames(45);
    EXPECT_TRUE(Controller()->m_soundToggle->isOn());
    EXPECT_TRUE(Controller()->m_musicToggle->isOn());
    Tap("Sound");
    Run().StepFrames(2);
    EXPECT_FALSE(Controller()->m_soundToggle->isOn());
    EXPECT_TRUE(Audio::AudioManager::Instance()->IsPrefsSfxMute());
    EXPECT_FALSE(Audio::AudioManager::Instance()->IsPrefsMusicMute()) << "the music is its own switch";
    // The mute must reach the mixer as well as the preference. Another effects group is checked
    // after the restart.
    EXPECT_TRUE(Run().world().GetSystem<engine::AudioSystem>()->IsGroupMuted("Audio_DialogSfx"));

    Relaunch();
    // The restart builds a new controller, so the test waits for it before reading any switch.
    ASSERT_TRUE(Run().StepUntil([] { return Controller() != nullptr; }, 60));
    Run().StepFrames(2);
    EXPECT_FALSE(Controller()->m_soundToggle->isOn());
    EXPECT_TRUE(Controller()->m_musicToggle->isOn());
    EXPECT_TRUE(Run().world().GetSystem<engine::AudioSystem>()->IsGroupMuted("Audio_PlaySceneSfx"));
}

TEST_F(MainMenuTest, TheBackButtonWorksOnlyWhileTheMenuIsOpen) {
    // Called directly, because the closed menu has no back button on show to tap.
    Controller()->OnBackClick();
    Run().StepFrames(2);
    EXPECT_FALSE(Scenes()->IsInSceneTransition()) << "closed: nothing";
    Tap("Main");
    Run().StepFrames(45);
    // This reference does not keep the scene alive: it turns null once the old menu is destroyed.
    // Together with a new instance, that proves a reload and not just the same menu still
    // standing.
    const engine::Ref<MenuScene> before = MenuScene::Instance;
    Tap("BackButton");
    EXPECT_TRUE(Run().StepUntil([&before] { return !before && MenuScene::Instance; }, 120))
        << "the main menu is loaded again";
    EXPECT_TRUE(Reach(Type::MainMenu));
}

TEST_F(MainMenuTest, TheBackKeyAsksForTheExitDialogAndThePlayButtonLeadsToTheLevelSelect) {
    // Calls from the boot are dropped, so the search below finds only what the back key caused.
    Host().ClearCalls();
    Run().input().PressBack();
    bool asked = false;
    for (const std::string& line : Host().CallLines())
        asked = asked || line.find("showExitDialog") != std::string::npos;
    EXPECT_TRUE(asked) << ::testing::PrintToString(Host().CallLines());
    // The key only asks the host for the dialog; the game itself stays in the menu.
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), Type::MainMenu);
    Tap("Play");
    Tap("Play");  // again during the fade: only its sound
    EXPECT_TRUE(Reach(Type::Level));
    // Both taps sound, but the second starts no second switch.
    EXPECT_EQ(Heard("Sfx_Generic_Button_1"), 2);
    EXPECT_EQ(Logs().ErrorCount(), 0) << ::testing::PrintToString(Logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
