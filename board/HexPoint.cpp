/*
 * Writes a cell as its stored x and y, without z.
 */
#include "board/HexPoint.h"

#include <ostream>

namespace KelvoGame::Bubble {

std::ostream& operator<<(std::ostream& os, HexPoint p) {
    return os << '(' << p.x << ", " << p.y << ')';
}

}  // namespace KelvoGame::Bubble
