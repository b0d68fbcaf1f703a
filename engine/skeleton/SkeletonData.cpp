#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine {

SkeletonData::SkeletonData(std::string name, std::string sprite)
    : m_name(std::move(name)), m_sprite(std::move(sprite)) {}

SkeletonData& SkeletonData::AddAnimation(Animation animation) {
    if (animation.duration < 0.0f) {
        Log::Warning("SkeletonData ", m_name, ": the animation \"", animation.name, "\" lasts ",
                     animation.duration, " s; it lasts no time");
        animation.duration = 0.0f;
    }
    auto same = std::find_if(m_animations.begin(), m_animations.end(),
                             [&](const Animation& a) { return a.name == animation.name; });
    if (same != m_animations.end()) {
        *same = std::move(animation);
    } else {
        m_animations.push_back(std::move(animation));
    }
    return *this;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = std::find_if(m_animations.begin(), m_animations.end(),
                           [&](const Animation& a) { return a.name == name; });
    return it == m_animations.end() ? nullptr : &*it;
}

}  // namespace engine
