/*
 * Reads the configuration record once and hands out the same modifiable instance on every call.
 */
#include "app/AppInfo.h"

#include "engine/storage/Resources.h"

namespace KelvoGame::Bubble {

AppInfo& AppInfo::Instance() {
    static AppInfo instance = engine::Resources::LoadRecord<AppInfo>(AssetPath).value_or(AppInfo{});
    return instance;
}

}  // namespace KelvoGame::Bubble
