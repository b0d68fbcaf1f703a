/*
 * Keeps idle gadgets on a stack and makes more from the template when the stack runs dry. Put
 * switches a gadget off, hangs it under the pool and stacks it; Get only unstacks it, so switching
 * it on and placing it is left to the caller.
 */
#include "goals/GadgetPool.h"

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "goals/GadgetEntity.h"

namespace KelvoGame::Bubble::Play {

void GadgetPool::CreatePool(int max) {
    if (m_created) return;
    // Set before anything is made: a first call without a template still counts, and later calls
    // do not fill the pool. Get can still make entities one by one.
    m_created = true;
    // Cast as it is, a negative max would become a huge size; the loop below makes nothing for it
    // either.
    m_pool.reserve(static_cast<std::size_t>(max > 0 ? max : 0));
    for (int i = 0; i < max; ++i)
        if (GadgetEntity* gadget = Make()) Put(gadget);
}

GadgetEntity* GadgetPool::Make() {
    const engine::GameObject* original = m_template.get();
    if (!original) {
        engine::Log::Warning("gadget pool without a template");
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(original, transform());
    GadgetEntity* gadget = copy ? copy->GetComponent<GadgetEntity>() : nullptr;
    if (!gadget) {
        engine::Log::Warning("gadget template without a gadget");
        // The copy already exists under the pool's object, so it has to be destroyed or it would
        // stay there unused.
        if (copy) engine::Object::Destroy(copy);
    }
    return gadget;
}

GadgetEntity* GadgetPool::Get() {
    while (!m_pool.empty()) {
        GadgetEntity* gadget = m_pool.back().get();
        m_pool.pop_back();
        if (gadget) return gadget;  // one destroyed with the scene meanwhile is skipped
    }
    return Make();
}

void GadgetPool::Put(GadgetEntity* gadget) {
    if (!gadget) return;
    // Put back twice, it would be handed out twice and stand in two places at once.
    for (const engine::Ref<GadgetEntity>& idle : m_pool)
        if (idle.get() == gadget) return;
    gadget->gameObject()->SetActive(false);
    gadget->transform()->SetParent(transform(), false);
    m_pool.emplace_back(gadget);
}

}  // namespace KelvoGame::Bubble::Play
