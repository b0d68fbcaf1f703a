#pragma once
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/BubbleFinder.h"
#include "board/HexPoint.h"
#include "engine/math/Vector2.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::AutoPlay {

// Picks where the autoplayer shoots: of the cells its aims would reach, the one where the front bubble
// completes the largest colour group, counting what would fall once that group pops. It reads the
// board and changes nothing on it but the group searches' own marks.
class AimChooser {
public:
    struct Candidate {
        engine::Vector2 dir;  // unit direction from the front slot
        HexPoint cell;        // where a shot along it attaches
    };

    // A shot that pops scores above every shot that does not.
    static constexpr int kPopScore = 1000;
    static constexpr int kPoppedBubbleScore = 10;
    static constexpr int kDroppedBubbleScore = 15;
    // A shot that pops nothing still builds: each bubble of its colour it would join.
    static constexpr int kTouchScore = 10;
    // A shot that lands against a dragon shield of its own colour breaks it, a step of the hit-mode goal.
    static constexpr int kShieldScore = 2000;

    AimChooser(BubbleFinder& finder, GameLevel& level) : m_finder(finder), m_level(level) {}

    // How good it is for `shot` to attach in `cell`.
    int Score(const BubbleEntity& shot, HexPoint cell);
    // The best candidate; among equal scores the engine's random source chooses, so a seed repeats a
    // game. None without candidates.
    std::optional<Candidate> Choose(const BubbleEntity& shot, const std::vector<Candidate>& candidates);
    // The score of the last choice; 0 when it had no candidates.
    int m_bestScore() const { return m_bestScoreValue; }

    // The board bubbles of the shot's colour group if it attached in `cell`, the shot itself left out.
    const std::vector<BubbleEntity*>& GroupAt(const BubbleEntity& shot, HexPoint cell);
    // The board bubbles that would fall if `popped` left the board: held neither by the top row nor by
    // a holder (golden stone, dragon shield, ghost) through the bubbles that stay.
    int CountDrops(const std::vector<BubbleEntity*>& popped);

private:
    static bool Counts(const BubbleEntity* bubble);
    BubbleEntity* HeadAt(HexPoint cell) const;
    // Dragon shields of the shot's colour that a shot attaching in `cell` would touch.
    int ShieldsBroken(const BubbleEntity& shot, HexPoint cell) const;
    void Reach(BubbleEntity* bubble);

    BubbleFinder& m_finder;
    GameLevel& m_level;
    // Work lists kept from aim to aim.
    std::vector<BubbleEntity*> m_group;
    BubbleFinder::BubbleList m_matchList;
    std::unordered_set<const BubbleEntity*> m_gone;
    std::unordered_set<const BubbleEntity*> m_staying;
    std::unordered_set<const BubbleEntity*> m_held;
    std::vector<BubbleEntity*> m_open;
    std::unordered_map<HexPoint, int> m_scoreByCell;
    std::vector<std::size_t> m_best;
    int m_bestScoreValue = 0;
};

}  // namespace KelvoGame::Bubble::AutoPlay
