#include "board/BubbleTypeColor.h"

namespace KelvoGame::Bubble {

int32_t BubbleTypeColor::ToID256(BubbleType::Type type, BubbleColor::Color color) {
    // A remainder keeps the sign of its value, so a negative value read from a file stays negative.
    return type % 65536 + color % 65536 + BubbleType::MAX_BUBBLE_TYPE;
}

std::string BubbleTypeColor::ToString() const {
    return BubbleType::TypeToName(type) + std::string(BubbleColor::ColorToName(color).value_or(""));
}

}  // namespace KelvoGame::Bubble
