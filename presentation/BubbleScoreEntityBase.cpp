/*
 * Keeps the score in the text alone, with no number stored beside it: SetScore writes the digits
 * and Score parses them back.
 */
#include "presentation/BubbleScoreEntityBase.h"

#include <charconv>

#include "engine/math/Quaternion.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

void BubbleScoreEntityBase::SetScore(int score) {
    engine::TextMesh* text = textMesh.get();
    if (!text) return;
    char digits[16];
    // The longest 32-bit value, -2147483648, takes 11 characters. No terminator is written, so
    // written.ptr marks the end.
    const auto written = std::to_chars(digits, digits + sizeof digits, score);
    text->text.assign(digits, written.ptr);
}

int BubbleScoreEntityBase::Score() const {
    const engine::TextMesh* text = textMesh.get();
    int score = 0;
    // A failed parse leaves score at its 0; a text such as "12x" reads as 12.
    if (text) std::from_chars(text->text.data(), text->text.data() + text->text.size(), score);
    return score;
}

void BubbleScoreEntityBase::OnSpawn() {
    EntityBase::OnSpawn();
    engine::TextMesh* text = textMesh.get();
    if (!text) return;
    text->transform()->SetLocalPosition(engine::Vector3::zero());
    engine::Color color = text->color();
    color.a = 1.0f;
    text->SetColor(color);
}

void BubbleScoreEntityBase::LateUpdate() {
    transform()->SetRotation(engine::Quaternion::identity());
}

}  // namespace KelvoGame::Bubble
