/*
 * Lays out the play screen's heads-up display on a canvas that already exists, and hangs a shot
 * counter on the turret. Small builders each make one widget and wire its component's fields;
 * BuildPlayHud gathers the widgets in the top bar and hands the bar to the screen manager. The
 * canvas, the manager and the shooter are looked up through the root and the scene, so they have
 * to be built earlier. The layer pass must follow the canvas widgets, since it reaches just what
 * hangs under the canvas at that moment. The flying star comes last, as a registered template with
 * a pool of its own.
 */
#include "scenes/play/PlayHud.h"

#include "board/GamePlayScene.h"
#include "core/PoolExtensions.h"
#include "engine/render/Animation.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/UIBubbleQueueCount.h"
#include "presentation/UIGameTarget.h"
#include "presentation/UIInGameTopBar.h"
#include "presentation/UIScore.h"
#include "presentation/VfxGetStar.h"
#include "presentation/widget/StarProgressBarMask.h"
#include "presentation/widget/StarProgressBarStar.h"
#include "presentation/widget/UIProgressBar.h"
#include "rules/BubbleShooterManager.h"
#include "scenes/play/PlayClips.h"
#include "scenes/play/PlayTemplates.h"
#include "scenes/popups/PopupFrame.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The HUD canvas is seen through the UI camera, which stands 10 units in front of the world's plane.
constexpr float kHudPlaneDistance = 10.0f;
constexpr int kHudSortingOrder = 10;  // under the popups
constexpr int kUiLayer = 5;           // what the UI camera draws

// The top bar, in canvas units of the 720 x 1280 design screen, hung from the top edge.
constexpr float kBarHeight = 150.0f;
constexpr Vector2 kGoalIcon{80.0f, 80.0f};
constexpr Vector2 kGoalAt{85.0f, -58.0f};  // from the top-left corner
constexpr float kGoalTextDrop = 62.0f;     // the counter under the icon
constexpr Vector2 kScoreAt{0.0f, -42.0f};  // from the top edge's middle
constexpr Vector2 kScoreSize{300.0f, 56.0f};
constexpr Vector2 kStarBarAt{0.0f, -102.0f};
constexpr Vector2 kStarBarSize{340.0f, 34.0f};
constexpr float kStarBarPadding = 6.0f;
constexpr Vector2 kMarkStar{46.0f, 46.0f};
constexpr Vector2 kPauseAt{-72.0f, -72.0f};  // from the top-right corner
constexpr Vector2 kPauseSize{96.0f, 96.0f};
constexpr float kPulseSeconds = 0.25f;
constexpr float kScorePulse = 1.15f;
constexpr float kGoalPulse = 1.3f;
constexpr engine::Color kLight = engine::Color::white();

// The shots left: a number in a badge by the turret's right side, in world units from the shooter.
constexpr engine::Vector3 kQueueCountAt{1.3f, -0.4f, 0.0f};
constexpr float kQueueBadgeScale = 1.3f;
constexpr float kQueueTextSize = 0.18f;
constexpr int kQueueSortingOrder = 5;  // over the turret's base

// The flying star: a 128 px star, shown at 0.1 to 0.5 of its size.
constexpr const char* kStarFlight = "VfxGetStar";
constexpr int kStarFlightSortingOrder = 40;
constexpr int kStarFlightPreload = 3;

// The counter's nudge at every change, played by its widget.
engine::Animation* AddPulse(GameObject& object, float scale) {
    // Automatic play is switched off because the pulse marks a change; left on, the counter would
    // pulse as soon as its object wakes.
    auto* pulse = object.AddComponent<engine::Animation>();
    pulse->playAutomatically = false;
    pulse->SetClip(PulseClip(kPulseSeconds, scale));
    return pulse;
}

// The cast is unchecked, so the component must sit on an object that has a RectTransform. Objects
// made here for the canvas are created with one explicitly; a plain world object such as the shot
// counter must not be passed in.
RectTransform* RectOf(engine::Component* component) {
    return static_cast<RectTransform*>(component->transform());
}

