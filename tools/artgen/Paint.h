#pragma once
#include <cairo.h>

#include <functional>
#include <initializer_list>

#include "engine/math/Color.h"

namespace tools::art {

using engine::Color;
// Adds a shape to the current path; painters pass one to both the fill and its shadow.
using PathFn = std::function<void(cairo_t*)>;

struct Stop {
    double offset;
    Color color;
};

Color Mix(Color a, Color b, float t);
Color Lighter(Color c, float t);
Color Darker(Color c, float t);
Color WithAlpha(Color c, float alpha);

void SetSource(cairo_t* cr, Color c);
void SourceLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SourceRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                  std::initializer_list<Stop> stops);

// A blurred copy of the shape, offset and tinted, painted under what comes next. The shape is drawn in
// device space, so call these with an identity transform.
void SoftShadow(cairo_t* cr, const PathFn& path, double blur, double dx, double dy, Color color);
void Glow(cairo_t* cr, const PathFn& path, double blur, Color color);

// Fill with a top-lit vertical gradient of the colour, a darker outline and a thin highlight on the
// upper inside edge: the look of every raised piece (marks, icons, buttons).
void RaisedFill(cairo_t* cr, const PathFn& path, Color color, double outline, double top, double bottom);

}  // namespace tools::art
