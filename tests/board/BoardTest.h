/*
 * Gives a test a fresh board plus short calls to spawn, shoot and land bubbles and to count what
 * the pools have handed out. SetUp builds the rig, so a derived fixture must call it before
 * touching the board. A shot takes two steps: Shot puts it in flight, and Land ends that flight,
 * which leads to a merge or to the shot's destruction.
 */
#pragma once
#include <memory>

#include "BoardRig.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GridSpaceContainer.h"
#include "engine/pool/PoolSystem.h"
#include "engine/testing/WorldTest.h"
#include "rules/BubbleAmmoMovement.h"

namespace KelvoGame::Bubble {

// A headless world with the board of a play scene (BoardRig) and the moves the tests make on it.
class BoardTest : public engine::testing::WorldTest {
public:
    void SetUp() override {
        rig = std::make_unique<BoardRig>(*this);
        logs().Clear();  // the pictures the board loads
    }

    // Leaves the cell hidden and without a graphic while its row is out of view; SpawnShown shows
    // it regardless of the row.
    BubbleEntity* Spawn(HexPoint point, BubbleType::Type type = BubbleType::RegularBubble,
                        BubbleColor::Color color = BubbleColor::Red,
                        BubbleAttrFlagType attr = BubbleAttrFlagType::None) {
        return rig->manager->SpawnBubbleAtGrid(point, type, color, attr);
    }
    BubbleEntity* SpawnShown(HexPoint point, BubbleType::Type type = BubbleType::RegularBubble,
                             BubbleColor::Color color = BubbleColor::Red,
                             BubbleAttrFlagType attr = BubbleAttrFlagType::None) {
        return rig->manager->SpawnVisibleBubbleAtGrid(point, type, color, attr);
    }
    // A player's bubble with its graphic, flying.
    BubbleEntity& Shot(BubbleType::Type type = BubbleType::RegularBubble,
                       BubbleColor::Color color = BubbleColor::Red,
                       BubbleAttrFlagType attr = BubbleAttrFlagType::None) {
        BubbleEntity* shot = rig->factory->CreateBubbleAmmo(type, color, attr);
        BubbleEntityExtension::Shoot(*shot, {0.0f, 1.0f}, 20.0f);
        return *shot;
    }
    // Ends the shot's flight against `hit` with the cell it is to take.
    void Land(BubbleEntity& shot, HexPoint cell, BubbleEntity* hit) {
        // Sets by hand what a collision would have found, so no physics contact is needed. Both
        // fields must be set before FinishShoot reads them; a null hit makes the shot end without
        // landing.
        Play::BubbleAmmoMovement* flight = shot.m_bubbleGraphic->m_movement.get();
        flight->m_perfectPoint = cell;
        flight->m_hitBubble = hit;
        flight->FinishShoot();
    }

    // Counts board bubbles and shots alike, as both take their records from this pool.
    int RecordsOut() const { return rig->factory->m_regularBubblePool.countActive(); }
    int GraphicsOut(BubbleType::Type type = BubbleType::RegularBubble) const {
        const engine::TemplatePool* pool = rig->Controller(type)->m_bubbleGraphTemplate->GetPool();
        return pool ? pool->spawnedCount() : 0;
    }
    // Goes through the Bubbles object, so the result follows any turn of the board.
    engine::Vector3 CellWorld(HexPoint point) const {
        const engine::Vector2 local = rig->level->CubicToBubblesObjectPosition(point);
        return rig->env->bubblesObjectTr()->TransformPoint({local.x, local.y, 0.0f});
    }

    std::unique_ptr<BoardRig> rig;
};

}  // namespace KelvoGame::Bubble