// Anchors the rect at a point of its parent (0..1 each way), keeping its size and place from there.
void AnchorAt(RectTransform* rect, Vector2 anchor, Vector2 at) {
    // With both anchors on one point the rect does not stretch with its parent, and its position
    // counts from that point. Y grows upward, so places below the top edge are negative: anchor
    // (0, 1) with (85, -58) lies 85 right of and 58 below the top-left corner.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(at);
}

// Expects the Canvas component that BuildPlayScreen put on this object and uses it without a null
// check; just the scaler and the raycaster are added here.
void BuildHudCanvas(GameObject& canvasRoot) {
    auto* canvas = canvasRoot.GetComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(kHudPlaneDistance);
    canvas->SetSortingOrder(kHudSortingOrder);
    auto* scaler = canvasRoot.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Popups::kDesignScreen);
    // Half way between matching width and matching height, so neither side alone decides the
    // scale. On a 1080 x 1920 screen both ratios to the 720 x 1280 design are 1.5, and a canvas
    // unit covers 1.5 pixels.
    scaler->SetMatchWidthOrHeight(0.5f);
    // Pointer input reaches the canvas's widgets through the raycaster; without it the pause
    // button would not react to touches.
    canvasRoot.AddComponent<engine::GraphicRaycaster>();
}

// The icon object carries the goal widget, while the counter is its sibling under the bar. The
// pulse sits on the counter's object, so it scales the number and leaves the icon still.
Play::UIGameTarget* BuildGoal(engine::Transform* bar) {
    engine::Image* icon = Popups::AddPicture(bar, "Goal", "Sprites/Goals/goal_collection", {}, kGoalIcon);
    AnchorAt(RectOf(icon), {0.0f, 1.0f}, kGoalAt);
    auto* goal = icon->gameObject()->AddComponent<Play::UIGameTarget>();
    goal->_gameTypeIcon = icon;
    // The icon is created with the collection picture, which therefore doubles as the classic
    // sprite; the other three are loaded here so that the widget has a picture ready for each goal
    // type.
    goal->gameTypeSpriteClassic = icon->sprite();
    goal->gameTypeSpriteSave = engine::ImageResources::LoadSprite("Sprites/Goals/goal_save_animal");
    goal->gameTypeSpriteHit = engine::ImageResources::LoadSprite("Sprites/Goals/goal_destroy_devil");
    goal->gameTypeSpriteWheel = engine::ImageResources::LoadSprite("Sprites/Goals/goal_save_ghost");
    engine::Text* count = Popups::AddLabel(bar, "GoalCount", "", 30, {}, {150.0f, 40.0f}, kLight);
    count->SetFontStyle(engine::Text::FontStyle::Bold);
    // Same corner and same x as the icon, with y = -58 - 62 = -120, which is still inside the
    // bar's height of 150.
    AnchorAt(RectOf(count), {0.0f, 1.0f}, {kGoalAt.x, kGoalAt.y - kGoalTextDrop});
    goal->_text = count;
    goal->_animation = AddPulse(*count->gameObject(), kGoalPulse);
    return goal;
}

Play::UIScore* BuildScore(engine::Transform* bar) {
    engine::Text* text = Popups::AddLabel(bar, "Score", "0", 42, {}, kScoreSize, kLight);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    AnchorAt(RectOf(text), {0.5f, 1.0f}, kScoreAt);
    auto* score = text->gameObject()->AddComponent<Play::UIScore>();
    score->scoreText = text;
    score->_animation = AddPulse(*text->gameObject(), kScorePulse);
    return score;
}

