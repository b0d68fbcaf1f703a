/*
 * Joins bubble records to the board and parts them again. An attach takes cell records from
 * m_gridSpacePool, enters them in the LevelData store, binds a pooled cell object and only then
 * tells the bubble and the level; a detach clears the store first, then tells both, and gives the
 * cell object and the record back last. Spawns, finished shots and windmill chains share
 * AttachBubbleToLevel. OnEnable has to run before any of this, because it fetches the level, the
 * visibility manager and the cell object pool.
 */
#include "board/BubbleManager.h"

#include <algorithm>

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/BubbleUtility.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelBubbleRules.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/GameUtil.h"
#include "core/ListPool.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/pool/PoolSystem.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void BubbleManager::OnEnable() {
    // Enabling again does nothing, so OnGameStart is subscribed once and the references fetched
    // the first time stay in use.
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_gridSpaceUIVisibilityManager = CachedComponent<GridSpaceVisibilityManager>::Instance();
    CurrentEventManager::SubscribePost(this, &BubbleManager::OnGameStart);
    if (m_gridSpaceUITemplate) {
        engine::PoolSystem& pools = engine::PoolSystem::Current();
        m_gridSpaceUITemplatePool = pools.GetPool(m_gridSpaceUITemplate.get());
        if (!m_gridSpaceUITemplatePool)
            m_gridSpaceUITemplatePool = pools.CreatePool(m_gridSpaceUITemplate.get());
    }
}

void BubbleManager::OnDestroy() {
    CurrentEventManager::Unsubscribe(this, &BubbleManager::OnGameStart);
    // The cell records go with this manager; the run-long store must not keep them.
    LevelData::Instance().Reset();
}

void BubbleManager::OnGameStart(const Play::Event::OnGameStartEvent&) {
    _bubbleRemoveID = 0;
}

BubbleEntity* BubbleManager::SpawnBubbleAtGrid(HexPoint point, BubbleType::Type type,
                                               BubbleColor::Color color, BubbleAttrFlagType attr) {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    BubbleEntity* bubble = factory ? factory->CreateBubbleEntity(type, color, attr) : nullptr;
    // The result of the attach is not passed on: a caller that needs the bubble on the board has
    // to check m_isAttachedToGrid, as AttachBubbleAmmoToBoard and CreateChainedBubble do.
    if (bubble) AttachBubbleToLevel(*bubble, point);
    return bubble;
}

BubbleEntity* BubbleManager::SpawnVisibleBubbleAtGrid(HexPoint point, BubbleType::Type type,
                                                      BubbleColor::Color color, BubbleAttrFlagType attr) {
    BubbleEntity* bubble = SpawnBubbleAtGrid(point, type, color, attr);
    if (!bubble) {
        engine::Log::Error("SpawnNewBubbleAt fail");
        return nullptr;
    }
    GridSpaceContainer* cell = bubble->m_gridSpaceUI();
    if (cell && m_gridSpaceUIVisibilityManager)
        m_gridSpaceUIVisibilityManager->UpdateGridSpaceUIVisibility(*cell, true);
    return bubble;
}

GridSpaceDef* BubbleManager::NewCell(HexPoint point) {
    GridSpaceDef* cell = m_gridSpacePool.Get();
    cell->Init();
    cell->SetHexPoint(point);
    return cell;
}

// Only the bodies are taken out of the store here, so the head must not be in it when this is
// called. Neither the head nor its bodies may be used afterwards.
void BubbleManager::RollBack(GridSpaceDef& head) {
    LevelData& store = LevelData::Instance();
    for (GridSpaceDef* body : head.m_groupBody()) {
        store.RemoveItem(body);
        m_gridSpacePool.Release(body);
    }
    // Cleared after the loop that walks the list and before the head is released, so the head does
    // not go back to the pool still linked to records that may be lent out again.
    head.ReleaseGroupBody();
    m_gridSpacePool.Release(&head);
}

