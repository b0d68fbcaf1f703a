#pragma once

namespace KelvoGame::Bubble::Play {

// Why the turret is locked: while any bit is set no shot leaves and the booster bar ignores clicks.
class ShootLogic {
public:
    enum BlockReasonType : int {
        None = 0,
        Any = 1,
        GameInit = 2,
        GameHasResult = 4,
        GameRestart = 8,
        CheckingLose = 16,
        Lose = 32,
        Win = 64,
        BubblePunishment = 128,
        GhostWin = 256,
    };

    int m_blockReason = None;

    // Both answer the new mask.
    int Block(int type) { return m_blockReason |= type; }
    int UnBlock(int type) { return m_blockReason &= ~type; }
    bool HasBlock(int type) const { return (type & m_blockReason) != 0; }
};

}  // namespace KelvoGame::Bubble::Play
