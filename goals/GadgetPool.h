#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class GadgetEntity;

// The drop-area entities made ahead, kept inactive under the pool's object: a stack, the last one put
// back being the first taken.
class GadgetPool : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_template;  // the entity's scene template, set in the scene

    // Makes `max` entities, once: nothing when the pool exists already.
    void CreatePool(int max);
    // The entity put last; when every one is out, a new one from the template, so a spawn never fails
    // for want of an entity. Null only without a template.
    GadgetEntity* Get();
    void Put(GadgetEntity* gadget);

    int m_count() const { return static_cast<int>(m_pool.size()); }

private:
    GadgetEntity* Make();

    std::vector<engine::Ref<GadgetEntity>> m_pool;
    bool m_created = false;
};

}  // namespace KelvoGame::Bubble::Play