bool BubbleManager::AttachBubbleToLevel(BubbleEntity& bubble, HexPoint point) {
    // A second attach would give one bubble two cells in the store, so a bubble that still holds a
    // cell record must be detached first.
    if (bubble.m_gridSpace) {
        engine::Log::Error("AttachBubbleToLevel gridSpace is not null");
        return false;
    }
    const BubbleController* controller = bubble.m_bubbleCtrl.get();
    if (!controller) {
        engine::Log::Error("bubble has no controller");
        return false;
    }
    LevelData& store = LevelData::Instance();
    const BubbleGroupPatternType pattern = controller->m_groupPatternType();
    const BubbleType::Type type = controller->m_bubbleType();
    GridSpaceDef* head = NewCell(point);
    head->m_groupPatternType = pattern;
    if (pattern != BubbleGroupPatternType::None) {
        if (type == BubbleType::WindMillBubble) {
            engine::Log::Error("WindMillBubble not support pattern");
            RollBack(*head);
            return false;
        }
        head->m_groupType = BubbleGroupType::Group_Pattern;
        const std::span<const HexPoint> offsets = BubbleUtility::GetPatternPoint(pattern);
        // Offset 0 is the head's own cell, already made above, so the bodies start at 1: T3 gives
        // two of them and T7 gives six.
        for (std::size_t i = 1; i < offsets.size(); ++i) {
            GridSpaceDef* body = NewCell(point + offsets[i]);
            body->m_groupType = BubbleGroupType::Group_Pattern;
            body->m_groupPatternType = pattern;
            if (!store.AttachItemToGrid(body, body->m_hexPoint())) {
                engine::Log::Error("Error to attach bubble local point");
                // The refused body is not in the head's list yet, so RollBack would not reach it
                // and it is released here. If the second body of a T3 is refused, this frees that
                // one and RollBack takes back the first.
                m_gridSpacePool.Release(body);
                RollBack(*head);
                return false;
            }
            head->AddGroupBody(body);
        }
    } else {
        // A windmill member is attached without bodies; CreateChainedBubble links the members once
        // they are on the board.
        head->m_groupType =
            type == BubbleType::WindMillBubble ? BubbleGroupType::Group_Chain : BubbleGroupType::Single;
    }
    // The head goes in after its bodies, so a failure up to this point leaves only bodies in the
    // store, which is what RollBack removes.
    if (!store.AttachItemToGrid(head, point)) {
        engine::Log::Error("Error to attach bubble");
        RollBack(*head);
        return false;
    }
    engine::TemplatePool* pool = m_gridSpaceUITemplatePool.get();
    engine::GameObject* object = pool ? pool->Spawn(nullptr, true) : nullptr;
    GridSpaceContainer* cell = object ? object->GetComponent<GridSpaceContainer>() : nullptr;
    if (!cell) {
        engine::Log::Error("AttachBubbleToLevel, no cell object");
        if (object) pool->Despawn(object);
        // By now the head is in the store as well, and RollBack does not take it out.
        store.RemoveItem(head);
        RollBack(*head);
        return false;
    }
    // The cell object is initialised, linked to the bubble and the record, and positioned before
    // OnAttachedToBoard and OnLevelAddBubble run, so neither is told of a half-built cell.
    head->m_gridSpaceUI = cell;
    cell->Init(m_gameLevel.get());
    cell->m_bubbleEntity = &bubble;
    cell->SetGridSpace(head);
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    engine::Transform* cellTr = cell->transform();
    cellTr->SetParent(env ? env->bubblesObjectTr() : nullptr, false);
    const engine::Vector2 position = cell->m_visualPosition();
    cellTr->SetLocalPosition({position.x, position.y, 0.0f});
    BubbleEntityExtension::OnAttachedToBoard(bubble, *cell);
    if (m_gameLevel) m_gameLevel->OnLevelAddBubble(bubble);
    return true;
}

