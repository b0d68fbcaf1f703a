#include "board/BubbleColor.h"

#include "core/EnumNameTable.h"

namespace KelvoGame::Bubble {

namespace {

// None is left out on purpose: the absent colour has no text.
constexpr EnumName<BubbleColor::Color> kColorNames[] = {
    {BubbleColor::Red, "Red"},     {BubbleColor::Blue, "Blue"},     {BubbleColor::Yellow, "Yellow"},
    {BubbleColor::Green, "Green"}, {BubbleColor::Purple, "Purple"}, {BubbleColor::Orange, "Orange"},
    {BubbleColor::Pink, "Pink"},
};

constexpr EnumNameTable<BubbleColor::Color> kColorTable{kColorNames};

}  // namespace

std::optional<std::string_view> BubbleColor::ColorToName(Color color) {
    return kColorTable.NameOf(color);
}

}  // namespace KelvoGame::Bubble
