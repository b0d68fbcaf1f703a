#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

// Settings for a whole part of the UI: the object and everything below it. Groups nest: alphas
// multiply, and interactable and blocksRaycasts must hold in every group, up to and including the
// first one that ignores its parent groups. A disabled group counts for nothing.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Whether the graphics below take the pointer; off lets it through to what lies behind.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // Whether the groups at and above `object` let its controls be used.
    static bool GroupsAllowInteraction(const GameObject& object);

private:
    void OnEnable() override { NotifyChange(); }
    void OnDisable() override { NotifyChange(); }
    // Tells the UI components here and below, which keep their looks in step with the groups.
    void NotifyChange();

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