BubbleEntity* BubbleManager::AttachBubbleAmmoToBoard(BubbleEntity& shot, HexPoint point) {
    // Checked before spawning, so a taken cell leaves no new bubble to clean up.
    if (LevelData::Instance().GetItem(point)) {
        engine::Log::Error("AttachCollisionBubbleToGrid, grid is not empty");
        return nullptr;
    }
    // The shot itself is not placed: a new bubble copies its type and colour, without attributes,
    // and the calls below hand it the shot to merge.
    BubbleEntity* bubble =
        SpawnVisibleBubbleAtGrid(point, shot.m_bubbleType(), shot.m_bubbleColor, BubbleAttrFlagType::None);
    if (!bubble) return nullptr;
    // The attach was refused and logged; a record left unattached would never be found again.
    if (!bubble->m_isAttachedToGrid) {
        BubbleEntityExtension::DestroyBubble(*bubble);
        return nullptr;
    }
    BubbleEntityExtension::OnSpawnFromAmmoBubble(*bubble, shot);
    BubbleEntityExtension::OnAttachPlayerBubbleStart(*bubble, shot);
    // Raised last, so listeners get the bubble after both steps that take over the shot.
    GameEvent::OnPlayerBubbleAttached(bubble);
    return bubble;
}

bool BubbleManager::DetachBubbleFromBoard(BubbleEntity& bubble) {
    if (!bubble.m_isAttachedToGrid) {
        engine::Log::Error("cannot detach unattached bubble");
        return false;
    }
    if (bubble.m_gridSpace && DetachBubbleFromBoard(*bubble.m_gridSpace)) {
        // Counted here and not in the cell overload, so a direct call to that one leaves the count
        // unchanged.
        ++_bubbleRemoveID;
        return true;
    }
    engine::Log::Error("DetachBubble, fail");
    return false;
}

void BubbleManager::DissolveChain(GridSpaceDef& head) {
    head.ReleaseGroupBody();
    // The head now covers its own row only; bounds over the old ring would keep it shown out of view.
    if (GridSpaceContainer* cell = head.m_gridSpaceUI.get()) cell->UpdateHeightBounds();
}

bool BubbleManager::DetachBubbleFromBoard(GridSpaceDef& cell) {
    LevelData& store = LevelData::Instance();
    // Taking any member off breaks the whole ring: with six members, detaching the third unlinks
    // all six, and the other five stay on the board as separate cells. A member with no links left
    // is its own head without bodies and skips this.
    if (cell.m_groupType == BubbleGroupType::Group_Chain &&
        (!cell.IsGroupHead() || cell.m_groupBodyCount() > 0))
        DissolveChain(*cell.m_groupHead());
    if (cell.m_groupType == BubbleGroupType::Group_Pattern) {
        // A pattern comes off through its head only, since the head holds the cell object and the
        // list of bodies. A body is refused before the store is touched.
        if (!cell.IsGroupHead()) {
            engine::Log::Error("DetachFromGrid bug 0");
            return false;
        }
        // The store lets go of all the bodies before the first one is released, so no slot is left
        // pointing at a record that is back in the pool.
        for (GridSpaceDef* body : cell.m_groupBody()) {
            if (!store.RemoveItem(body)) {
                engine::Log::Error("DetachFromGrid bug");
                return false;
            }
        }
        for (GridSpaceDef* body : cell.m_groupBody())
            m_gridSpacePool.Release(body);
        cell.ReleaseGroupBody();
    }
    if (cell.m_groupBodyCount() > 0) engine::Log::Error("DetachBubbleFromBoard, bug 2");
    if (!store.RemoveItem(&cell)) {
        engine::Log::Error("DetachFromGrid with error");
        return false;
    }
    GridSpaceContainer* container = cell.m_gridSpaceUI.get();
    BubbleEntity* bubble = container ? container->m_bubbleEntity : nullptr;
    if (!bubble) {
        engine::Log::Error("DetachFromGrid with error");
        return false;
    }
    // The level and the bubble are told before the cell object is recycled and the record
    // released, so neither hears of a cell that is already in use again.
    if (m_gameLevel) m_gameLevel->OnLevelRemoveBubble(*bubble);
    BubbleEntityExtension::OnDetachFromBoard(*bubble);
    GridSpaceVisibilityManager* visibility = m_gridSpaceUIVisibilityManager.get();
    // A cell whose row is hidden may not be in the visible list, so the node's owner is checked
    // before it is removed.
    if (visibility && container->m_visibleListNode.Owner() == &visibility->m_visibleGridSpaceUIList())
        visibility->RemoveFromVisibleList(*container);
    // The graphic stays where the cell object was, spring displacement included.
    if (BubbleGraphic* graphic = bubble->m_bubbleGraphic.get()) {
        // Has to happen before the cell object is recycled, because its parent and local position
        // are read here. Under the same parent, the same local position is the same place.
        engine::Transform* graphicTr = graphic->transform();
        graphicTr->SetParent(container->transform()->parent(), false);
        graphicTr->SetLocalPosition(container->transform()->localPosition());
    }
    container->OnRecycle();
    if (engine::TemplatePool* pool = m_gridSpaceUITemplatePool.get()) {
        pool->Despawn(container->gameObject());
    } else {
        Destroy(container->gameObject());
    }
    // Released last, as the cell is read up to here. The caller's reference must not be used
    // afterwards, since the record can be lent out for another cell.
    m_gridSpacePool.Release(&cell);
    return true;
}

