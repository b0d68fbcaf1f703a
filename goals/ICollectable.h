#pragma once

namespace KelvoGame::Bubble::Play {

// A falling thing that a collector under the board can catch; the collector tells it so, and the thing
// ends itself in its own way.
class ICollectable {
public:
    virtual void OnCollected() = 0;

protected:
    ~ICollectable() = default;
};

}  // namespace KelvoGame::Bubble::Play
