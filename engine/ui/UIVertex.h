#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A corner of a graphic's mesh, in the graphic's local space; uv0 is in texture coordinates.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

}  // namespace engine
