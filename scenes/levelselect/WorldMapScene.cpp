/*
 * Builds the scrolling world map in code: the scroller with the map under it, the tiles, episodes,
 * clouds and marker on the map, and a canvas over it all. Positions are computed from the
 * constants at the top, so tiles, level anchors, trigger bands and clouds move together when one
 * of them changes. Tiles, episodes and clouds each carry a range trigger made by AddBandTrigger
 * for their stretch of the map. BuildWorldMap creates the map and its managers before the parts
 * that are attached to them, and finally adds the world-map screen to the controller's object and
 * connects it to the canvas.
 */
#include "scenes/levelselect/LevelSelectScreens.h"

#include <cmath>
#include <string>

#include "core/ObjectEnabler.h"
#include "core/RangeTriggerClient.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "scenes/popups/CoinBarAndSlider.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/gameui/UISliderBarCtrl.h"
#include "ui/levelselect/DynamicMapBackground.h"
#include "ui/levelselect/LevelGame.h"
#include "ui/levelselect/LevelWorldUIManager.h"
#include "ui/levelselect/MapCharacter.h"
#include "ui/levelselect/MapEpisode.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/MapTriggerManager.h"
#include "ui/levelselect/TBCCloud.h"
#include "ui/levelselect/UIMapCharacter.h"
#include "ui/levelselect/UIMapLevelItem.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapManager.h"
#include "ui/map/MapRenderer.h"
#include "ui/map/MapScroller.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace LevelSelect;

// The map is the generated picture: 8 tiles of 512 pixels, 100 pixels a unit, the road winding up it.
constexpr int kTileCount = 8;
// 512 pixels at 100 a unit. Eight tiles make the map 40.96 units high.
constexpr float kTileSize = 5.12f;
constexpr float kMapWidthInPixel = 512.0f;
constexpr float kMapHeight = kTileSize * kTileCount;
constexpr float kPullAllowance = 0.8f;  // how far either end may be pulled past
// A tile is read when within a tile of the screen and dropped once two tiles away.
constexpr float kTileMargin = kTileSize;
// The levels stand on the road, the first a little above the map's bottom; the last stretch of the
// map is left to the clouds.
constexpr float kFirstLevelY = 1.3f;
// Level 40 stands at 1.3 + 39 * 0.92 = 37.18 and the clouds begin at 1.3 + 40 * 0.92 + 0.6 = 38.7,
// which leaves 2.26 units to the top of the map. More levels or wider spacing need more tiles, or
// the road runs off the picture.
constexpr float kLevelSpacing = 0.92f;
constexpr int kMapLevelCount = 40;
// The level count has to be a multiple of this, because BuildEpisodes fills every episode
// completely: 45 levels would create five episodes and 50 anchors.
constexpr int kLevelsPerEpisode = 10;
constexpr float kCloudBandY = kFirstLevelY + kLevelSpacing * kMapLevelCount + 0.6f;

// Higher orders are drawn in front: tiles, icons, marker, clouds. An icon uses three orders, -30
// for the picture, -29 for the number and -28 for the stars, so the marker at -25 still covers it
// all.
constexpr int kTileSortingOrder = -50;
constexpr int kCloudSortingOrder = -20;
constexpr int kIconSortingOrder = -30;
constexpr int kMarkerSortingOrder = -25;
constexpr float kIconScale = 0.62f;   // the 128-pixel button, about 0.8 units across
constexpr float kIconRadius = 0.42f;  // the tap area
constexpr float kStarSize = 0.36f;    // units across a star
constexpr float kStarsAbove = 0.46f;  // the stars' row over the icon's centre
constexpr float kMarkerAbove = 0.7f;  // the marker stands over the icon it is on
constexpr float kMarkerScale = 0.55f;
constexpr float kLabelSize = 0.25f;

constexpr const char* kIconTemplate = "MapLevelIcon";

// The road's middle at map height y, as the map picture draws it (pixels from the map's bottom).
float RoadX(float y) {
    // The two sine waves must match the painted road, or the icons stand beside it. At y = 1.3, px
    // is 130 and the waves give about 61 and 39 pixels, so the result is about 1.0 to the right of
    // the map's middle. They add up to at most 190 pixels, which keeps the road within the half
    // width of 256.
    const double px = static_cast<double>(y) * 100.0;
    const double x = kMapWidthInPixel / 2.0 + 150.0 * std::sin(px / 310.0) + 40.0 * std::sin(px / 97.0);
    return static_cast<float>((x - kMapWidthInPixel / 2.0) / 100.0);
}

engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const char* path,
                                  Vector3 at, float scale, int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite(path));
    renderer->sortingOrder = order;
    return renderer;
}

// A range trigger over a band of the map, in the map's coordinates (origin at its bottom-left).
RangeTrigger::RangeTriggerClient* AddBandTrigger(GameObject* object, float bottom, float top, float margin) {
    auto* trigger = object->AddComponent<RangeTrigger::RangeTriggerClient>();
    // The trigger's x starts at the map's left edge, so the middle is 512 / 200 = 2.56, whereas
    // objects under the map are placed with x = 0 in the middle.
    const Vector3 centre{kMapWidthInPixel / 200.0f, (bottom + top) / 2.0f, 0.0f};
    trigger->m_visibleRangeBounds = engine::Bounds(centre, {kTileSize, top - bottom, 0.0f});
    // The outer bounds reach one margin further on every side. For the lowest tile the inner band
    // is 0 to 5.12 and the outer one -5.12 to 10.24. The gap between them keeps a band near the
    // screen's edge from switching on and off with small scrolls.
    trigger->m_invisibleRangeBounds =
        engine::Bounds(centre, {kTileSize + 2 * margin, top - bottom + 2 * margin, 0.0f});
    return trigger;
}

void BuildIcon(GameObject& root) {
    auto* icon = root.AddComponent<UIMapLevelItem>();
    icon->m_spriteUnlock = engine::ImageResources::LoadSprite("Sprites/UI/level_button_normal");
    icon->m_spriteLocked = engine::ImageResources::LoadSprite("Sprites/UI/level_button_locked");
    icon->m_spriteRenderer = AddSprite(root.transform(), "Picture", "Sprites/UI/level_button_normal",
                                       Vector3::zero(), kIconScale, kIconSortingOrder);
    // The collider sits on the unscaled root, while kIconScale applies only to the picture below
    // it. Its 0.84 across is therefore in map units, slightly more than the picture's 0.8.
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kIconRadius);
    collider->SetIsTrigger(true);
    icon->m_collider = collider;
    GameObject* label = GameObject::Create("Number", root.transform());
    label->transform()->SetLocalPosition({0.0f, 0.02f, 0.0f});
    auto* number = label->AddComponent<engine::TextMesh>();
    number->characterSize = kLabelSize;
    number->anchor = engine::TextAnchor::MiddleCenter;
    number->alignment = engine::TextAlignment::Center;
    number->sortingOrder = kIconSortingOrder + 1;
    icon->m_levelNameRenderer = number;
    GameObject* stars = GameObject::Create("Stars", root.transform());
    stars->transform()->SetLocalPosition({0.0f, kStarsAbove, 0.0f});
    icon->m_starContainer = stars;
    // Stars as small as the icon's row needs at a scale of 1: the layout poses them at 0.9 to 1.
    std::shared_ptr<engine::Sprite> base = engine::ImageResources::LoadSprite("Sprites/UI/star_on");
    // The size is put into the sprite's pixels per unit and not into a scale, which the layout
    // would overwrite. A picture 128 pixels wide gets 128 / 0.36, about 356 pixels a unit, and so
    // is 0.36 wide. If the picture fails to load, the star renderers still exist but have no
    // sprite.
    std::shared_ptr<engine::Sprite> small =
        base ? engine::Sprite::Create(base->texture(), base->rect(), {0.5f, 0.5f},
                                      base->rect().width / kStarSize)
             : nullptr;
    // The three stars share one sprite and are left at the row's origin, since placing them is up
    // to the layout.
    const auto star = [&](const char* name) {
        GameObject* object = GameObject::Create(name, stars->transform());
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(small);
        renderer->sortingOrder = kIconSortingOrder + 2;
        return renderer;
    };
    icon->m_starRendererLeft = star("Left");
    icon->m_starRendererMiddle = star("Middle");
    icon->m_starRendererRight = star("Right");
    // The whole row is hidden through its container, so one switch shows or hides all three stars.
    stars->SetActive(false);
}

