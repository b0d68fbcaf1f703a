#pragma once
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "TestBoard.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {

// Updates the row visibility every frame, as the running game mode does.
class VisibilityDriver : public engine::Behaviour {
public:
    engine::Ref<GridSpaceVisibilityManager> visibility;

private:
    void Update() override {
        if (visibility) visibility->UpdateVisibility();
    }
};

// A headless world with a started board whose play area is measured and whose game has started.
class BoardFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        board.emplace();
        engine::GameObject::Create("Driver")->AddComponent<VisibilityDriver>()->visibility =
            board->visibility;
        StepFrames(1);
        board->MeasurePlayArea();
        CurrentEventManager::Publish(Play::Event::OnGameStartEvent{});
    }
    void TearDown() override {
        WorldTest::TearDown();
        board.reset();
    }

    // Loads the board and lets one frame show its rows.
    void LoadBoard(std::string_view rows, int topRow = 0) {
        board->Load(rows, topRow);
        StepFrames(1);
    }

    // The offset cells marked with 'x' in a picture laid out like a board.
    static std::vector<Vector2Int> Marked(std::string_view rows, int topRow = 0) {
        std::vector<Vector2Int> cells;
        int row = topRow;
        int column = 0;
        for (char letter : rows) {
            if (letter == '\n') {
                --row;
                column = 0;
            } else if (letter != ' ') {
                if (letter == 'x') cells.push_back({column, row});
                ++column;
            }
        }
        return cells;
    }

    static std::vector<Vector2Int> Sorted(std::vector<Vector2Int> cells) {
        std::ranges::sort(cells,
                          [](Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
        return cells;
    }

    std::optional<TestBoard> board;
};

}  // namespace KelvoGame::Bubble
