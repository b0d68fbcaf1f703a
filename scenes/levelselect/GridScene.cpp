/*
 * Builds the objects of the paged level select in code and connects them to the components that
 * run them. BuildLevelGrid registers the page and mark builders as templates, sets up the
 * background and the canvas, and has BuildPager and BuildMarks fill the panel. The page template
 * comes from BuildPage, which calls BuildLevelButton for each cell. Last, the grid screen is added
 * to the controller's object and given pointers to the parts it drives. The templates have to be
 * registered before anything is instantiated by name.
 */
#include "scenes/levelselect/LevelSelectScreens.h"

#include <string>

#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/popups/CoinBarAndSlider.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/gameui/UISliderBarCtrl.h"
#include "ui/levelselect/LevelGame.h"
#include "ui/levelselect/LevelGridUIManager.h"
#include "ui/levelselect/LevelItemViewCtrl.h"
#include "ui/levelselect/UILevelItem.h"
#include "ui/levelselect/UILevelItemPage.h"
#include "ui/levelselect/UILevelItemStarCtrl.h"
#include "ui/scroll/HorizontalPageLayoutGroup.h"
#include "ui/scroll/PageScrollRect.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using namespace LevelSelect;

constexpr const char* kPageTemplate = "LevelGridPage";
constexpr const char* kMarkTemplate = "LevelGridMark";
constexpr int kUiLayer = 5;  // the UI camera draws the background picture
constexpr int kBackgroundSortingOrder = -100;
// The sizes depend on each other. Four cells across take 4 * 130 + 3 * 12 = 556 of the pager's
// 600, and five down take 5 * 140 + 4 * 12 = 748 of its 800. Larger cells or gaps need a larger
// pager, or the mask cuts them off.
constexpr Vector2 kPanelSize{640.0f, 940.0f};
constexpr Vector2 kPagerSize{600.0f, 800.0f};
constexpr Vector2 kCellSize{130.0f, 140.0f};
constexpr Vector2 kCellSpacing{12.0f, 12.0f};
constexpr Vector2 kStarSize{36.0f, 36.0f};
constexpr Vector2 kMarkSize{30.0f, 30.0f};
constexpr Vector2 kRoundSize{110.0f, 110.0f};
constexpr int kNumberSize = 44;

RectTransform* Rect(GameObject* object) {
    // The cast is unchecked, so it holds only for objects created with a RectTransform, as Placed
    // and both templates do.
    return static_cast<RectTransform*>(object->transform());
}

GameObject* Placed(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    Rect(object)->SetSizeDelta(size);
    Rect(object)->SetAnchoredPosition(centre);
    return object;
}

// One level button: the open face or the locked one (the picture bears the lock), the number, three
// stars below.
void BuildLevelButton(engine::Transform* grid, int i) {
    // The grid layout positions its direct children, so the zero position is only a start. The
    // face, number and stars hang under Root one level down, where the layout does not touch them.
    GameObject* cell = Placed(grid, "Cell " + std::to_string(i), {0.0f, 0.0f}, kCellSize);
    auto* item = cell->AddComponent<UILevelItem>();
    GameObject* root = Placed(cell->transform(), "Root", {0.0f, 0.0f}, kCellSize);
    item->m_rootRectTr = Rect(root);
    engine::Image* open = Popups::AddPicture(root->transform(), "Open", "Sprites/UI/level_button_normal",
                                             {0.0f, 10.0f}, {120.0f, 120.0f});
    // Both faces accept touches, as the button sits on their parent Root, which has no graphic of
    // its own.
    open->SetRaycastTarget(true);
    item->m_unlockObject = open->gameObject();
    engine::Image* locked = Popups::AddPicture(root->transform(), "Locked", "Sprites/UI/level_button_locked",
                                               {0.0f, 10.0f}, {120.0f, 120.0f});
    locked->SetRaycastTarget(true);
    item->m_lockObject = locked->gameObject();
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(open);
    item->m_button = button;
    item->m_levelName = Popups::AddLabel(root->transform(), "Number", "", kNumberSize, {0.0f, 16.0f},
                                         {110.0f, 60.0f}, engine::Color::white());
    item->m_levelName->SetFontStyle(engine::Text::FontStyle::Bold);
    auto* stars = root->AddComponent<UILevelItemStarCtrl>();
    stars->m_starOnSprite = engine::ImageResources::LoadSprite("Sprites/UI/star_on");
    stars->m_starOffSprite = engine::ImageResources::LoadSprite("Sprites/UI/star_off");
    // The stars stand side by side at x = -36, 0 and 36, a star's width apart, and all start with
    // the unlit picture.
    for (int k = 0; k < 3; ++k)
        stars->m_images[k] =
            Popups::AddPicture(root->transform(), "Star " + std::to_string(k), "Sprites/UI/star_off",
                               {(static_cast<float>(k) - 1.0f) * kStarSize.x, -52.0f}, kStarSize);
    item->m_starCtrl = stars;
}

void BuildPage(GameObject& root) {
    // The template system creates this root, not Placed, so its size is set here.
    Rect(&root)->SetSizeDelta(kPagerSize);
    root.AddComponent<PageViewItem>();
    auto* page = root.AddComponent<UILevelItemPage>();
    GameObject* grid = Placed(root.transform(), "Grid", {0.0f, 0.0f}, kPagerSize);
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize(kCellSize);
    layout->SetSpacing(kCellSpacing);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    page->m_groupLayout = layout;
    // The cell count follows the page component's own rows and columns, which is why the component
    // is added first. With 5 and 4 the cells run from 0 to 19.
    for (int i = 0; i < page->m_rowCount * page->m_columnCount; ++i)
        BuildLevelButton(grid->transform(), i);
}

