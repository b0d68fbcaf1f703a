#pragma once
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

// A headless world at 60 frames a second whose tests note down what happens and in which frame.
class TweenTest : public engine::testing::WorldTest {
protected:
    static engine::Transform* MakeTransform(const char* name = "Tweened", engine::Vector3 position = {}) {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        t->SetLocalPosition(position);
        return t;
    }

    // A callback that notes "what@frame".
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
    }

    std::size_t RunningTweens() { return world().GetSystem<engine::TweenManager>()->Count(); }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

using kelvotest::CaseName;

}  // namespace tweentest
