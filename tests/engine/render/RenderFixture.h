#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace engine {

// A headless world whose render system draws the views in `views` through its null renderer. One
// camera by default: 10 x 10 units around the origin, every layer.
class RenderTest : public testing::WorldTest {
protected:
    void SetUp() override {
        SortingLayer::SetLayers({"Background", "Default", "Front"});
        RenderSystem* system = world().GetSystem<RenderSystem>();
        ASSERT_NE(system, nullptr);
        system->SetViewSource(
            [this](std::vector<RenderView>& out) { out.insert(out.end(), views.begin(), views.end()); });
        views = {View()};
    }

    static RenderView View(float depth = 0.0f, int cullingMask = -1) {
        RenderView view;
        view.position = {0.0f, 0.0f, -10.0f};
        view.orthographicSize = 5.0f;
        view.aspect = 1.0f;
        view.depth = depth;
        view.cullingMask = cullingMask;
        return view;
    }

    NullRenderer& drawn() {
        return static_cast<NullRenderer&>(world().GetSystem<RenderSystem>()->renderer());
    }

    // The names of what the last frame drew, in drawing order; all of it must still exist.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const NullRenderer::Drawn& item : drawn().lastFrameItems())
            names.push_back(item.source->name());
        return names;
    }

    std::vector<int> DrawnIds() {
        std::vector<int> ids;
        for (const NullRenderer::Drawn& item : drawn().lastFrameItems())
            ids.push_back(item.sourceId);
        return ids;
    }

    // A 1 x 1 unit sprite at `position`.
    SpriteRenderer* AddSprite(const std::string& name, Vector3 position = {}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(texture));
        return renderer;
    }

    std::shared_ptr<Texture> texture = std::make_shared<Texture>(100, 100);
    std::vector<RenderView> views;
};

}  // namespace engine
