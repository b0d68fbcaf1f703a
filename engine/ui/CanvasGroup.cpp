#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

// Calls `visit` for each enabled group from `object` up, until it returns false or a group ignores
// its parents.
template <typename Visit>
void EachGroupUp(const GameObject& object, Visit visit) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const GameObject* at = t->gameObject();
        bool last = false;
        for (std::size_t i = 0; i < at->componentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(at->GetComponentAt(i));
            if (!group || !group->enabled()) continue;
            if (!visit(*group)) return;
            last = last || group->ignoreParentGroups();
        }
        if (last) return;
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

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    EachGroupUp(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    EachGroupUp(object, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::NotifyChange() {
    std::vector<Ref<UIBehaviour>> listeners;
    for (UIBehaviour* ui : gameObject()->GetComponentsInChildren<UIBehaviour>(true))
        listeners.emplace_back(ui);
    for (auto& listener : listeners)
        if (listener) listener->OnCanvasGroupChanged();
}

}  // namespace engine
