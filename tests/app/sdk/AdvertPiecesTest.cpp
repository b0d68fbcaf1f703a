/*
 * Checks where an advert may be drawn and how the menu buttons for adverts behave. The layout
 * cases place a container on a canvas, ask for its advert rectangle and compare it with the
 * expected one in screen pixels. The button tests set the host's answers first, step frames so
 * that a button takes them up, click it, and then read the calls the host recorded and the change
 * in opens or coins.
 */
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "app/GameItem.h"
#include "app/Player.h"
#include "app/sdk/AdContainer.h"
#include "app/sdk/AdLayoutHelper.h"
#include "app/sdk/MoreGame.h"
#include "app/sdk/MoreGameHelper.h"
#include "app/sdk/OfferAds.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame::SdkSupportNS {
namespace {

using engine::Rect;
using engine::Vector2;

struct LayoutCase {
    const char* name;
    float scaleFactor;  // screen pixels per canvas unit
    Rect box;           // the container, in canvas units from the screen's bottom-left corner
    // An aspect of 0 leaves the shape uncut. Banner and padding both come off the bottom of the
    // box, so a padding of 5 turns y 200 and height 200 into 205 and 195.
    float aspect, bannerHeightInPx, padding;
    Rect expected;  // in screen pixels
};

// GoogleTest finds this through the argument's type and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class AdvertBox : public SdkFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AdvertBox, IsTheContainersScreenRectangleAboveTheBannerCutToTheAspect) {
    const LayoutCase& c = GetParam();
    engine::Screen::SetSize(720, 1280);
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetScaleFactor(c.scaleFactor);
    engine::GameObject* box = engine::GameObject::Create<engine::RectTransform>("Box", canvas->transform());
    auto* place = static_cast<engine::RectTransform*>(box->transform());
    // With both anchors and the pivot in the bottom-left corner, the anchored position is the
    // corner of the box and the size delta is its size, so c.box goes in unchanged.
    place->SetAnchorMin({0.0f, 0.0f});
    place->SetAnchorMax({0.0f, 0.0f});
    place->SetPivot({0.0f, 0.0f});
    place->SetAnchoredPosition(c.box.position());
    place->SetSizeDelta(c.box.size());
    auto* container = box->AddComponent<AdContainer>();

    Rect adRect;
    ASSERT_TRUE(AdLayoutHelper::Layout(*container, c.aspect, c.bannerHeightInPx, c.padding, adRect));
    EXPECT_NEAR(adRect.x, c.expected.x, 0.01f);
    EXPECT_NEAR(adRect.y, c.expected.y, 0.01f);
    EXPECT_NEAR(adRect.width, c.expected.width, 0.01f);
    EXPECT_NEAR(adRect.height, c.expected.height, 0.01f);
}

// In TooWide, 195 x 1.47 = 286.65, and half of the 13.35 taken off is on the left, so x becomes
// 106.675. In ScaledAboveBanner the box is 300 x 200 pixels at 100, 200; taking 150 off the bottom
// leaves 50, starting at y 350.
INSTANTIATE_TEST_SUITE_P(
    Boxes, AdvertBox,
    ::testing::Values(
        LayoutCase{"AsIs", 1.0f, {100, 200, 300, 200}, 0.0f, 0.0f, 0.0f, {100, 200, 300, 200}},
        // 300 x 195 is wider than 1.47: narrowed about its centre, its bottom kept.
        LayoutCase{"TooWide", 1.0f, {100, 200, 300, 200}, 1.47f, 0.0f, 5.0f, {106.675f, 205, 286.65f, 195}},
        // 300 x 200 is taller than 2: shortened from below, its top and left edge kept.
        LayoutCase{"TooTall", 1.0f, {100, 200, 300, 200}, 2.0f, 0.0f, 0.0f, {100, 250, 300, 150}},
        // Two pixels a unit: the 150-pixel banner takes 75 units off the bottom.
        LayoutCase{"ScaledAboveBanner", 2.0f, {50, 100, 150, 100}, 0.0f, 150.0f, 0.0f, {100, 350, 300, 50}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdkFixture, AdvertBoxOffACanvasIsRefused) {
    auto* container = engine::GameObject::Create("Loose")->AddComponent<AdContainer>();
    // Filled with other values first, so a width of 0 shows that the refused call reset it and did
    // not just leave it alone.
    Rect adRect{1, 2, 3, 4};
    EXPECT_FALSE(AdLayoutHelper::Layout(*container, 1.47f, 0.0f, 5.0f, adRect));
    EXPECT_EQ(adRect.width, 0.0f);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "not on a canvas"));
}

