#pragma once
#include <memory>

#include "app/GameItem.h"
#include "app/GameItemInfo.h"
#include "app/SaleItemInfo.h"
#include "core/Singleton.h"
#include "engine/render/Sprite.h"

namespace KelvoGame::Bubble {

// Holds the item and sale catalogues for the run; the start-up loads them once, on its second frame.
class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr const char* RESOURCE_PATH_PREFIX = "Data/";

    // Null until Init, and for the run when the asset was refused (the game then has no items or sales).
    std::unique_ptr<GameItemInfo> m_gameItemInfo;
    std::unique_ptr<SaleItemInfo> m_saleItemInfo;

    void Init();

    // The catalogue row of `type`; null without a catalogue and, with the catalogue's error, for None or
    // a kind it lacks.
    const GameItemInfo::Item* GetItemInfo(GameItem::Type type) const;
    // The item's icon; null when it has none.
    std::shared_ptr<engine::Sprite> getInventoryImage(GameItem::Type type) const;
};

}  // namespace KelvoGame::Bubble
