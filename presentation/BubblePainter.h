#pragma once

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Paints a look on a bubble outside its kind's own paint behaviours.
class BubblePainter {
public:
    BubblePainter() = delete;

    // A regular bubble shows the ice picture in place of its own.
    static void PaintIce(BubbleEntity& bubble);
};

}  // namespace KelvoGame::Bubble::Play