// The menus' advert buttons on the front and the desktop host.
class AdvertButtons : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        MakeFront();
    }
    // A button object with the component; started on the next frame.
    template <typename T>
    T* MakeButton(const char* name) {
        // The button field is set anew on each call, so it refers to the object made last.
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
        button = object->AddComponent<engine::Button>();
        return object->AddComponent<T>();
    }
    std::vector<std::string> CallsTo(const char* method) {
        std::vector<std::string> lines;
        for (const std::string& line : Calls())
            if (line.rfind(method, 0) == 0) lines.push_back(line);
        return lines;
    }

    engine::Button* button = nullptr;
};

TEST_F(AdvertButtons, MoreGamesButtonIsThereOnlyWithAPageAndItsBadgeFollowsTheOpensLeft) {
    Answer("canShowMoreGame", false);
    MakeButton<MoreGame>("NoPage");
    StepFrames(1);
    EXPECT_FALSE(engine::GameObject::Find("NoPage"));

    Answer("canShowMoreGame", true);
    engine::GameObject::Create("Counter")->AddComponent<MoreGameHelper>();
    auto* moreGame = MakeButton<MoreGame>("MoreGame");
    moreGame->m_oneImg = engine::GameObject::Create<engine::RectTransform>("Badge", moreGame->transform())
                             ->AddComponent<engine::Image>();
    StepFrames(1);
    EXPECT_TRUE(moreGame->gameObject()->activeSelf());
    EXPECT_TRUE(moreGame->m_oneImg->gameObject()->activeSelf());  // a first launch has one open

    host->ClearCalls();
    // The first click uses up the one open and takes the badge away; the second finds 0 and must
    // leave it there, not at -1.
    button->onClick().Raise();
    EXPECT_FALSE(moreGame->m_oneImg->gameObject()->activeSelf());
    EXPECT_EQ(MoreGameHelper::Instance()->GetMoreGameCount(), 0);
    button->onClick().Raise();  // no open left: the page still opens
    EXPECT_EQ(CallsTo("showMoreGameScene"),
              (std::vector<std::string>{"showMoreGameScene()", "showMoreGameScene()"}));
    EXPECT_EQ(MoreGameHelper::Instance()->GetMoreGameCount(), 0);
}

TEST_F(AdvertButtons, OfferButtonFollowsTheLayerEveryTwoSecondsAndACompletedOfferPaysItsCoins) {
    Answer("hasOffer", false);
    auto* offer = MakeButton<OfferAds>("Offer");
    offer->m_button = button;
    StepFrames(1);
    EXPECT_FALSE(button->enabled());

    Answer("hasOffer", true);
    // At 60 frames a second, 119 frames fall one short of two seconds, and the single frame after
    // them completes the 120.
    StepFrames(119);
    EXPECT_FALSE(button->enabled());  // not asked again before two seconds
    StepFrames(1);
    EXPECT_TRUE(button->enabled());

    Bubble::Player* player = Bubble::Player::Instance();
    // Read beforehand, so the check is on the 100 coins gained, whatever the player already had.
    const int coins = player->m_inventory.GetItemCount(Bubble::GameItem::Type::Coin);
    host->ClearCalls();
    button->onClick().Raise();
    EXPECT_EQ(CallsTo("showOffer"), std::vector<std::string>{"showOffer(0)"});
    StepFrames(70);  // the desktop host pays an offer 100 coins after a second
    EXPECT_EQ(player->m_inventory.GetItemCount(Bubble::GameItem::Type::Coin), coins + 100);
}

}  // namespace
}  // namespace KelvoGame::SdkSupportNS
