#include "presentation/UIInGameTopBar.h"

#include "engine/ui/RectTransform.h"

namespace KelvoGame::Bubble::Play {

void UIInGameTopBar::Awake() {
    // The bar hangs from the top edge whatever the scene placed it at.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
}

}  // namespace KelvoGame::Bubble::Play
