/*
 * Holds the current clock pointer; installing null goes back to the default.
 */
#include "engine/runtime/Time.h"

namespace engine {
namespace {
Clock g_defaultClock;
}

Clock* Time::s_clock = &g_defaultClock;

void Time::Install(Clock* clock) {
    s_clock = clock ? clock : &g_defaultClock;
}

}  // namespace engine
