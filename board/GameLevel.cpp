/*
 * Holds the board: its geometry, the list of its bubbles and the loading of a level into it.
 * UpdatePlayArea sizes the hex map, on which the conversions between cells and positions rest.
 * LoadLevelItems then turns the level's records into bubbles over several frames. Bubbles joining
 * or leaving pass through OnLevelAddBubble and OnLevelRemoveBubble, which keep list and tracker in
 * step, raise the events and mark the context dirty, so that the hang search and the scroll become
 * due.
 */
#include "board/GameLevel.h"

#include <memory>

#include "board/BubbleDefinition.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleManager.h"
#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameState.h"
#include "board/GridSpaceDef.h"
#include "board/LevelBubbleRules.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/ListPool.h"
#include "core/event/play/OnPlayAreaChangedEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

namespace {

constexpr int kCellsPerLongRow = 11;
constexpr float kGraphicTemplateSize = 0.78f;  // a bubble graphic's template is this many units across

}  // namespace

void GameLevel::Awake() {
    _gameContext.Init();
    _randomColorManager.Init();
}

// Both events are emptied here, so a subscription made before this runs is lost. The hex map also
// starts afresh and has no proper cell size until UpdatePlayArea is called.
void GameLevel::Start() {
    m_bubbleManager = FindObjectOfType<BubbleManager>();
    m_hexMap = HexMap();
    m_levelData().Reset();
    m_onAddBubbleEvent.Clear();
    m_onRemoveBubbleEvent.Clear();
    _isLevelLoaded = false;
}

// The caller's rectangle is rewritten along with the board's own. For a width of 6.6, a cell is
// 0.6 wide and 0.69 high, the radius is 0.3, the half width 3.3, and the map is shifted by 0.3 -
// 3.3 = -3.0.
void GameLevel::UpdatePlayArea(engine::Rect& area) {
    const float w = area.width / kCellsPerLongRow;
    const float h = 1.15f * w;
    m_hexMap.UpdateDimension({w, h});
    _cellRadius = 0.5f * w;
    _cellRowHeight = m_hexMap.hexHeight();
    const float halfWidth = kCellsPerLongRow * w * 0.5f;
    m_hexMap.TranslateX(0.5f * w - halfWidth);
    const float centreX = area.center().x;
    area = engine::Rect::MinMaxRect(centreX - halfWidth, area.yMin(), centreX + halfWidth, area.yMax());
    // Scales the template to the cell's diameter: with radius 0.3 and m_bubbleCellScale 1 this is
    // 0.6 / 0.78, about 0.77.
    _curBubbleScale = _cellRadius * m_bubbleCellScale * 2.0f / kGraphicTemplateSize;
    _playArea = area;
    // Published last, so that a listener reads the new radius, scale and area.
    CurrentEventManager::Publish(Play::Event::OnPlayAreaChangedEvent{});
}

// The loaded flag is down from the first step until the last windmill is made; the load is spread
// over frames to keep each one short.
engine::Routine GameLevel::LoadLevelItems() {
    _isLevelLoaded = false;
    co_yield engine::Wait::NextFrame;
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // Held by the sequence: a restart may not drop the record while its bubbles are being read.
    const std::shared_ptr<LevelItemFullDefinition> levelDef = settings ? settings->levelDefinition : nullptr;
    if (!levelDef) {
        // An empty board that counts as loaded: whoever waits for the load must not wait for ever.
        engine::Log::Error("LoadLevelItems: no level definition in the play settings");
        _isLevelLoaded = true;
        co_return;
    }
    // Must come before the first record is parsed, because ParseBubbleColor asks the colour
    // manager for mapped colours.
    _randomColorManager.SetupColorFromFromLevel(*levelDef);
    m_roofPoint = {0, levelDef->roofPositionY};
    int count = 0;
    for (BubbleDefinition& bd : levelDef->bubbleList) {
        ParseBubble(bd);
        if (++count == kRecordsPerFrame) {
            count = 0;
            co_yield engine::Wait::NextFrame;
        }
    }
    if (!levelDef->windMillDefinitionList.empty()) ParseWindMill(levelDef->windMillDefinitionList);
    _isLevelLoaded = true;
}

// Decides what is really spawned for a record. Ice, zombie and bomb records become regular bubbles
// with a mapped colour, and the record's own colour is overwritten with None; their attr still
// reaches the spawn through ParseBubble. A random bubble is mapped from the colour in its record,
// and the default case keeps kind and colour as written.
BubbleTypeColor GameLevel::ParseBubbleColor(BubbleDefinition& bd) {
    switch (bd.type) {
        case BubbleType::IceBubble:
        case BubbleType::ZombieBubble:
        case BubbleType::BombBubble:
            bd.color = BubbleColor::None;
            return {BubbleType::RegularBubble, _randomColorManager.GetMappedColor(BubbleColor::None)};
        case BubbleType::RandomBubble:
            return {BubbleType::RegularBubble, _randomColorManager.GetMappedColor(bd.color)};
        case BubbleType::ChameleonBubble:
        case BubbleType::DragonShieldBubble:
            return {bd.type, _randomColorManager.GetMappedColor(BubbleColor::None)};
        default:
            return {bd.type, bd.color};
    }
}

