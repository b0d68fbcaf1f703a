#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/IColorTarget.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;

// The base of what the UI draws: a mesh over the object's rect in `color`, seen through the
// nearest canvas above. Its draw colour is `color` times a tint that fades (the canvas renderer's
// colour: button states, toggle marks) times the alpha of its canvas groups. With raycastTarget
// it takes the pointer where its rect is, unless a filter above refuses (a mask, a canvas group).
// Its colour is what clip animations and colour tweens drive.
class Graphic : public UIBehaviour, public IColorTarget {
public:
    Color color() const override { return m_color; }
    void SetColor(Color color) override;
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // Null draws with the renderer's default material.
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    std::shared_ptr<Material> defaultMaterial() const { return nullptr; }
    // Null draws in plain colour.
    virtual const Texture* mainTexture() const { return nullptr; }

    // The nearest enabled canvas at or above the object; null outside any.
    Canvas* canvas() const;

    // The fading multiplier, white until a fade changes it.
    Color tint() const { return m_tint; }
    // Fades the tint to `target` over `duration` seconds (game or real time); its colour channels only,
    // its alpha only, or both. A duration of 0, or an inactive graphic, takes it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The mesh is made again before the next draw; the layout around it is rebuilt at the next update.
    void SetAllDirty();
    virtual void SetVerticesDirty() { m_verticesDirty = true; }
    virtual void SetLayoutDirty();

    // Whether the pointer at `screenPoint` reaches this graphic past the filters on its object and
    // above (up to a canvas that overrides the sorting); the raycaster has tested the rect already.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Adds the graphic, in screen pixels, to the draw list.
    virtual void AppendTo(UiDrawList& list, const UiDrawList::Context& context) const;

protected:
    Graphic() = default;

    // Makes the mesh in local space; the default is the rect in `color`.
    virtual void OnPopulateMesh(VertexHelper& mesh) const;
    const VertexHelper& localMesh() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;

private:
    friend class UiSystem;

    // One frame of the fade; false once it has ended.
    bool AdvanceFade(float unscaledDelta, float scaledDelta);

    struct Fade {
        Color from;
        Color to;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool ignoreTimeScale = true;
        bool running = false;
    };

    Color m_color = Color::white();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
    Color m_tint = Color::white();
    Fade m_fade;
    mutable VertexHelper m_mesh;
    mutable bool m_verticesDirty = true;
};

}  // namespace engine
