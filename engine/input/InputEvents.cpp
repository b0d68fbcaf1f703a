/*
 * Swaps the queue with the caller's vector, cleared first because it becomes the next queue.
 */
#include "engine/input/InputEvents.h"

namespace engine {

void InputEvents::TakeInto(std::vector<Event>& out) {
    out.clear();
    out.swap(m_queue);
}

}  // namespace engine
