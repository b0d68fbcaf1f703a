#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

// The base of the UI's components. Besides the behaviour hooks (protected here, so a derived class
// can call its base's) it hears what happens to its rect transform: a change of size or place of the
// rect, a new parent, children that came, went or moved, and a change of the canvas groups above.
class UIBehaviour : public Behaviour {
public:
    // Enabled on an active object: only then does a UI component draw, lay out or take pointers.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // The object's rect transform; null on an object made with a plain transform.
    RectTransform* rectTransform() const;

protected:
    UIBehaviour() = default;

    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
    void OnDisable() override {}
    void OnDestroy() override {}

    // The rect of this object changed its size or its place around the pivot.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // A canvas group on this object or above changed, came or went.
    virtual void OnCanvasGroupChanged() {}

private:
    friend class CanvasGroup;
    friend class RectTransform;
};

}  // namespace engine
