/*
 * Recycles copies of one template through a table of slots. Spawn takes the top of the idle stack
 * or has Make build a copy; Despawn puts the slot back on the stack, or frees it when the instance
 * is gone or over capacity. Slots are named by index because the table may grow, and freed indices
 * are reused. The idle flag of a slot, the idle stack and the map from instance id to slot must
 * change together.
 */
#include "engine/pool/TemplatePool.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

}  // namespace

void TemplatePool::Setup(GameObject& templateObject, int preloadCount, int capacity) {
    m_template = &templateObject;
    m_templateName = templateObject.name();
    m_preloadCount = std::max(preloadCount, 0);
    m_capacity = std::max(capacity, 0);
    // With a preload of 10 and a capacity of 4, four copies are made, while preloadCount() still
    // reports 10.
    const int preload = m_capacity > 0 ? std::min(m_preloadCount, m_capacity) : m_preloadCount;
    m_idle.reserve(static_cast<std::size_t>(preload));
    for (int i = 0; i < preload; ++i) {
        std::size_t slot = Make();
        // A failed copy ends the preload; the pool stays usable with the instances made so far.
        if (slot == kNoSlot) break;
        m_idle.push_back(slot);
    }
}

GameObject* TemplatePool::Spawn(Transform* parent, bool active) {
    if (gameObject()->IsDestroyed()) {
        Log::Error("TemplatePool: the pool of '", m_templateName, "' is being destroyed");
        return nullptr;
    }
    std::size_t slot = kNoSlot;
    // Stale entries are discarded until a usable instance turns up. The template is needed only
    // when the stack runs dry, so a pool whose template is gone can still hand out what it has.
    while (slot == kNoSlot && !m_idle.empty()) {
        std::size_t top = m_idle.back();
        m_idle.pop_back();
        const GameObject* idle = m_slots[top].object.get();
        if (idle && !idle->IsDestroyed()) {
            slot = top;
        } else {
            Free(top);  // destroyed, or about to be, by someone else while idle
        }
    }
    if (slot == kNoSlot) slot = Make();
    if (slot == kNoSlot) return nullptr;

    // Cleared before activation, so an instance whose OnEnable gives it straight back is accepted
    // by Despawn.
    m_slots[slot].idle = false;
    GameObject* instance = m_slots[slot].object.get();
    Transform* placement = instance->transform();
    placement->SetParent(parent, false);
    placement->SetLocalPosition(m_localPosition);
    placement->SetLocalRotation(m_localRotation);
    placement->SetLocalScale(m_localScale);
    // Activation comes last, so the handlers it runs see the final parent and pose.
    if (active) instance->SetActive(true);
    return instance;
}

bool TemplatePool::Despawn(GameObject* instance) {
    auto found = instance ? m_slotOf.find(instance->GetInstanceID()) : m_slotOf.end();
    if (found == m_slotOf.end() || m_slots[found->second].idle) {
        Log::Error("TemplatePool: '", instance ? instance->name() : "null", "' is not out of the pool of '",
                   m_templateName, "'");
        return false;
    }
    // The index is copied out because the handlers run by SetActive may change the map and
    // invalidate the iterator.
    const std::size_t slot = found->second;
    instance->SetActive(false);  // its OnDisable runs and its routines stop
    if (!m_slots[slot].object) {
        Free(slot);  // its OnDisable destroyed it
        return true;
    }
    if (m_capacity > 0 && static_cast<int>(m_idle.size()) >= m_capacity) {
        Object::Destroy(instance);
        Free(slot);
        return true;
    }
    instance->transform()->SetParent(transform(), false);
    m_slots[slot].idle = true;
    m_idle.push_back(slot);
    return true;
}

bool TemplatePool::IsSpawned(const GameObject* instance) const {
    auto found = instance ? m_slotOf.find(instance->GetInstanceID()) : m_slotOf.end();
    return found != m_slotOf.end() && !m_slots[found->second].idle && m_slots[found->second].object;
}

int TemplatePool::spawnedCount() const {
    return static_cast<int>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.object && !s.idle; }));
}

// Counts slots rather than taking the size of the idle stack, which may still hold instances
// destroyed elsewhere until Spawn pops them.
int TemplatePool::idleCount() const {
    return static_cast<int>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.object && s.idle; }));
}

// The slot comes back marked idle but is not on the idle stack: the caller must either push it, as
// Setup does, or clear the flag, as Spawn does.
std::size_t TemplatePool::Make() {
    if (!m_template) {
        Log::Error("TemplatePool: the template '", m_templateName, "' is gone; no new instance can be made");
        return kNoSlot;
    }
    // The copy takes the template's active flag; an inactive template's copies wake only when spawned.
    GameObject* copy = Object::Instantiate(m_template.get(), transform());
    if (!copy) return kNoSlot;  // Instantiate has said why
    copy->SetActive(false);
    const Transform* placement = copy->transform();
    m_localPosition = placement->localPosition();
    m_localRotation = placement->localRotation();
    m_localScale = placement->localScale();

    std::size_t slot = m_slots.size();
    if (m_freeSlots.empty()) {
        m_slots.emplace_back();
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    m_slots[slot] = {Ref<GameObject>(copy), copy->GetInstanceID(), true};
    m_slotOf[copy->GetInstanceID()] = slot;
    return slot;
}

// The map entry goes first, since resetting the slot wipes the id it is found by. The idle stack
// is not touched, so the caller must have taken the slot off it already.
void TemplatePool::Free(std::size_t slot) {
    m_slotOf.erase(m_slots[slot].id);
    m_slots[slot] = {};
    m_freeSlots.push_back(slot);
}

// DestroyPool destroys just the root object and relies on this to reach the spawned instances,
// which may sit under other parents.
void TemplatePool::OnDestroy() {
    // The idle instances go with the root; the ones out in the world would otherwise be left with
    // no pool to go back to.
    for (const Slot& slot : m_slots)
        if (slot.object && !slot.idle) Object::Destroy(slot.object.get());
}

}  // namespace engine
