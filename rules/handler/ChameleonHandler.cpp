/*
 * Recolours the visible chameleons after a missed move, from the colours the shooter reports as
 * possible. The colours are gathered in a pooled list, which goes back to the pool whether or not
 * it held any.
 */
#include "rules/handler/ChameleonHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/runtime/Random.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play {

void ChameleonHandler::Handle() {
    const List<BubbleEntity*>* chameleons = VisibleBubbles(BubbleType::ChameleonBubble);
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    if (!chameleons || chameleons->empty() || !shooter || !IsMissedMove()) return;
    List<BubbleColor::Color>* colors = ListPool<BubbleColor::Color>::Get();
    shooter->GetPossibleColor(*colors);
    // With no colours there is no valid index to draw, so the chameleons stay as they are.
    if (!colors->empty()) {
        for (BubbleEntity* chameleon : *chameleons) {
            // Drawn inside the loop, so two chameleons can get different colours.
            const auto color = (*colors)[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(colors->size())))];
            BubbleEntityExtension::ChangeColor(*chameleon, color, true);
        }
    }
    ListPool<BubbleColor::Color>::Release(colors);
}

}  // namespace KelvoGame::Bubble::Play
