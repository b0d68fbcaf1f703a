/*
 * Holds a group's settings and answers whether controls may be used, by climbing from an object
 * through its enabled groups until one forbids it or ignores its parents. Changes to
 * interactability or parent handling, and switching the group on or off, are announced to the UI
 * components below; alpha and raycast blocking are only stored.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiComponents.h"

namespace engine {
namespace {

// Calls `visit` for each enabled group from `object` up, until it returns false or a group ignores
// its parents.
template <typename Visit>
void EachGroupUp(const GameObject& object, Visit visit) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        bool last = false;
        ForEachComponent<const CanvasGroup>(*t->gameObject(), [&](const CanvasGroup& group) {
            if (!group.enabled()) return true;
            stop = !visit(group);
            // This stops the climb but not the visit to this object: other groups beside this one
            // still count.
            last = last || group.ignoreParentGroups();
            return !stop;
        });
        if (stop || last) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == m_interactable) return;
    m_interactable = interactable;
    NotifyChange();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    m_blocksRaycasts = blocks;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == m_ignoreParentGroups) return;
    m_ignoreParentGroups = ignore;
    NotifyChange();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const {
    return m_blocksRaycasts;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    EachGroupUp(object, [&](const CanvasGroup& group) {
        // A false ends the walk, so no group higher up can overwrite it; without groups the answer
        // stays true.
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::NotifyChange() {
    // Handlers may destroy other listeners, so they are held as refs and checked before each call.
    std::vector<Ref<UIBehaviour>> listeners;
    for (UIBehaviour* ui : gameObject()->GetComponentsInChildren<UIBehaviour>(true))
        listeners.emplace_back(ui);
    for (auto& listener : listeners)
        if (listener) listener->OnCanvasGroupChanged();
}

}  // namespace engine
