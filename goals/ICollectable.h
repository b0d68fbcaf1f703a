#pragma once

namespace KelvoGame::Bubble::Play {

// A falling thing that a collector under the board can catch; the collector tells it so, and the thing
// ends itself in its own way. It answers whether it was taken: a thing already on its way out refuses,
// and the collector then scores nothing for it.
class ICollectable {
public:
    virtual bool OnCollected() = 0;

protected:
    ~ICollectable() = default;
};

}  // namespace KelvoGame::Bubble::Play
