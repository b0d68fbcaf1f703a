#pragma once

namespace engine {

// What a clip does at its end. Once (also called Clamp) stops and rewinds; Loop starts over; PingPong
// plays back and forth; ClampForever holds the last pose and keeps playing. Default defers to the
// animation's own mode, which itself defaults to Once.
enum class WrapMode { Default, Once, Clamp = Once, Loop, PingPong, ClampForever };

}  // namespace engine
