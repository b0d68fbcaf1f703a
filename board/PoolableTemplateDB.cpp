/*
 * Finds the scene's registry and uses a template name's value directly as an array index.
 */
#include "board/PoolableTemplateDB.h"

#include "core/CachedComponent.h"

namespace KelvoGame::Bubble {

PoolableTemplateDB* PoolableTemplateDB::GetInstance() {
    return CachedComponent<PoolableTemplateDB>::Instance();
}

EntityBase* PoolableTemplateDB::GetTemplateByName(TemplateName name) {
    const PoolableTemplateDB* db = GetInstance();
    const int index = static_cast<int>(name);
    // The list has End slots, so 57 is the last index let through and 58 is refused.
    if (!db || index < 0 || index >= static_cast<int>(TemplateName::End)) return nullptr;
    return db->_poolableList[index].get();
}

}  // namespace KelvoGame::Bubble