void BuildTiles(MapContent* map) {
    for (int i = 0; i < kTileCount; ++i) {
        // The position is the tile's middle: tile 0 at 2.56, tile 7 at 38.4. Half a tile either
        // way makes the bands meet without gaps from 0 to 40.96.
        const float y = kTileSize * (static_cast<float>(i) + 0.5f);
        GameObject* tile = GameObject::Create("Tile " + std::to_string(i), map->transform());
        tile->transform()->SetLocalPosition({0.0f, y, 0.0f});
        auto* renderer = tile->AddComponent<MapRenderer>();
        // Only the path is stored and the renderer gets no sprite here, so building the map loads
        // none of the large pictures. The number in the file name counts from the bottom tile.
        renderer->m_filePath = "LevelScene/MapBackground/map_" + std::to_string(i);
        auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = kTileSortingOrder;
        renderer->m_spriteRenderer = sprite;
        AddBandTrigger(tile, y - kTileSize / 2.0f, y + kTileSize / 2.0f, kTileMargin);
        // Added last, when the renderer and the trigger are already on the same object.
        tile->AddComponent<DynamicMapBackground>();
    }
}

void BuildEpisodes(MapContent* map, MapEpisodeManager* manager) {
    for (int e = 0; e * kLevelsPerEpisode < kMapLevelCount; ++e) {
        GameObject* object = GameObject::Create("Episode " + std::to_string(e + 1), map->transform());
        // The band starts 0.6 below the episode's first level. Episode 1 covers 0.7 to 9.9 with
        // its levels from 1.3 to 9.58, and episode 2 goes on from 9.9 with level 11 at 10.5, so
        // each level falls in exactly one band.
        const float bottom = kFirstLevelY + kLevelSpacing * static_cast<float>(e * kLevelsPerEpisode) - 0.6f;
        const float top = bottom + kLevelSpacing * kLevelsPerEpisode;
        AddBandTrigger(object, bottom, top, kTileSize);
        auto* episode = object->AddComponent<MapEpisode>();
        episode->m_episodeName = e + 1;
        // These bounds are centred on x = 0 like the anchors, unlike the trigger's, which count
        // from the left edge.
        episode->m_bounds =
            engine::Bounds({0.0f, (bottom + top) / 2.0f, 0.0f}, {kTileSize, top - bottom, 0.0f});
        for (int i = 0; i < kLevelsPerEpisode; ++i) {
            // Levels are numbered from 1 across all episodes: e = 2 and i = 4 give level 25, at
            // 1.3 + 24 * 0.92 = 23.38. The episode object stays at the map's origin, so an
            // anchor's local position is also its place on the map.
            const int level = e * kLevelsPerEpisode + i + 1;
            const float y = kFirstLevelY + kLevelSpacing * static_cast<float>(level - 1);
            GameObject* anchor = GameObject::Create("Level " + std::to_string(level), object->transform());
            anchor->transform()->SetLocalPosition({RoadX(y), y, 0.0f});
            auto* item = anchor->AddComponent<MapLevelItem>();
            item->m_levelName = level;
            episode->m_levelItems.emplace_back(item);
        }
        // Episodes are added from the bottom up, so the one named n is at index n - 1; the levels
        // within an episode are in order too.
        manager->m_mapEpisodes.emplace_back(episode);
    }
}

void BuildClouds(MapContent* map) {
    GameObject* object = GameObject::Create("Clouds", map->transform());
    auto* clouds = object->AddComponent<TBCCloud>();
    // The trigger covers 37.7 up to the map's top at 40.96, beginning just above the last level at
    // 37.18.
    clouds->m_trigger = AddBandTrigger(object, kCloudBandY - 1.0f, kMapHeight, kTileSize);
    // The pictures hang under a child of their own, so they can be switched off while the object
    // with the trigger stays active.
    GameObject* bank = GameObject::Create("Bank", object->transform());
    for (int i = 0; i < 2; ++i)
        AddSprite(bank->transform(), "Cloud " + std::to_string(i), "LevelScene/MapBackground/tbc_cloud",
                  {i == 0 ? -0.6f : 0.8f, kCloudBandY + static_cast<float>(i) * 0.9f, 0.0f}, 1.0f,
                  kCloudSortingOrder);
    clouds->m_cloudObject = bank;
}

