#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Bounds.h"
#include "engine/render/ComponentList.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderView.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The base of everything drawn in the world. Cameras draw the renderers whose object layer they
// cull in and whose bounds they see, back to front: by sorting layer, then order in layer, then
// distance (higher z first, lower z is nearer); ties go in creation order. Only enabled renderers on
// active objects draw.
class Renderer : public Behaviour {
public:
    const std::string& sortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerID); }
    // An unknown name puts the renderer on "Default", with a warning.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id);
    int sortingOrder = 0;

    // The world box it covers.
    virtual Bounds bounds() const = 0;

    const std::shared_ptr<Material>& sharedMaterial() const { return m_sharedMaterial; }
    // Null goes back to the default material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material: a copy of the shared one made on first use, so changing it touches
    // no other renderer.
    const std::shared_ptr<Material>& material();
    // Makes `material` the renderer's own one.
    void SetMaterial(std::shared_ptr<Material> material);

protected:
    Renderer() = default;
    // Join and leave the render system's list; a derived class that overrides them calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawList;
    friend class RenderSystem;

    // Hands the renderer's items to `target`, inside the current view.
    virtual void Render(IRenderer& target) const = 0;
    // Drawn after every camera in the screen's pixels (overlay UI); camera views skip it.
    virtual bool IsScreenOverlay() const { return false; }

    ComponentList<Renderer>::Slot m_renderSlot;
    int m_sortingLayerID = SortingLayer::kDefaultId;
    std::shared_ptr<Material> m_sharedMaterial = Material::Default();
    bool m_ownsMaterial = false;
};

}  // namespace engine
