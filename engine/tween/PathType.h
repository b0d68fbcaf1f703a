#pragma once

namespace engine {

// The line a path tween follows through its waypoints.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

}  // namespace engine
