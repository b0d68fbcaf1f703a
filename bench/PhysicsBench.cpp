#include <benchmark/benchmark.h>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

using engine::GameObject;
using engine::Vector2;

GameObject* StaticCircle(Vector2 at, float radius, int layer) {
    GameObject* object = GameObject::Create("Peg");
    object->SetLayer(layer);
    object->transform()->SetPosition({at.x, at.y, 0.0f});
    object->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return object;
}

// Puts what fell out of the bottom back on top, so the step always has bodies falling through the pegs.
class Recycler : public engine::Behaviour {
public:
    std::vector<engine::Rigidbody2D*> bodies;
    float bottom = 0.0f;
    float top = 0.0f;

private:
    void FixedUpdate() override {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            engine::Rigidbody2D* body = bodies[i];
            if (body->position().y > bottom) continue;
            body->SetPosition({-14.0f + static_cast<float>(i % 29), top});
            body->SetVelocity({});
        }
    }
};

// One frame (one physics step) with 300 dynamic circles falling through a pegboard of 1,500
// static ones: about as many falling bodies as a big drop of bubbles, far more static ones than a
// board shows.
void BM_PhysicsStep_300Falling_1500Static(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    for (int row = 0; row < 50; ++row)
        for (int column = 0; column < 30; ++column)
            StaticCircle({-15.0f + static_cast<float>(column) + (row % 2) * 0.5f, static_cast<float>(-row)},
                         0.2f, 0);
    auto* recycler = GameObject::Create("Recycler")->AddComponent<Recycler>();
    recycler->bottom = -52.0f;
    recycler->top = 3.0f;
    for (int i = 0; i < 300; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        ball->SetLayer(9);
        ball->transform()->SetPosition(
            {-14.3f + static_cast<float>(i % 29), 3.0f + static_cast<float>(i / 29)});
        ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
        auto* body = ball->AddComponent<engine::Rigidbody2D>();
        body->SetDrag(0.1f);
        body->SetAngularDrag(0.1f);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        recycler->bodies.push_back(body);
    }
    host.StepFrames(600);  // spread over the board
    for (auto _ : state)
        host.StepFrames(1);
}
BENCHMARK(BM_PhysicsStep_300Falling_1500Static)->Unit(benchmark::kMicrosecond);

// A board of 1,500 bubbles as the game lays them out: 11 to a row, cell radius 0.28, rows a hex
// row height apart, between two wall edges.
struct Board {
    static constexpr float kRadius = 0.28f;
    static constexpr int kBubbles = 1500;

    Board() {
        const float rowHeight = kRadius * std::sqrt(3.0f);
        for (int i = 0; i < kBubbles; ++i) {
            int row = i / 11, column = i % 11;
            StaticCircle({(column - 5) * 2.0f * kRadius + (row % 2) * kRadius, row * rowHeight}, kRadius, 10);
        }
        for (float x : {-6.0f * kRadius, 6.5f * kRadius}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->SetLayer(20);
            wall->transform()->SetPosition({x, 0.0f, 0.0f});
            wall->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0.0f, -50.0f}, {0.0f, 500.0f}});
        }
        host.StepFrames(1);
    }

    engine::testing::HeadlessWorld host;
};

constexpr int kBoardLayers = 1 << 10 | 1 << 15 | 1 << 20;

// The aim line's sweep: radius R/2 over 40 R from below the board, 30 degrees off vertical, two hits.
void BM_CircleCast_AimLine(benchmark::State& state) {
    Board board;
    std::array<engine::RaycastHit2D, 2> hits;
    const Vector2 direction(std::sin(0.5236f), std::cos(0.5236f));
    for (auto _ : state) {
        int count = engine::Physics2D::CircleCast({0.0f, -4.0f}, 0.5f * Board::kRadius, direction, hits,
                                                  40.0f * Board::kRadius, kBoardLayers);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CircleCast_AimLine);

// A shot's half-step sweep at 20 units per second into the bottom row, six hits.
void BM_CircleCast_ShotHalfStep(benchmark::State& state) {
    Board board;
    std::array<engine::RaycastHit2D, 6> hits;
    const Vector2 direction(0.2f, 0.98f);
    for (auto _ : state) {
        int count = engine::Physics2D::CircleCast({0.1f, -0.35f}, 0.5f * Board::kRadius - 0.001f, direction,
                                                  hits, 20.0f / 120.0f + Board::kRadius, kBoardLayers);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CircleCast_ShotHalfStep);

// The same sweep when a transform moved since the last query, as the shot does between its
// half-steps: the cast first brings every body up to date.
void BM_CircleCast_ShotHalfStepAfterAMove(benchmark::State& state) {
    Board board;
    GameObject* shot = GameObject::Create("Shot");
    std::array<engine::RaycastHit2D, 6> hits;
    const Vector2 direction(0.2f, 0.98f);
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 1.0f ? 0.0f : x + 0.01f;
        shot->transform()->SetPosition({x, -0.35f, 0.0f});
        int count = engine::Physics2D::CircleCast({0.1f, -0.35f}, 0.5f * Board::kRadius - 0.001f, direction,
                                                  hits, 20.0f / 120.0f + Board::kRadius, kBoardLayers);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CircleCast_ShotHalfStepAfterAMove);

}  // namespace
