#pragma once

namespace KelvoGame::Bubble {

// A bubble interface whose two operations do nothing.
class BubbleImpl {
public:
    void Init() {}
    void Update() {}
};

}  // namespace KelvoGame::Bubble