// Makes one star mark from two pictures at the same place. The unlit star is added first and stays
// visible, and the lit one is drawn over it when the toggle is on. The index, 0 to 2, names the
// object and tells the mark which star it stands for.
Widget::StarProgressBarStar* BuildMark(engine::Transform* bar, int index) {
    GameObject* object = GameObject::Create<RectTransform>("Star" + std::to_string(index), bar);
    RectOf(object->transform())->SetSizeDelta({Widget::UIProgressBar::kStarSize, kStarBarSize.y});
    auto* mark = object->AddComponent<Widget::StarProgressBarStar>();
    mark->_index = index;
    // The bar lays the mark out by its left edge, its middle on the bar's top edge; the star stands on
    // the threshold itself, across the bar.
    const Vector2 centre{-Widget::UIProgressBar::kStarSize / 2.0f, -kStarBarSize.y / 2.0f};
    Popups::AddPicture(object->transform(), "Off", "Sprites/UI/star_off", centre, kMarkStar);
    engine::Image* lit =
        Popups::AddPicture(object->transform(), "On", "Sprites/UI/star_on", centre, kMarkStar);
    // The toggle is used as a switch for the lit picture, not as a control: it ignores taps,
    // changes without a fade, and starts off without firing its change callback.
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->SetGraphic(lit);
    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle->SetInteractable(false);
    toggle->SetIsOnWithoutNotify(false);
    mark->imageToggle = toggle;
    mark->_starObject = lit->gameObject();
    return mark;
}

// The trough, the fill and the marks are created in drawing order: the trough on the bar's own
// object, the fill as its first child, and the stars after it so that they stand over the fill.
Widget::UIProgressBar* BuildStarBar(engine::Transform* topBar) {
    GameObject* object = GameObject::Create<RectTransform>("StarBar", topBar);
    RectTransform* rect = RectOf(object->transform());
    rect->SetSizeDelta(kStarBarSize);
    AnchorAt(rect, {0.5f, 1.0f}, kStarBarAt);
    auto* trough = object->AddComponent<engine::Image>();
    trough->SetSprite(Popups::SlicedSprite("Sprites/UI/bar_trough", 20.0f));
    trough->SetType(engine::Image::Type::Sliced);
    // Neither the trough nor the fill is a raycast target, so these pictures do not catch touches
    // meant for what lies behind them.
    trough->SetRaycastTarget(false);
    auto* bar = object->AddComponent<Widget::UIProgressBar>();
    bar->m_backgroundImage = trough;
    // Padding takes whole numbers, hence the cast; 6.0 becomes 6 without loss, but a fractional
    // constant would be cut down.
    const auto pad = static_cast<int>(kStarBarPadding);
    bar->SetPadding({pad, pad, 0, 0});

    GameObject* fill = Popups::AddFullScreen(object->transform(), "Fill");
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/bar_fill_gold"));
    // A filled image shows a share of its picture instead of being resized. It starts at 0, an
    // empty bar, and the mask component holds the image so that progress can be shown through it.
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    fillImage->SetRaycastTarget(false);
    auto* mask = fill->AddComponent<Widget::StarProgressBarMask>();
    mask->_maskImage = fillImage;
    bar->m_mask = mask;
    // The marks go in by rising index, so a mark's place in the list equals its own index.
    for (int index = 0; index < 3; ++index)
        bar->m_starsList.emplace_back(BuildMark(object->transform(), index));
    return bar;
}

engine::Button* BuildPauseButton(engine::Transform* bar) {
    engine::Button* button =
        Popups::AddPlainButton(bar, "Pause", "Sprites/UI/button_round_orange", "", {}, kPauseSize);
    AnchorAt(RectOf(button), {1.0f, 1.0f}, kPauseAt);
    // The icon is a child of the button, so it moves along with it; its side is 96 * 0.55 = 52.8
    // units.
    Popups::AddPicture(button->transform(), "Icon", "Sprites/UI/Icons/pause", {}, kPauseSize * 0.55f);
    return button;
}

