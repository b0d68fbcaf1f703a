/*
 * Starts the game headless from its kernel scene and checks how popups live and react across
 * scenes. The popup manager has to stay the same object through a scene change, while a popup
 * built inside a content scene goes with that scene and frees its slot name for the next one. The
 * back key is then tried in play on a popup shown by name and on a pushed one. Each load is
 * followed by a wait until the scene manager is idle, since lookups before that could meet a
 * half-changed scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/render/Camera.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/RectTransform.h"
#include "presentation/GamePlayUIManager.h"
#include "scenes/GameScenes.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace KelvoGame::Bubble {
namespace {

using Type = SceneInfo::Type;
using UI::UIManager;
using UI::UIPopup;
using UI::UIPopupNameType;

// The game from its kernel scene on a headless world.
class KernelPopupsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        // A fatal failure here makes gtest skip the test body, so a test never runs without the
        // main menu.
        ASSERT_TRUE(Reach(Type::MainMenu));
    }

    static SceneManager* Scenes() { return CachedComponent<SceneManager>::Instance(); }
    // The null checks come before SceneType because there may be no manager or current scene while
    // frames run. Gives up with false after 240 frames.
    bool Reach(Type type) {
        return StepUntil(
            [type] {
                SceneManager* scenes = Scenes();
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            240);
    }
    // A popup of slot `name` in a canvas of the current content scene, as a scene would build it.
    UIPopup* ScenePopup(UIPopupNameType name) {
        const std::string holder = "ScenePopup" + UI::ToName(name);
        world().templates().Register<engine::RectTransform>(holder, [name](engine::GameObject& root) {
            engine::GameObject* canvas = Popups::BuildPopupCanvas("Canvas", root.transform());
            Popups::BuildPopupFrame(canvas->transform(), name, {500.0f, 400.0f}, "Title");
        });
        // Hung under the current scene's transform, which ties the popup's life to that scene; the
        // test of the surviving manager relies on it.
        engine::GameObject* made = engine::Object::Instantiate(holder, Scenes()->CurrentScene()->transform());
        return made->GetComponentInChildren<UIPopup>(/*includeInactive=*/true);
    }
};

TEST_F(KernelPopupsTest, ThePopupManagerOutlivesTheContentScenesWithItsCameraAndContainer) {
    UIManager* manager = CachedComponent<UIManager>::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->m_UICamera(), nullptr);
    ASSERT_NE(manager->m_UIContainerTr(), nullptr);
    UIPopup* menuPopup = ScenePopup(UIPopupNameType::Lose);
    EXPECT_EQ(manager->GetPopupByName(UIPopupNameType::Lose), menuPopup);

    Scenes()->LoadScene(Type::Level, nullptr, 0.0f);
    ASSERT_TRUE(Reach(Type::Level));
    EXPECT_EQ(CachedComponent<UIManager>::Instance(), manager);
    // Looked up before a new Lose popup is built, or the new one would hide an old entry left
    // behind.
    EXPECT_EQ(manager->GetPopupByName(UIPopupNameType::Lose), nullptr) << "gone with the menu";
    UIPopup* levelPopup = ScenePopup(UIPopupNameType::Lose);
    EXPECT_EQ(manager->GetPopupByName(UIPopupNameType::Lose), levelPopup);
    EXPECT_NE(manager->GetPopupByName(UIPopupNameType::BuyBooster), nullptr)
        << "the kernel's own popups stay";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(KernelPopupsTest, InPlayTheBackKeyLeavesAPopupShownByNameAndPopsAPushedOne) {
    auto settings = std::make_shared<GamPlaySettings>();
    settings->m_levelName = 1;
    settings->m_levelDefinition = LevelManager::Instance()->LoadLevel(1);
    Scenes()->LoadScene(Type::GamePlay, settings, 0.0f);
    ASSERT_TRUE(Reach(Type::GamePlay));
    // The scene being current is not enough: the game state reaches Running some frames later.
    ASSERT_TRUE(StepUntil(
        [] { return GamePlayScene::Instance()->m_gameState()->m_state() == GameState::State::Running; },
        240));
    UIManager* manager = CachedComponent<UIManager>::Instance();
    EXPECT_EQ(GamePlayScene::m_guiManager()->m_uiCamera(), manager->m_UICamera());

    UIPopup* win = manager->GetPopupByName(UIPopupNameType::Win);
    ASSERT_NE(win, nullptr) << "the play scene's own";
    manager->ShowPopup(UIPopupNameType::Win, true);
    input().PressBack();
    StepFrames(40);
    EXPECT_TRUE(win->gameObject()->activeSelf()) << "shown off the stack: the back key is not its";
    // Put away so that only the pushed popup is up for the second press.
    manager->HidePopup(UIPopupNameType::Win, true);

    UIPopup* buy = ScenePopup(UIPopupNameType::QuitPlay);
    manager->PushPopup(buy, true, true);
    input().PressBack();
    EXPECT_TRUE(manager->BackKeyTaken());
    StepFrames(40);
    EXPECT_FALSE(buy->gameObject()->activeSelf());
    EXPECT_FALSE(manager->HasPopupActive());
}

}  // namespace
}  // namespace KelvoGame::Bubble
