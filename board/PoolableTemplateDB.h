#pragma once
#include <array>

#include "board/TemplateName.h"
#include "core/EntityBase.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The play scene's registry of pooled entity templates, indexed by template name. A component of the
// play scene; its templates are scene settings.
class PoolableTemplateDB : public engine::Behaviour {
public:
    std::array<engine::Ref<EntityBase>, static_cast<int>(TemplateName::End)> _poolableList;

    // The cached lookup of the scene's registry; none outside a play scene.
    static PoolableTemplateDB* GetInstance();
    // None when there is no registry, the name is out of range or nothing is registered under it.
    static EntityBase* GetTemplateByName(TemplateName name);
};

}  // namespace KelvoGame::Bubble