// Unlike the rest of the HUD this is made of world objects under the shooter, so it uses sprites
// and a text mesh and is placed in world units. It keeps out of the canvas's layer pass.
UIBubbleQueueCount* BuildQueueCount(engine::Transform* shooter) {
    GameObject* object = GameObject::Create("ShotsLeft", shooter);
    object->transform()->SetLocalPosition(kQueueCountAt);
    auto* badge = GameObject::Create("Badge", object->transform())->AddComponent<engine::SpriteRenderer>();
    badge->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/badge"));
    badge->transform()->SetLocalScale({kQueueBadgeScale, kQueueBadgeScale, 1.0f});
    badge->sortingOrder = kQueueSortingOrder;
    auto* text = GameObject::Create("Count", object->transform())->AddComponent<engine::TextMesh>();
    text->characterSize = kQueueTextSize;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    // One above the badge, 6 over 5, or the badge could cover the number.
    text->sortingOrder = kQueueSortingOrder + 1;
    auto* counter = object->AddComponent<UIBubbleQueueCount>();
    counter->_queueCountText = text;
    // The pulse is on the parent object, so the badge and the number grow together.
    counter->_animation = AddPulse(*object, kGoalPulse);
    // Shown by the shooter once the level starts.
    object->SetActive(false);
    return counter;
}

// Fills the root object of a flying star. The function is registered under a template name, so it
// should set up nothing but the object it is given.
void BuildStarFlight(GameObject& root) {
    root.AddComponent<Play::VfxGetStar>();
    auto* star = root.AddComponent<engine::SpriteRenderer>();
    star->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/star_on"));
    star->sortingOrder = kStarFlightSortingOrder;
}

// Sets the layer on the object itself and then on its whole subtree, depth first. Children added
// later are not covered and need their own call.
void SetLayerBelow(engine::Transform* tr, int layer) {
    tr->gameObject()->SetLayer(layer);
    for (int i = 0; i < tr->childCount(); ++i)
        SetLayerBelow(tr->GetChild(i), layer);
}

}  // namespace

void BuildPlayHud(engine::Transform* root, GamePlayScene& scene) {
    GameObject* canvasRoot = scene.canvasRoot();
    // The search includes inactive objects, because the scene root is still switched off while it
    // is being built. If the canvas or the manager is absent, nothing of the HUD is made.
    auto* screen = root->GetComponentInChildren<Play::GamePlayUIManager>(true);
    if (!canvasRoot || !screen) return;
    BuildHudCanvas(*canvasRoot);

    GameObject* barObject = GameObject::Create<RectTransform>("TopBar", canvasRoot->transform());
    RectTransform* barRect = RectOf(barObject->transform());
    // The anchors span the whole top edge, so a width delta of 0 means exactly as wide as the
    // canvas. The pivot on the top edge makes the 150 units of height hang downward.
    barRect->SetAnchorMin({0.0f, 1.0f});
    barRect->SetAnchorMax({1.0f, 1.0f});
    barRect->SetPivot({0.5f, 1.0f});
    barRect->SetSizeDelta({0.0f, kBarHeight});
    // No backing: the widgets stand over the board's top rows, which stay in view (roof diamonds too).
    auto* topBar = barObject->AddComponent<Play::UIInGameTopBar>();
    topBar->m_UItarget = BuildGoal(barObject->transform());
    topBar->m_labelScore = BuildScore(barObject->transform());
    topBar->m_progressBar = BuildStarBar(barObject->transform());
    topBar->m_pauseButton = BuildPauseButton(barObject->transform());
    // The counter needs the shooter's transform as its parent. Without a shooter the rest of the
    // bar is still built and this field is left as it was.
    if (Play::BubbleShooterManager* shooter = scene._bubbleShooter.get())
        topBar->m_bubbleQueueCount = BuildQueueCount(shooter->transform());
    SetLayerBelow(canvasRoot->transform(), kUiLayer);
    screen->_topBar = topBar;

    // Registration comes before the next line, which asks for the template by this name.
    engine::World::Current().templates().Register(kStarFlight, BuildStarFlight);
    auto* flight = SceneTemplate<Play::VfxGetStar>(kStarFlight, root);
    // Three stars are prepared ahead, one for each mark on the bar.
    PoolExtensions::CreatePool(flight, kStarFlightPreload, 0);
    screen->m_getStarEffectTemplate = flight;
}

}  // namespace KelvoGame::Bubble