MapCharacter* BuildMarker(MapContent* map, engine::Transform* root) {
    // The visible part belongs to the map and scrolls with it, while the MapCharacter that
    // controls it sits under the root and stays active when the view is hidden. The picture's
    // offset of 0.7 is inside the view, so the view itself can be put exactly on an icon.
    GameObject* view = GameObject::Create("Marker", map->transform());
    auto* ui = view->AddComponent<UIMapCharacter>();
    ui->m_renderer = AddSprite(view->transform(), "Picture", "Sprites/Characters/chick",
                               {0.0f, kMarkerAbove, -2.0f}, kMarkerScale, kMarkerSortingOrder);
    view->SetActive(false);
    auto* marker = GameObject::Create("MapCharacter", root)->AddComponent<MapCharacter>();
    marker->m_uiCharacter = ui;
    return marker;
}

}  // namespace

void BuildWorldMap(engine::Transform* root, LevelGame* game) {
    // The icon template further down is instantiated by this name, so it must be registered first.
    engine::World::Current().templates().Register(kIconTemplate, BuildIcon);
    engine::Camera* camera = engine::Camera::main();
    const Vector3 eye = camera ? camera->transform()->position() : Vector3::zero();

    GameObject* scrollerObject = GameObject::Create("MapScroller", root);
    // The scroller starts where the camera looks, but at depth 0, so the map lies in the world
    // plane and not at the camera's own depth. Without a camera it starts at the origin.
    scrollerObject->transform()->SetPosition({eye.x, eye.y, 0.0f});
    auto* map = GameObject::Create("Map", scrollerObject->transform())->AddComponent<MapContent>();
    map->m_mapWidthInPixel = kMapWidthInPixel;
    map->m_mapHeight = kMapHeight;
    // Both ends allow the same overpull of 0.8 units.
    map->m_bottomOffset = kPullAllowance;
    map->m_topOffset = kPullAllowance;
    auto* scroller = scrollerObject->AddComponent<MapScroller>();
    scroller->m_mapContent = map;
    auto* mapManager = GameObject::Create("MapManager", root)->AddComponent<MapManager>();
    mapManager->m_mapContent = map;
    mapManager->m_worldCamera = camera;
    mapManager->m_mapScroller = scroller;
    GameObject::Create("MapTriggers", root)->AddComponent<MapTriggerManager>()->m_mapScroller = scroller;

    // The parts are created as children of the map, so the map has to exist by now.
    BuildTiles(map);
    auto* episodes = GameObject::Create("MapEpisodeManager", root)->AddComponent<MapEpisodeManager>();
    BuildEpisodes(map, episodes);
    BuildClouds(map);
    GameObject* holder = GameObject::Create("IconTemplate", root);
    // Switching the holder off first keeps the icon template from ever being active; it is there
    // only to be copied.
    holder->SetActive(false);
    episodes->m_levelIconTemplate =
        engine::Object::Instantiate(kIconTemplate, holder->transform())->GetComponent<UIMapLevelItem>();
    BuildMarker(map, root);

    GameObject* canvas = Popups::BuildPopupCanvas("LevelCanvas", root, Popups::kScreenSortingOrder);
    Popups::BuildTopBar(canvas->transform());
    GameUI::UISliderBarCtrl* slider = Popups::BuildSideSlider(canvas->transform());
    // Created after the bar and the slider, the cover lies over both of them. It is fully
    // transparent and starts inactive, so the canvas takes input until the cover is switched on.
    GameObject* blocker = Popups::AddFullScreen(canvas->transform(), "InputBlocker");
    auto* cover = blocker->AddComponent<engine::Image>();
    cover->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/white"));
    cover->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    blocker->SetActive(false);

    // The screen joins the controller's object once all its parts exist, and its pointers are set
    // only after it has been added.
    auto* screen = game->gameObject()->AddComponent<LevelWorldUIManager>();
    screen->m_uiRootTr = canvas->transform();
    screen->m_canvasLockObject = blocker;
    screen->m_inputEnabler = canvas->AddComponent<ObjectEnabler>();
    screen->m_sliderBarCtrl = slider;
}

}  // namespace KelvoGame::Bubble
