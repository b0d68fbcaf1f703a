#pragma once

namespace KelvoGame::Bubble {

// The physics layers of play.
class BubbleLayer {
public:
    static constexpr int IgnoreLayerIndex = 2;      // nothing is put on it
    static constexpr int AmmoLayerIndex = 8;        // the collider object of a shot in flight
    static constexpr int HangLayerIndex = 9;        // the collider object of a falling bubble
    static constexpr int AttachedLayerIndex1 = 10;  // the collider object of an attached, shown bubble
    static constexpr int AttachedLayerIndex2 = 15;  // accepted as attached; nothing is put on it
    static constexpr int WallLayerIndex = 20;

    BubbleLayer() = delete;

    static constexpr bool IsAttachedLayer(int layer) {
        return layer == AttachedLayerIndex1 || layer == AttachedLayerIndex2;
    }
    static constexpr int GetAttachedLayerMask() {
        return (1 << AttachedLayerIndex1) | (1 << AttachedLayerIndex2);
    }
};

}  // namespace KelvoGame::Bubble
