/*
 * Every form of Instantiate ends in Build, which makes the root, runs the template's builder and
 * then a placing step, all inside one BeginBuild and EndBuild pair.
 */
#include "engine/scene/TemplateRegistry.h"

#include "engine/runtime/Log.h"
#include "engine/scene/ObjectRegistry.h"

namespace engine {

GameObject* TemplateRegistry::Instantiate(const std::string& name, Transform* parent) {
    return Build(name, parent, [](GameObject&) {});
}

GameObject* TemplateRegistry::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                          Transform* parent) {
    return Build(name, parent, [&](GameObject& root) {
        root.transform()->SetPosition(position);
        root.transform()->SetRotation(rotation);
    });
}

GameObject* TemplateRegistry::Instantiate(const GameObject& original, Transform* parent) {
    if (original.templateName().empty()) {
        Log::Error("Instantiate: '", original.name(), "' was not made from a template and cannot be copied");
        return nullptr;
    }
    // Only this flag is carried over; everything else comes afresh from the template, without
    // later changes to the original.
    bool active = original.activeSelf();
    return Build(original.templateName(), parent, [active](GameObject& root) { root.SetActive(active); });
}

GameObject* TemplateRegistry::Build(const std::string& name, Transform* parent,
                                    const std::function<void(GameObject&)>& place) {
    auto it = m_templates.find(name);
    if (it == m_templates.end()) {
        Log::Error("Instantiate: no template named '", name, "'");
        return nullptr;
    }
    m_objects.BeginBuild();
    GameObject* root = it->second.makeRoot(name, parent);
    // Lets this object serve as the original of a later copy.
    root->m_templateName = name;
    it->second.builder(*root);
    // After the builder, so these values override the ones it set, and before EndBuild, so the
    // waking hooks see them.
    place(*root);
    m_objects.EndBuild();
    return root;
}

}  // namespace engine