bool BubbleManager::CanPlaceChain(std::span<const Vector2Int> offsetPoints) const {
    const LevelData& store = LevelData::Instance();
    for (std::size_t i = 0; i < offsetPoints.size(); ++i) {
        const Vector2Int offset = offsetPoints[i];
        if (!LevelBubbleRules::IsOnBoard(offset)) {
            engine::Log::Error("CreateChainedBubble, invalid cell ", offset);
            return false;
        }
        const auto earlier = offsetPoints.begin() + static_cast<std::ptrdiff_t>(i);
        // Nothing is placed yet, so the store cannot reveal a cell named twice; each offset is
        // also compared with those before it. For (2,3), (3,3), (2,3) the third entry finds the
        // first and the chain is refused.
        if (store.GetItem(offset.x, offset.y) ||
            std::find(offsetPoints.begin(), earlier, offset) != earlier) {
            engine::Log::Error("CreateChainedBubble, cell is not empty ", offset);
            return false;
        }
    }
    return true;
}

BubbleEntity* BubbleManager::CreateChainedBubble(std::span<const Vector2Int> offsetPoints,
                                                 BubbleType::Type type, BubbleColor::Color color) {
    if (type != BubbleType::WindMillBubble) {
        engine::Log::Error("type", BubbleType::TypeToName(type), " is not support");
        return nullptr;
    }
    // Everything that can be checked ahead is checked before the first spawn. Refusing an empty
    // list also guarantees that members has a front after the loop.
    if (offsetPoints.empty() || !CanPlaceChain(offsetPoints)) return nullptr;
    List<BubbleEntity*>* members = ListPool<BubbleEntity*>::Get();
    for (const Vector2Int offset : offsetPoints) {
        BubbleEntity* member =
            SpawnBubbleAtGrid(GameUtil::OffsetPointToHexPoint(offset), type, color, BubbleAttrFlagType::None);
        // Null means no bubble was made. An unattached bubble exists but is not in members, so it
        // is destroyed separately from those already placed.
        if (!member || !member->m_isAttachedToGrid) {
            // Half a windmill would turn a ring that is not there: every member placed goes again.
            if (member) BubbleEntityExtension::DestroyBubble(*member);
            for (BubbleEntity* placed : *members)
                BubbleEntityExtension::DestroyBubble(*placed);
            ListPool<BubbleEntity*>::Release(members);
            return nullptr;
        }
        // Linked before it is added to members, so the first member becomes the head and is never
        // its own body: three offsets give one head with two bodies.
        if (!members->empty()) members->front()->m_gridSpace->AddGroupBody(member->m_gridSpace);
        members->push_back(member);
    }
    BubbleEntity* head = members->front();
    ListPool<BubbleEntity*>::Release(members);
    // Done once the ring is complete, because the head's bounds cover the rows of all its members.
    if (GridSpaceContainer* cell = head->m_gridSpaceUI()) cell->UpdateHeightBounds();
    return head;
}

