#pragma once
#include <cairo.h>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Paint.h"

namespace tools::art {

// A chunky raised button face (rounded box or circle) in a colour, with its darker base below.
void PaintButtonFace(cairo_t* cr, double x, double y, double w, double h, double radius, Color color);

// Panels, buttons, bars, toggles, badges, level buttons and booster slots: Sprites/UI/.
void WriteUi(ArtWriter& out);

}  // namespace tools::art
