#pragma once
#include <array>

#include "board/BubbleColor.h"
#include "core/List.h"

namespace KelvoGame::Bubble {
struct LevelItemFullDefinition;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Turns the logical colours a level is written in into real bubble colours, drawn anew for every play:
// the same level looks different from play to play, while bubbles that share a logical colour always
// share a real one. The mapping is one-to-one: a real colour given out leaves the unmapped list.
class RandomColorManager {
public:
    // Indexed by logical colour 0 to 7; index 0 is never mapped.
    using ColorTable = std::array<BubbleColor::Color, BubbleColor::EndColor + 1>;

    void Init();
    // Forgets every mapping; the real colours are shuffled for the next ones.
    void ResetColor();
    // Maps the level's usedColors first, in order, then logical colours 1, 2, 3 ... until randomColors
    // are mapped. randomColors is raised to the length of usedColors and capped at 7, and written back.
    void SetupColorFromFromLevel(LevelItemFullDefinition& levelDef);
    // The real colour of a logical one, mapped on first use. None picks one of the mapped colours.
    BubbleColor::Color GetMappedColor(BubbleColor::Color color);
    // One of the real colours mapped so far, uniformly.
    BubbleColor::Color GetRandomColor() const;

    const ColorTable& m_mappedColor() const { return _mappedColor; }
    // The real colours in the order they were given out; the first m_mappedColorCount entries are valid.
    const ColorTable& m_mappedColorOrder() const { return _mappedColorOrder; }
    int m_mappedColorCount() const { return _mappedColorCount; }

private:
    List<BubbleColor::Color> m_unmappedColorList;
    ColorTable _mappedColor{};
    ColorTable _mappedColorOrder{};
    int _mappedColorCount = 0;
};

}  // namespace KelvoGame::Bubble::Play
