#pragma once
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// A screen overlay canvas on a 720 x 1280 screen with one pixel a canvas unit, so canvas points are
// screen pixels from the canvas centre (360, 640); a raycaster on it and an event system.
class UiFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    engine::RectTransform* CanvasRect() const { return Rt(canvasObject); }
    static engine::RectTransform* Rt(engine::GameObject* object) {
        return static_cast<engine::RectTransform*>(object->transform());
    }

    // A rect of `size` centred on `centre` (canvas units from the canvas centre) under `parent`.
    engine::GameObject* Panel(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                              engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(
            name, parent ? parent : canvasObject->transform());
        Rt(object)->SetSizeDelta(size);
        Rt(object)->SetAnchoredPosition(centre);
        return object;
    }
    engine::Image* ImagePanel(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                              engine::Transform* parent = nullptr) {
        return Panel(name, centre, size, parent)->AddComponent<engine::Image>();
    }
    // The screen point of a canvas point.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return canvasPoint + engine::Vector2{360.0f, 640.0f};
    }

    const engine::UiDrawList& Draw() {
        engine::UiSystem::Current().BuildDrawList(drawList);
        return drawList;
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::UiDrawList drawList;
};

// The screen rect covered by a rect transform's world corners (a screen overlay's world is the screen).
inline engine::Rect WorldRectOf(const engine::RectTransform& rect) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

}  // namespace uitest