PageScrollRect* BuildPager(engine::Transform* panel) {
    // Centred at 40 and 800 high, the pager covers 440 down to -360 in the panel, which leaves the
    // strip below it for the marks.
    GameObject* view = Placed(panel, "Pages", {0.0f, 40.0f}, kPagerSize);
    auto* face = view->AddComponent<engine::Image>();
    face->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/white"));
    // Alpha 0 hides the picture, yet it remains a graphic over the whole view, so a drag can also
    // begin in the gaps between buttons.
    face->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content =
        Placed(view->transform(), "Content", {-kPagerSize.x / 2.0f, kPagerSize.y / 2.0f}, {100.0f, 100.0f});
    // The pivot moves to the top left corner, which the position above puts at (-300, 400), the
    // view's own top left. The content therefore widens to the right as pages are added, and the
    // first page stays in view.
    Rect(content)->SetPivot({0.0f, 1.0f});
    content->AddComponent<HorizontalPageLayoutGroup>();
    auto* pager = view->AddComponent<PageScrollRect>();
    pager->SetContent(Rect(content));
    // Pages lie in a row, so only sideways drags scroll.
    pager->SetVertical(false);
    pager->SetMovementType(CustomScrollRect::MovementType::Elastic);
    return pager;
}

void BuildMark(GameObject& mark) {
    Rect(&mark)->SetSizeDelta(kMarkSize);
    engine::Image* off =
        Popups::AddPicture(mark.transform(), "Off", "Sprites/UI/badge", {0.0f, 0.0f}, kMarkSize);
    engine::Image* on =
        Popups::AddPicture(mark.transform(), "On", "Sprites/UI/star_on", {0.0f, 0.0f}, kMarkSize);
    auto* toggle = mark.AddComponent<engine::Toggle>();
    // The badge is always drawn, and the star on top of it shows only while the toggle is on.
    // Without a transition the star switches at once and does not fade.
    toggle->SetTargetGraphic(off);
    toggle->SetGraphic(on);
    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
}

RectTransform* BuildMarks(engine::Transform* panel) {
    // The row's centre is at -470 + 50 = -420 and it is 40 high, so it spans -440 to -400, between
    // the pager's lower end at -360 and the panel's edge at -470.
    GameObject* marks = Placed(panel, "Marks", {0.0f, -kPanelSize.y / 2.0f + 50.0f}, {400.0f, 40.0f});
    auto* row = marks->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(14.0f);
    // Without forced expansion the marks stay together in the middle and are not spread over the
    // 400 width: three of them take 3 * 30 + 2 * 14 = 118.
    row->SetChildForceExpandWidth(false);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    engine::Object::Instantiate(kMarkTemplate, marks->transform());
    return Rect(marks);
}

}  // namespace

void BuildLevelGrid(engine::Transform* root, LevelGame* game) {
    // BuildMarks and the page template below instantiate by these names, so both registrations
    // come first.
    engine::World::Current().templates().Register<RectTransform>(kPageTemplate, BuildPage);
    engine::World::Current().templates().Register<RectTransform>(kMarkTemplate, BuildMark);
    GameObject* background = GameObject::Create("Background", root);
    background->SetLayer(kUiLayer);
    // No sprite is set here; the renderer is passed to the grid screen, which holds it as its
    // background.
    auto* picture = background->AddComponent<engine::SpriteRenderer>();
    picture->sortingOrder = kBackgroundSortingOrder;

    GameObject* canvas = Popups::BuildPopupCanvas("LevelCanvas", root, Popups::kScreenSortingOrder);
    GameObject* panel = Placed(canvas->transform(), "LevelPanel", {0.0f, -40.0f}, kPanelSize);
    panel->AddComponent<engine::CanvasGroup>();
    Popups::AddPicture(panel->transform(), "Board", "Sprites/UI/panel", {0.0f, 0.0f}, kPanelSize)
        ->SetPreserveAspect(false);
    auto* view = panel->AddComponent<LevelItemViewCtrl>();
    view->m_pageScroll = BuildPager(panel->transform());
    view->m_paginationRectTr = BuildMarks(panel->transform());
    GameObject* holder = GameObject::Create<RectTransform>("PageTemplate", canvas->transform());
    // The holder is switched off before the page is created under it, so the template page is
    // never active in the scene and serves only to be copied.
    holder->SetActive(false);
    view->m_levelPageTemplate =
        engine::Object::Instantiate(kPageTemplate, holder->transform())->GetComponent<UILevelItemPage>();

    // Siblings created later are drawn on top, so the back button, the coin bar and the slider lie
    // over the panel.
    engine::Button* back = Popups::AddPlainButton(
        canvas->transform(), "Back", "Sprites/UI/button_round_orange", "", {-265.0f, -565.0f}, kRoundSize);
    Popups::AddPicture(back->transform(), "Icon", "Sprites/UI/Icons/home", {0.0f, 0.0f}, kRoundSize * 0.6f);
    Popups::BuildTopBar(canvas->transform());
    GameUI::UISliderBarCtrl* slider = Popups::BuildSideSlider(canvas->transform());

    // The component is added first and its pointers are filled in after, so nothing it does on
    // being added may rely on them.
    auto* screen = game->gameObject()->AddComponent<LevelGridUIManager>();
    screen->m_UICanvas = canvas->GetComponent<engine::Canvas>();
    screen->m_backgroundSpriteRenderer = picture;
    screen->m_levelItemViewCtrl = view;
    screen->m_buttonBack = back;
    screen->m_sliderBarCtrl = slider;
}

}  // namespace KelvoGame::Bubble
