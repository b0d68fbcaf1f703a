#pragma once
#include <array>
#include <memory>

#include "engine/scene/Ref.h"
#include "presentation/BubblePlayingHintEntity.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The combo count over the last match: "COMBO" and the count in digit sprites, 1 to 99.
class UICombo : public BubblePlayingHintEntity {
public:
    engine::Ref<engine::Text> comboLabel;                                      // may be absent
    std::array<engine::Ref<engine::SpriteRenderer>, 2> comboNumSpriteRenders;  // first and second digit
    std::array<std::shared_ptr<engine::Sprite>, 10> m_numSprites;              // by digit
    engine::Ref<engine::SpriteRenderer> comboSpriteRender;                     // the word

    void UpdateComboUi(int combo);

private:
    void UpdateCombNumSprite(int combo);
};

}  // namespace KelvoGame::Bubble::Play
