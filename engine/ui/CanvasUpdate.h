#pragma once

namespace engine {

// The passes of a canvas update, in the order they run: before the layout, the layout itself, after it.
enum class CanvasUpdate { Prelayout, Layout, PostLayout };

}  // namespace engine
