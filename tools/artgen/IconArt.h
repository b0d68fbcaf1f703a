#pragma once
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Glyph.h"

namespace tools::art {

// The white symbol of an icon ("play", "pause", ...) drawn in a box of `size` pixels at (x, y).
GlyphFn IconGlyph(const char* name, double x, double y, double size);

// White outlined symbols for buttons: Sprites/UI/Icons/<name>.
void WriteIcons(ArtWriter& out);

}  // namespace tools::art
