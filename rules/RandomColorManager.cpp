/*
 * Deals real colours out of a shuffled list to logical ones on demand. GetMappedColor is the one
 * place where a pair is made: it takes the colour off m_unmappedColorList and enters it in
 * _mappedColor and _mappedColorOrder, so list, tables and count stay in step. Level setup resets
 * everything and fills through it, which gives GetRandomColor something to pick from.
 */
#include "rules/RandomColorManager.h"

#include <algorithm>

#include "board/LevelItemFullDefinition.h"
#include "engine/geometry/Shuffle.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

namespace KelvoGame::Bubble::Play {

void RandomColorManager::Init() {
    // ResetColor leaves this table as it is, since _mappedColorCount bounds the valid part.
    _mappedColorOrder.fill(BubbleColor::None);
    ResetColor();
}

void RandomColorManager::ResetColor() {
    m_unmappedColorList.clear();
    for (int c = BubbleColor::StartColor; c <= BubbleColor::EndColor; ++c)
        m_unmappedColorList.push_back(static_cast<BubbleColor::Color>(c));
    _mappedColor.fill(BubbleColor::None);
    engine::Shuffle(m_unmappedColorList);
    _mappedColorCount = 0;
}

void RandomColorManager::SetupColorFromFromLevel(LevelItemFullDefinition& levelDef) {
    ResetColor();
    if (!levelDef.usedColors.empty()) {
        for (BubbleColor::Color color : levelDef.usedColors)
            GetMappedColor(color);
        // With usedColors {2, 5} and randomColors 4, colours 2 and 5 are mapped here; the walk
        // below then maps 1, finds 2 already mapped, maps 3 and stops at a count of 4.
        levelDef.randomColors = std::max(levelDef.randomColors, static_cast<int>(levelDef.usedColors.size()));
    }
    levelDef.randomColors = std::min(levelDef.randomColors, static_cast<int>(BubbleColor::MAX_BUBBLE_COLOR));
    // Colours mapped from usedColors add nothing here; seven logical colours take every real one, so the
    // walk ends by the last colour at the latest.
    for (int c = BubbleColor::StartColor;
         c <= BubbleColor::EndColor && _mappedColorCount < levelDef.randomColors; ++c)
        GetMappedColor(static_cast<BubbleColor::Color>(c));
}

BubbleColor::Color RandomColorManager::GetMappedColor(BubbleColor::Color color) {
    if (color == BubbleColor::None) return GetRandomColor();
    // A negative value would index before the table just as a value above 7 indexes past it.
    if (color < BubbleColor::None || color > BubbleColor::EndColor) {
        engine::Log::Error("invalid color ", static_cast<int>(color));
        return BubbleColor::None;
    }
    if (_mappedColor[color] != BubbleColor::None) return _mappedColor[color];
    if (m_unmappedColorList.empty()) {
        engine::Log::Error("Bug");
        return BubbleColor::None;
    }
    const int index = engine::Random::Range(0, static_cast<int>(m_unmappedColorList.size()));
    const BubbleColor::Color real = m_unmappedColorList[index];
    m_unmappedColorList.erase(m_unmappedColorList.begin() + index);
    // The count cannot run past the table: every entry uses up one of the seven listed colours,
    // and the table has eight places.
    _mappedColorOrder[_mappedColorCount++] = real;
    _mappedColor[color] = real;
    return real;
}

BubbleColor::Color RandomColorManager::GetRandomColor() const {
    if (_mappedColorCount == 0) {
        engine::Log::Error("GetRandomColor m_mappedColorCount==0");
        return BubbleColor::None;
    }
    return _mappedColorOrder[engine::Random::Range(0, _mappedColorCount)];
}

}  // namespace KelvoGame::Bubble::Play
