/*
 * Holds a renderer's sorting layer and material, and enters it in the current world's RenderSystem
 * while it is enabled. Bad layers and null materials fall back to the defaults, so the stored
 * values stay usable.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0)
        Log::Warning("Renderer: no sorting layer '", name, "' for '", this->name(), "'; using Default");
    m_sortingLayerID = id < 0 ? SortingLayer::kDefaultId : id;
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("Renderer: no sorting layer with id ", id, " for '", name(), "'; using Default");
        id = SortingLayer::kDefaultId;
    }
    m_sortingLayerID = id;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_sharedMaterial = material ? std::move(material) : Material::Default();
    // Reset even when the same material is passed again, so the next material() call makes a fresh
    // copy.
    m_ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    // Copies once; after that sharedMaterial() returns the private copy too, since both share one
    // pointer.
    if (!m_ownsMaterial) {
        m_sharedMaterial = std::make_shared<Material>(*m_sharedMaterial);
        m_ownsMaterial = true;
    }
    return m_sharedMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    const bool own = material != nullptr;  // never take the default material for the renderer's own
    SetSharedMaterial(std::move(material));
    // Has to come after SetSharedMaterial, which clears the flag.
    m_ownsMaterial = own;
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->renderers().Add(*this, m_renderSlot);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->renderers().Remove(m_renderSlot);
}

}  // namespace engine
