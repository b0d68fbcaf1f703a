#pragma once
#include <vector>

#include "engine/input/PointerInputModule.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/UiFixture.h"
#include "ui/scroll/CustomScrollRect.h"

namespace scrolltest {

// A finger held across frames, at screen points: one frame after each step, so the scroll views'
// after-frame updates see the drag as a player's would.
class Finger {
public:
    Finger(engine::testing::HeadlessWorld& world, engine::Vector2 screenPoint)
        : m_world(world), m_at(screenPoint) {
        m_world.input().PointerDown(m_at);
        m_world.StepFrames(1);
        // Past the drag threshold, so the drag has begun here and the later moves count in full.
        MoveBy({0.0f, 0.0f}, true);
    }
    // Moves by `delta` pixels in `frames` equal steps, a frame after each.
    void MoveBy(engine::Vector2 delta, bool beginDrag = false, int frames = 1) {
        if (beginDrag) {
            const engine::Vector2 nudge{0.0f, delta.y >= 0.0f ? 12.0f : -12.0f};
            m_at += nudge;
            m_world.input().PointerMove(m_at);
            m_world.StepFrames(1);
            return;
        }
        for (int i = 0; i < frames; ++i) {
            m_at += delta / static_cast<float>(frames);
            m_world.input().PointerMove(m_at);
            m_world.StepFrames(1);
        }
    }
    void Lift() {
        m_world.input().PointerUp(m_at);
        m_world.StepFrames(1);
    }
    engine::Vector2 at() const { return m_at; }

private:
    engine::testing::HeadlessWorld& m_world;
    engine::Vector2 m_at;
};

// A 400 x 400 view at the canvas centre with a graphic that takes the pointer, and a content
// child of `contentSize` hung from the view's top edge (pivot and anchors at its top centre).
class ScrollFixture : public uitest::UiFixture {
protected:
    template <typename T = KelvoGame::CustomScrollRect>
    T* MakeView(engine::Vector2 contentSize, engine::Vector2 contentPivot = {0.5f, 1.0f}) {
        engine::Image* image = ImagePanel("Scroll View", {0, 0}, {400, 400});
        view = Rt(image->gameObject());
        content = Rt(Panel("Content", {0, 0}, contentSize, view));
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot(contentPivot);
        content->SetAnchoredPosition({0, 0});
        T* scroll = image->gameObject()->AddComponent<T>();
        scroll->SetContent(content);
        scroll->onValueChanged().Subscribe(engine::Delegate<void(engine::Vector2)>::FromCallable(
            [this](engine::Vector2 value) { values.push_back(value); }));
        StepFrames(1);
        values.clear();
        return scroll;
    }

    engine::Vector2 ContentAt() const { return content->anchoredPosition(); }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::Vector2> values;  // what onValueChanged told, in order
};

}  // namespace scrolltest
