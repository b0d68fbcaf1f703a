#pragma once

namespace KelvoGame::Bubble {

// An early bubble interface; both of its operations do nothing.
class BubbleImpl {
public:
    void Init() {}
    void Update() {}
};

}  // namespace KelvoGame::Bubble
