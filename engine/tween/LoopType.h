#pragma once

namespace engine {

// How a tween with several loops runs each one after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth: every second loop runs backwards
    Incremental,  // each loop goes on from where the last ended, by the same change
};

}  // namespace engine
