#pragma once
#include <string>
#include <vector>

#include "PointerRecorder.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/testing/BoxHitArea.h"
#include "engine/testing/WorldTest.h"

namespace inputtest {

// A portrait 720 x 1280 screen seen by a main camera at z = -10 with orthographic size 5, so one
// world unit is 128 pixels and the world origin is the screen centre (360, 640); a physics
// raycaster on the camera, an event system, and box hit areas standing in for colliders.
class PointerFixture : public engine::testing::WorldTest {
protected:
    static constexpr float kPixelsPerUnit = 128.0f;

    void SetUp() override {
        world().GetSystem<engine::InputSystem>()->SetColliderQuery(&engine::testing::BoxHitArea::Query);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        raycaster = eye->AddComponent<engine::Physics2DRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // An object whose box of `size` world units around `position` the pointer can hit.
    engine::GameObject* Box(const std::string& name, engine::Vector3 position,
                            engine::Transform* parent = nullptr,
                            engine::Vector2 size = engine::Vector2::one()) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::testing::BoxHitArea>()->size = size;
        return go;
    }
    template <typename T>
    T* Listen(engine::GameObject* go, const std::string& label) {
        return go->AddComponent<T>(&heard, label);
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }
    std::vector<std::string> HeardNames() const {
        std::vector<std::string> names;
        for (const Heard& h : heard)
            names.push_back(h.what);
        return names;
    }
    const Heard* Last(const std::string& what) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }

    engine::Camera* camera = nullptr;
    engine::Physics2DRaycaster* raycaster = nullptr;
    std::vector<Heard> heard;
};

}  // namespace inputtest
