/*
 * Loads the event table once into a function-local static; a failed load leaves a default-built
 * record, with no second try.
 */
#include "app/AdjustEventInfo.h"

#include "engine/storage/Resources.h"

namespace KelvoGame::Bubble {

AdjustEventInfo& AdjustEventInfo::Instance() {
    static AdjustEventInfo instance =
        engine::Resources::LoadRecord<AdjustEventInfo>(AssetPath).value_or(AdjustEventInfo{});
    return instance;
}

}  // namespace KelvoGame::Bubble
