#pragma once
#include <cairo.h>

namespace tools::art {

// Path builders: each adds one closed shape to the current path, centred on (cx, cy) unless it says
// otherwise. `size` is the shape's full height.
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotationDeg);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void Heart(cairo_t* cr, double cx, double cy, double size);
void Drop(cairo_t* cr, double cx, double cy, double size);
void Clover(cairo_t* cr, double cx, double cy, double size);
void Crescent(cairo_t* cr, double cx, double cy, double size);
void Triangle(cairo_t* cr, double cx, double cy, double size);
void Diamond(cairo_t* cr, double cx, double cy, double size);
void Bolt(cairo_t* cr, double cx, double cy, double size);
// A heraldic shield, pointed at the bottom.
void ShieldOutline(cairo_t* cr, double cx, double cy, double size);
void Gear(cairo_t* cr, double cx, double cy, double r, int teeth);
// Bold sans-serif text centred on (cx, cy); `size` is the font size in pixels.
void Text(cairo_t* cr, const char* text, double cx, double cy, double size);

}  // namespace tools::art
