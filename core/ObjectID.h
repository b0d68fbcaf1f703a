#pragma once

namespace KelvoGame::Core {

// A running number for the run: 0, 1, 2, ... until reset.
class ObjectID {
public:
    ObjectID() = delete;

    // The current number; the next call gives the one after it.
    static int nextNumber();
    static void reset();

private:
    static inline int number = 0;
};

}  // namespace KelvoGame::Core
