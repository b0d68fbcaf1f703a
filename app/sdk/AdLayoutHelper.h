#pragma once
#include "app/sdk/AdContainer.h"
#include "engine/math/Rect.h"

namespace KelvoGame::SdkSupportNS {

// Where on the screen a native advert goes: the Android layer draws it over the game in pixels.
class AdLayoutHelper {
public:
    AdLayoutHelper() = delete;

    // The container's rectangle in screen pixels, its bottom raised above a banner of
    // `bannerHeightInPx` pixels and `padding` canvas units, then cut to `aspect` (width / height; 0
    // keeps the shape): a box too wide is narrowed about its centre, keeping its bottom; a box too
    // tall is shortened, keeping its top and left edge. False, with a zero rectangle, when the
    // container is not on a canvas.
    static bool Layout(const AdContainer& container, float aspect, float bannerHeightInPx, float padding,
                       engine::Rect& adRect);
};

}  // namespace KelvoGame::SdkSupportNS