BubbleEntity* GameLevel::ParseBubble(BubbleDefinition& bd) {
    const BubbleTypeColor typeColor = ParseBubbleColor(bd);
    // A tinted bubble is spawned without a colour, whatever colour was worked out above.
    const bool tinted = (bd.attr & BubbleAttrFlagType::Tint) != BubbleAttrFlagType::None;
    const BubbleColor::Color color = tinted ? BubbleColor::None : typeColor.color;
    BubbleEntity* bubble = m_bubbleManager
                               ? m_bubbleManager->SpawnBubbleAtGrid(GameUtil::OffsetPointToHexPoint(bd.pos),
                                                                    typeColor.type, color, bd.attr)
                               : nullptr;
    // Being spawned is not enough: the bubble must also have been attached to its cell.
    if (bubble && bubble->m_isAttachedToGrid) return bubble;
    // A record left unattached would never be shown nor given back: it goes now and the load goes on.
    if (bubble) BubbleEntityExtension::DestroyBubble(*bubble);
    engine::Log::Error("Cannot place bubble ", BubbleType::TypeToName(bd.type), " at (", bd.pos.x, ", ",
                       bd.pos.y, ")");
    return nullptr;
}

void GameLevel::ParseWindMill(const std::vector<LevelItemFullDefinition::WindMillDefinition>& list) {
    if (!m_bubbleManager) return;
    for (const LevelItemFullDefinition::WindMillDefinition& windMill : list) {
        BubbleEntity* head = m_bubbleManager->CreateChainedBubble(
            windMill.brotherList, BubbleType::WindMillBubble, BubbleColor::None);
        // A windmill that can't be made is passed over, and the others are still tried.
        if (!head) continue;
        SetChain(*head, windMill.neighbourChainList);
        if (head->m_gridSpace) engine::Log::Info("windmill head at ", head->m_gridSpace->m_hexPoint());
    }
}

// The points are appended to those the bubble already has, converted from the level's offset
// coordinates to hex ones.
void GameLevel::SetChain(BubbleEntity& bubble, const std::vector<Vector2Int>& points) {
    for (const Vector2Int& point : points)
        bubble.m_chainPoint.push_back(GameUtil::OffsetPointToHexPoint(point));
}

engine::Vector2 GameLevel::CubicToBubblesObjectPosition(HexPoint p) const {
    const engine::Vector3 centre = m_hexMap.GridToWorld(p);
    return {centre.x, centre.y};
}

// Going through the container takes in the board's scroll and rotation. Without a container the
// local position is returned unchanged.
engine::Vector3 GameLevel::CubicToWorldPosition(HexPoint p) const {
    const engine::Vector3 local = m_hexMap.GridToWorld(p);
    const engine::Transform* container = m_gameEnv ? m_gameEnv->bubblesObjectTr() : nullptr;
    return container ? container->TransformPoint(local) : local;
}

// The way back from CubicToWorldPosition: the container's transform is undone before the cell is
// looked up.
HexPoint GameLevel::WorldPositionToCubic(engine::Vector3 world) const {
    const engine::Transform* container = m_gameEnv ? m_gameEnv->bubblesObjectTr() : nullptr;
    const engine::Vector3 local = container ? container->InverseTransformPoint(world) : world;
    return m_hexMap.RawWorldToGrid({local.x, local.y});
}

engine::Vector2 GameLevel::WorldToOffsetPosition(engine::Vector3 world) const {
    const Vector2Int offset = GameUtil::HexPointToOffsetPoint(WorldPositionToCubic(world));
    return {static_cast<float>(offset.x), static_cast<float>(offset.y)};
}

// An empty board answers INVALID_HEIGHT as a float, which callers must test for before they
// calculate with it. The two bottom heights do the same.
float GameLevel::TopHeightWorld() const {
    const int row = m_levelData().m_topRowHeight();
    if (row == LevelData::INVALID_HEIGHT) return static_cast<float>(LevelData::INVALID_HEIGHT);
    return CubicToWorldPosition({0, row}).y;
}

float GameLevel::BottomBubbleHeightLocal() const {
    const int row = m_levelData().m_bottomRowHeight();
    if (row == LevelData::INVALID_HEIGHT) return static_cast<float>(LevelData::INVALID_HEIGHT);
    return CubicToBubblesObjectPosition({0, row}).y;
}

// Adding the container's own offset gives the height in its parent's coordinates: a roof cell at
// 2.0 in a container moved by -1.5 answers 0.5.
float GameLevel::RoofHeightInBubbleObject() const {
    const engine::Transform* container = m_gameEnv ? m_gameEnv->bubblesObjectTr() : nullptr;
    return CubicToBubblesObjectPosition(m_roofPoint).y + (container ? container->localPosition().y : 0.0f);
}

