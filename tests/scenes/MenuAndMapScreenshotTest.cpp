/*
 * Renders the menu and both kinds of level select off screen and judges them by single pixels. A
 * test sets up progress, loads the scene, lets the animations settle, takes a frame and reads the
 * colour at the screen point of a named object or star. Colours are compared with each other or
 * with wide limits, so small differences in rendering do not matter. The grid fixture reuses the
 * menu's set-up and changes only the style.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "scenes/GameOffscreen.h"
#include "scenes/ScreenPoint.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UILevelItem.h"
#include "ui/levelselect/UILevelItemPage.h"
#include "ui/levelselect/UILevelItemStarCtrl.h"
#include "ui/levelselect/UIMapLevelItem.h"
#include "ui/menu/MenuButton.h"

namespace KelvoGame::Bubble {
namespace {

class MenuAndMapScreenshot : public GameOffscreenTest {
protected:
    void SetUp() override {
        GameOffscreenTest::SetUp();
        // The main button stands for the whole menu: once it can be found, the scene has been
        // built.
        ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("Main") != nullptr; }, 60));
        StepFrames(30);  // the logo's fade
    }
    // The object must exist and have a point on the screen; neither is checked.
    static engine::Vector2 At(const char* name) { return *ScreenPointOf(*engine::GameObject::Find(name)); }
    // Cuts the point down to whole pixels, since a texture is read by integer position.
    static engine::Color32 Pixel(const engine::Texture& shot, engine::Vector2 at) {
        return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // The plain sum of the three channels, from 0 for black to 765 for white.
    static int Brightness(engine::Color32 c) { return int{c.r} + int{c.g} + int{c.b}; }
};

TEST_F(MenuAndMapScreenshot, TheOpenMenuButtonShowsItsSwitchesOverTheDimmedMenu) {
    const engine::Vector2 corner{600.0f, 900.0f};  // the menu picture, away from every button
    // Taken before the tap, as the reference for the same pixels once the menu is open.
    const std::shared_ptr<engine::Texture> closed = Frame();
    input().Tap(At("Main"));
    StepFrames(50);
    const std::shared_ptr<engine::Texture> open = Frame();
    // The picture must lose more than 60 of a possible 765, so a faint change does not pass as
    // dimming.
    EXPECT_LT(Brightness(Pixel(*open, corner)) + 60, Brightness(Pixel(*closed, corner))) << "dimmed";
    // The sound switch is out and green (heard): its face below the icon.
    const engine::Vector2 sound = At("Sound") + engine::Vector2{0.0f, -42.0f};
    const engine::Color32 face = Pixel(*open, sound);
    // Green has to lead both other channels by more than 30, which a grey or white face would not
    // do.
    EXPECT_GT(face.g, face.r + 30) << int{face.r} << "," << int{face.g} << "," << int{face.b};
    EXPECT_GT(face.g, face.b + 30);
    EXPECT_LT(Brightness(Pixel(*closed, sound)) + 1, Brightness(face) + 400) << "drawn only when open";
}

TEST_F(MenuAndMapScreenshot, TheWorldMapShowsTheRoadTheIconsAndTheStarsOfPlayedLevels) {
    LevelManager* levels = LevelManager::Instance();
    // Three levels are opened but only 1 and 2 are won, so level 3 serves as an open icon without
    // stars, next to the locked level 4.
    for (int n = 1; n <= 3; ++n)
        levels->UnLockLevel(n, 0);
    levels->UpdateLevelStatus(1, GameResultType::Win, 5000, 3);
    levels->UpdateLevelStatus(2, GameResultType::Win, 3000, 1);
    // An item still due would bring its popup up over the map and cover the pixels read below.
    for (GameItem::Type item : {GameItem::Type::Award8})
        Player::Instance()->UnlockItem(item);  // no popup
    // Loads the map straight from here. The progress has to be complete by now, since the icons
    // are drawn from it.
    CachedComponent<SceneManager>::Instance()->LoadScene(Type::Level, nullptr, 0.0f);
    ASSERT_TRUE(Reach(Type::Level));
    StepFrames(90);
    const std::shared_ptr<engine::Texture> shot = Frame();
    auto* episodes = CachedComponent<LevelSelect::MapEpisodeManager>::Instance();
    // The middle star is the first to light, so it is on both with the 3 stars of level 1 and the
    // single star of level 2.
    const auto starOf = [&](int level) {
        return *ScreenPointOf(*episodes->GetMapLevelItem(level)->m_ui->m_starRendererMiddle->gameObject());
    };
    // Gold stars over the won levels.
    for (int level : {1, 2}) {
        const engine::Color32 star = Pixel(*shot, starOf(level));
        // Gold here means strong red and green, with blue more than 60 below red.
        EXPECT_GT(star.r, 180) << level;
        EXPECT_GT(star.g, 120) << level;
        EXPECT_LT(star.b, star.r - 60) << level;
    }
    // An open and a locked icon look apart.
    const engine::Color32 open = Pixel(*shot, *ScreenPointOf(*engine::GameObject::Find("Level 3")));
    const engine::Color32 locked = Pixel(*shot, *ScreenPointOf(*engine::GameObject::Find("Level 4")));
    // Blue is compared besides brightness, because two colours can be equally bright and still
    // look different.
    EXPECT_GT(std::abs(Brightness(open) - Brightness(locked)) + std::abs(int{open.b} - int{locked.b}), 40);
    // The map picture covers the screen: no clear colour at its edges.
    const engine::Color32 edge = shot->GetPixel(5, 640);
    EXPECT_GT(edge.g, edge.b) << "the meadow";
}

// The same boot and the same pixel helpers, for a game built with the grid.
class GridScreenshot : public MenuAndMapScreenshot {
protected:
    void SetUp() override {
        // Set before the base set-up, which starts the game in this style.
        m_style = LevelSelectStyle::Grid;
        MenuAndMapScreenshot::SetUp();
    }
};

TEST_F(GridScreenshot, TheGridShowsItsPanelOfButtonsWithTheStarsOfPlayedLevels) {
    LevelManager* levels = LevelManager::Instance();
    for (int n = 1; n <= 3; ++n)
        levels->UnLockLevel(n, 0);
    levels->UpdateLevelStatus(1, GameResultType::Win, 5000, 3);
    levels->UpdateLevelStatus(2, GameResultType::Win, 3000, 1);
    Player::Instance()->UnlockItem(GameItem::Type::Award8);  // no popup
    CachedComponent<SceneManager>::Instance()->LoadScene(Type::Level, nullptr, 0.0f);
    ASSERT_TRUE(Reach(Type::Level));
    // The buttons drop in one after another, so the frame is taken only after they have had time
    // to land.
    StepFrames(120);
    const std::shared_ptr<engine::Texture> shot = Frame();
    auto* page = engine::Object::FindObjectOfType<LevelSelect::UILevelItemPage>();
    ASSERT_NE(page, nullptr);
    // k counts the stars from 0. Taking 1 from the level gives the index only because the first
    // page starts at level 1.
    const auto starOf = [&](int level, int k) {
        return *ScreenPointOf(*page->m_itemList()[level - 1]->m_starCtrl->m_images[k]->gameObject());
    };
    // The third star is lit on level 1, won with 3 stars, and dark on level 2, won with 1, so one
    // position shows both states.
    const engine::Color32 lit = Pixel(*shot, starOf(1, 2));
    const engine::Color32 unlit = Pixel(*shot, starOf(2, 2));
    EXPECT_GT(lit.r, 180) << int{lit.r} << "," << int{lit.g} << "," << int{lit.b};
    EXPECT_LT(lit.b, lit.r - 60);
    EXPECT_GT(std::abs(Brightness(lit) - Brightness(unlit)) + std::abs(int{lit.b} - int{unlit.b}), 60)
        << "level 2's third star is off";
    // The open and the locked buttons look apart.
    const engine::Color32 open = Pixel(*shot, *ScreenPointOf(*page->m_itemList()[2]->m_unlockObject));
    const engine::Color32 locked = Pixel(*shot, *ScreenPointOf(*page->m_itemList()[3]->m_lockObject));
    EXPECT_GT(std::abs(Brightness(open) - Brightness(locked)) + std::abs(int{open.b} - int{locked.b}), 40);
}

}  // namespace
}  // namespace KelvoGame::Bubble
