/*
 * Corrects bones and animations as they are added, so that bad parents, negative durations and
 * timelines without a known bone or without keys never reach the stored lists. Bones must be added
 * before the animations that move them, because a timeline is checked against the bones present at
 * that moment. Both lookups are linear scans for the exact name.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine {

SkeletonData::SkeletonData(std::string name, std::string sprite) : m_name(std::move(name)) {
    if (!sprite.empty()) AddBone({"root", -1, {}, std::move(sprite)});
}

int SkeletonData::AddBone(Bone bone) {
    const int index = static_cast<int>(m_bones.size());
    // A parent needs a smaller index, so no bone can be its own ancestor and a forward pass over
    // the list meets parents before their children. With two bones stored the new index is 2:
    // parents -1, 0 and 1 pass, while 2 or -2 becomes -1.
    if (bone.parent >= index || bone.parent < -1) {
        Log::Warning("SkeletonData ", m_name, ": the bone \"", bone.name, "\" has no bone ", bone.parent,
                     " before it to hang from; it hangs from the skeleton");
        bone.parent = -1;
    }
    m_bones.push_back(std::move(bone));
    return index;
}

SkeletonData& SkeletonData::AddAnimation(Animation animation) {
    if (animation.duration < 0.0f) {
        Log::Warning("SkeletonData ", m_name, ": the animation \"", animation.name, "\" lasts ",
                     animation.duration, " s; it lasts no time");
        animation.duration = 0.0f;
    }
    std::erase_if(animation.timelines, [&](const BoneTimeline& timeline) {
        const bool unknown = timeline.bone < 0 || timeline.bone >= static_cast<int>(m_bones.size());
        if (unknown)
            Log::Warning("SkeletonData ", m_name, ": the animation \"", animation.name, "\" moves no bone ",
                         timeline.bone);
        // A timeline without keys goes silently, so a kept one has at least a first and a last
        // key.
        return unknown || timeline.keys.empty();
    });
    // The sort is stable: keys at the same time keep the order they were given in.
    for (BoneTimeline& timeline : animation.timelines)
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                         [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    auto same = std::find_if(m_animations.begin(), m_animations.end(),
                             [&](const Animation& a) { return a.name == animation.name; });
    // Replacing in place keeps the animation's position in the list; a new name may make the
    // vector reallocate, which ends pointers got from FindAnimation.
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

int SkeletonData::FindBone(std::string_view name) const {
    auto it = std::find_if(m_bones.begin(), m_bones.end(), [&](const Bone& b) { return b.name == name; });
    return it == m_bones.end() ? -1 : static_cast<int>(it - m_bones.begin());
}

}  // namespace engine