void BubbleManager::HangChainedBubble(BubbleEntity& bubble) {
    GridSpaceDef* cell = bubble.m_gridSpace;
    if (!cell) {
        engine::Log::Error("HangChainedBubble, bubble is not attached");
        return;
    }
    GridSpaceDef& headCell = *cell->m_groupHead();
    BubbleEntity* head = BubbleGridSpaceExtension::GetBubbleEntity(&headCell);
    // The members are copied out because DissolveChain empties the body list. The head is added at
    // the end so that it falls last: a ring of six gives five bodies, then the head.
    List<BubbleEntity*>* members = ListPool<BubbleEntity*>::Get();
    for (const GridSpaceDef* body : headCell.m_groupBody())
        if (BubbleEntity* member = BubbleGridSpaceExtension::GetBubbleEntity(body))
            members->push_back(member);
    if (head) members->push_back(head);
    // The head stays on the board until its own fall takes it: detached first, a head whose row is
    // hidden (no graphic) would be refused the fall and be lost off the board.
    DissolveChain(headCell);
    // Whichever member asked falls with the others.
    bubble.m_hangIsProcessed = false;
    if (head) head->m_hangIsProcessed = false;
    for (BubbleEntity* member : *members)
        BubbleEntityExtension::OnBubbleHang(*member);
    ListPool<BubbleEntity*>::Release(members);
}

BubbleEntity* BubbleManager::FindRandomTopVisibleBubble() const {
    const GridSpaceVisibilityManager* visibility = m_gridSpaceUIVisibilityManager.get();
    if (!visibility || visibility->m_topSpawnRowHeight() == GridSpaceVisibilityManager::NO_RANGE)
        return nullptr;
    const GridList<GridSpaceDef*>& rows = LevelData::Instance().gridList();
    // Rows are walked by falling index, from 12 to 11 to 10 and so on, until GetRowAt gives none.
    // The scan does not stop at the lowest visible row; hidden cells are passed over by the
    // m_isVisible() check.
    for (int y = visibility->m_topVisibleSpawnRowHeight(); const auto* row = rows.GetRowAt(y); --y) {
        for (int slot = row->BufferStart(); slot < row->BufferEnd(); ++slot) {
            GridSpaceDef* cell = row->RowData()[slot];
            // A slot may be empty, and a pattern's body cells have no cell object, so a pattern
            // bubble is found only at its head's slot.
            GridSpaceContainer* container = cell ? cell->m_gridSpaceUI.get() : nullptr;
            BubbleEntity* bubble = container ? container->m_bubbleEntity : nullptr;
            if (bubble && bubble->m_isAttachedToGrid && container->m_isVisible()) return bubble;
        }
    }
    return nullptr;
}

// Only cells in the visible list are stepped. A tick may take its own cell off that list but must
// not take off the one after it, which is already held in next.
void BubbleManager::TickBubbleFixedUpdate(float dt) {
    GridSpaceVisibilityManager* visibility = m_gridSpaceUIVisibilityManager.get();
    if (!visibility) return;
    for (auto* node = visibility->m_visibleGridSpaceUIList().First(); node;) {
        auto* next = node->Next();  // the cell may leave the list during its tick
        if (BubbleEntity* bubble = node->Value()->m_bubbleEntity) BubbleEntityExtension::Tick(*bubble, dt);
        node = next;
    }
}

}  // namespace KelvoGame::Bubble