float GameLevel::BottomBubbleHeightWorld() const {
    const int row = m_levelData().m_bottomRowHeight();
    if (row == LevelData::INVALID_HEIGHT) return static_cast<float>(LevelData::INVALID_HEIGHT);
    return CubicToWorldPosition({0, row}).y;
}

// Measured between cell centres: a roof at 4.0 and a lowest row at -1.0 give 5.0. The test for an
// empty board keeps INVALID_HEIGHT out of the subtraction.
float GameLevel::GetLevelHeight() const {
    if (m_levelData().m_height() == 0) return 0.0f;
    return CubicToWorldPosition(m_roofPoint).y - BottomBubbleHeightWorld();
}

// A node that is already in some list is refused, so a bubble can't be counted twice. List and
// tracker are updated before the event, and subscribers therefore see the bubble included.
void GameLevel::OnLevelAddBubble(BubbleEntity& bubble) {
    if (bubble.m_listNode.Owner()) {
        engine::Log::Error("OnLevelAddBubble, error");
        return;
    }
    _bubbleLists.AddLast(bubble.m_listNode);
    if (BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance()) tracker->OnAddBubbleItem(bubble);
    m_onAddBubbleEvent(&bubble);
    _gameContext.SetLevelIsDirty(true);
}

void GameLevel::OnLevelRemoveBubble(BubbleEntity& bubble) {
    // Stricter than the test for adding: the node must be in this very list.
    if (bubble.m_listNode.Owner() != &_bubbleLists) {
        engine::Log::Error("OnLevelRemoveBubble, error");
        return;
    }
    _bubbleLists.Remove(bubble.m_listNode);
    if (BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance())
        tracker->OnRemoveBubbleItem(bubble);
    const GameState* state = CachedComponent<GameState>::Instance();
    // Once the game has a result, the bubble is still unlinked and uncounted, but nobody is told
    // and no new search becomes due.
    if (state && state->m_resultType() != GameResultType::None) return;
    m_onRemoveBubbleEvent(&bubble);
    _gameContext.SetLevelIsDirty(true);
}

// Moves the container so that the pivot cell lies on its parent's origin, the point the board
// turns about. A cell centred at (1.2, 3.0) puts the container at (-1.2, -3.0).
void GameLevel::SetWheelPivot(HexPoint p) {
    m_wheelPivot = p;
    engine::Transform* container = m_gameEnv ? m_gameEnv->bubblesObjectTr() : nullptr;
    const engine::Vector2 centre = CubicToBubblesObjectPosition(p);
    if (container) container->SetLocalPosition({-centre.x, -centre.y, 0.0f});
}

// The angle is in degrees about the z axis.
void GameLevel::SetLevelRotation(float z) {
    engine::Transform* rotation = m_gameEnv ? m_gameEnv->m_rotationObjectTr() : nullptr;
    if (rotation) rotation->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
}

float GameLevel::GetLevelRotation() const {
    const engine::Transform* rotation = m_gameEnv ? m_gameEnv->m_rotationObjectTr() : nullptr;
    return rotation ? rotation->localEulerAngles().z : 0.0f;
}

// Takes the cell under the bubble's centre and doesn't look for another one when it is occupied;
// callers must be ready for INVALID.
HexPoint GameLevel::GetPerfectPositionForNewBubble(const BubbleGraphic& bubble, const BubbleGraphic*) const {
    const HexPoint cell = WorldPositionToCubic(bubble.transform()->position());
    if (LevelData::Instance().GetItem(cell)) {
        engine::Log::Error("there has a bubble in the positin");
        return HexPoint::INVALID;
    }
    return cell;
}

// The flag is up for the whole sweep, from before the first bubble goes until after the last.
void GameLevel::DestroyAllBubbles() {
    _isClearingBoard = true;
    BubbleEntity::Node* node = _bubbleLists.First();
    while (node) {
        // Destroying detaches the bubble, which unlinks its node.
        BubbleEntity::Node* next = node->Next();
        BubbleEntityExtension::DestroyBubble(*node->Value());
        node = next;
    }
    _isClearingBoard = false;
}

// Call it while the bubble is still attached, since its neighbours are found from its place on the
// grid.
void GameLevel::NotifyBubbleNeighborAddOrRemove(BubbleEntity& bubble, bool remove) {
    if (!bubble.m_isAttachedToGrid) {
        engine::Log::Error("bubble is not attach in grid");
        return;
    }
    BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance();
    if (!finder) return;
    List<BubbleEntity*>* neighbours = ListPool<BubbleEntity*>::Get();
    finder->GetNeighborItem(bubble, *neighbours, true, true);
    if (remove) {
        for (BubbleEntity* neighbour : *neighbours) {
            // A neighbour already on its way out is not told.
            if (!neighbour->m_isPendingDestroy)
                BubbleEntityExtension::OnRemoveNeighborBubble(*neighbour, bubble);
        }
    }
    // The list is borrowed from the pool after the early returns, so this one release is enough.
    ListPool<BubbleEntity*>::Release(neighbours);
}

}  // namespace KelvoGame::Bubble
