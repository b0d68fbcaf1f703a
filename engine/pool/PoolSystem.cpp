/*
 * Keeps the registry that finds a template object's pool by pointer identity. Creation checks the
 * template, makes a root object, registers the pool component on it and only then fills it. The
 * registry does not own the pools: they live on their root objects and may die with a scene, so
 * lookups filter out dead entries.
 */
#include "engine/pool/PoolSystem.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/scene/World.h"

namespace engine {

PoolSystem& PoolSystem::Current() {
    World& world = World::Current();
    if (PoolSystem* pools = world.GetSystem<PoolSystem>()) return *pools;
    return world.AddSystem<PoolSystem>();
}

TemplatePool* PoolSystem::CreatePool(GameObject* templateObject, int preloadCount, int capacity) {
    if (!templateObject) {
        Log::Error("CreatePool: the template is null");
        return nullptr;
    }
    if (templateObject->templateName().empty()) {
        Log::Error("CreatePool: '", templateObject->name(),
                   "' was not made from a template and cannot be pooled");
        return nullptr;
    }
    if (TemplatePool* existing = GetPool(templateObject)) {
        Log::Error("CreatePool: '", templateObject->name(), "' already has a pool");
        return existing;
    }
    GameObject* root = GameObject::Create(templateObject->name() + " Pool");
    if (templateObject->scene().isPersistent()) Object::DontDestroyOnLoad(root);
    auto* pool = root->AddComponent<TemplatePool>();
    // Drops entries of pools that ended with their scene, which lookups skip but leave in the
    // list.
    std::erase_if(m_pools, [](const Ref<TemplatePool>& p) { return !IsLive(p); });
    // Registered before Setup, which sets the template before preloading, so code run by a
    // preloaded copy can already find this pool.
    m_pools.emplace_back(pool);
    pool->Setup(*templateObject, preloadCount, capacity);
    return pool;
}

TemplatePool* PoolSystem::GetPool(const GameObject* templateObject) const {
    if (!templateObject) return nullptr;
    for (const Ref<TemplatePool>& pool : m_pools)
        if (IsLive(pool) && pool->templateObject() == templateObject) return pool.get();
    return nullptr;
}

std::vector<TemplatePool*> PoolSystem::Pools() const {
    std::vector<TemplatePool*> live;
    for (const Ref<TemplatePool>& pool : m_pools)
        if (IsLive(pool)) live.push_back(pool.get());
    return live;
}

void PoolSystem::DestroyPool(TemplatePool* pool) {
    if (!pool) return;
    std::erase_if(m_pools, [pool](const Ref<TemplatePool>& p) { return p == pool; });
    Object::Destroy(pool->gameObject());
}

// The Ref turns null once the pool is gone; IsDestroyed covers the time before that, when its root
// is already marked for destruction. Without the second test a dying pool would block a new one
// for its template.
bool PoolSystem::IsLive(const Ref<TemplatePool>& pool) {
    return pool && !pool->gameObject()->IsDestroyed();
}

}  // namespace engine
