/*
 * Draws a combo count from 1 to 99 with one or two digit sprites and hides both digits for any
 * other number.
 */
#include "presentation/UICombo.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {

void UICombo::UpdateComboUi(int combo) {
    // Both renderers are required even for a single digit, since UpdateCombNumSprite uses them
    // without a check.
    if (comboNumSpriteRenders[0] && comboNumSpriteRenders[1]) UpdateCombNumSprite(combo);
}

void UICombo::UpdateCombNumSprite(int combo) {
    engine::SpriteRenderer* first = comboNumSpriteRenders[0].get();
    engine::SpriteRenderer* second = comboNumSpriteRenders[1].get();
    // Hiding both first clears the old second digit when the count drops from 12 to 3.
    first->gameObject()->SetActive(false);
    second->gameObject()->SetActive(false);
    if (combo >= 1 && combo <= 9) {
        first->SetSprite(m_numSprites[static_cast<std::size_t>(combo)]);
        first->gameObject()->SetActive(true);
    } else if (combo >= 10 && combo <= 99) {
        // For 47 the second digit is 47 % 10 = 7 and the first 47 / 10 = 4. Both sprites are set
        // before the bounds are read, because the widths depend on them.
        second->SetSprite(m_numSprites[static_cast<std::size_t>(combo % 10)]);
        first->SetSprite(m_numSprites[static_cast<std::size_t>(combo / 10)]);
        // The second digit stands right beside the first.
        engine::Transform* secondTr = second->transform();
        const engine::Vector3 at = secondTr->localPosition();
        // Half of each width separates the centres: a first digit at x 0, 0.6 wide, puts a second
        // one 0.4 wide at 0.5.
        const float x = first->transform()->localPosition().x + first->bounds().size().x / 2.0f +
                        second->bounds().size().x / 2.0f;
        secondTr->SetLocalPosition({x, at.y, at.z});
        first->gameObject()->SetActive(true);
        second->gameObject()->SetActive(true);
    }
}

}  // namespace KelvoGame::Bubble::Play
