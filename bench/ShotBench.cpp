#include <benchmark/benchmark.h>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleLayer.h"
#include "board/WallEntity.h"
#include "core/GameUtil.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessWorld.h"
#include "rules/BubbleShooterManager.h"
#include "tests/board/BoardRig.h"

namespace {

using KelvoGame::Bubble::BoardRig;
using KelvoGame::Bubble::BubbleAttrFlagType;
using KelvoGame::Bubble::BubbleColor;
using KelvoGame::Bubble::BubbleEntity;
using KelvoGame::Bubble::BubbleEntityExtension;
using KelvoGame::Bubble::BubbleLayer;
using KelvoGame::Bubble::BubbleType;

constexpr int kRows = 500;  // the row store's whole ring

void Wall(float x) {
    engine::GameObject* object = engine::GameObject::Create("Wall");
    object->SetLayer(BubbleLayer::WallLayerIndex);
    auto* wall = object->AddComponent<KelvoGame::Bubble::WallEntity>();
    wall->_edgeCollider2D = object->AddComponent<engine::EdgeCollider2D>();
    wall->_edgeCollider2D->SetPoints({{x, -10.0f}, {x, 10.0f}});
}

// A frame of play while a shot flies over a full board of kRows rows (the rows in view shown, with their
// colliders, the rest hidden as a level load leaves them): the shot runs across the board's lowest row
// from wall to wall, sweeping two half-steps every frame and bouncing at each wall, and never lands.
// Argument 0 is the same frame with no shot: the difference is what the flight costs.
void BM_FrameWithAShotInFlight(benchmark::State& state) {
    const bool withShot = state.range(0) != 0;
    engine::testing::HeadlessWorld host;
    BoardRig rig(host);
    int colour = 0;
    for (int row = 0; row > -kRows; --row) {
        const int columns = KelvoGame::GameUtil::IsLongRow(row) ? 11 : 10;
        for (int column = 0; column < columns; ++column)
            rig.manager->SpawnBubbleAtGrid(
                KelvoGame::GameUtil::OffsetPointToHexPoint(column, row + kRows - 1),
                BubbleType::RegularBubble, static_cast<BubbleColor::Color>(BubbleColor::Red + colour++ % 5),
                BubbleAttrFlagType::None);
    }
    rig.level->m_roofPoint = {0, kRows - 1};
    rig.visibility->UpdateVisibility();
    const engine::Rect area = rig.level->m_playArea();
    Wall(area.xMin());
    Wall(area.xMax());
    BubbleEntity* shot =
        rig.factory->CreateBubbleAmmo(BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::None);
    shot->m_bubbleGraphic->transform()->SetPosition(
        {0.0f, rig.level->BottomBubbleHeightWorld() - 1.0f, 0.0f});
    BubbleEntityExtension::Shoot(*shot, {1.0f, 0.0f},
                                 KelvoGame::Bubble::Play::BubbleShooterManager::kShootSpeed);
    host.StepFrames(10);

    for (auto _ : state)
        host.StepFrames(1);
    if (withShot && rig.level->m_gameContext().m_shootingBubbleList.empty())
        state.SkipWithError("the shot landed");
    state.SetLabel(withShot ? "shot in flight" : "no shot");
    state.counters["bubbles"] = static_cast<double>(rig.level->m_bubbleLists().Count());
}
BENCHMARK(BM_FrameWithAShotInFlight)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
