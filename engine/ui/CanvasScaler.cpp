/*
 * Turns its settings and the screen size into a scale and hands it, with the reference pixels per
 * unit, to the root canvas on the same object. The setters only store values, which reach the
 * canvas at the next Handle; enabling the component calls it at once. Disabling resets the canvas
 * to its defaults.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Error("CanvasScaler: the scale factor of '", name(), "' must be above 0, not ", factor);
        return;
    }
    m_scaleFactor = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // NaN fails these comparisons too. ScreenScale divides by both sides, so neither may be 0.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::Error("CanvasScaler: the reference resolution of '", name(),
                   "' must be above 0 on both sides, not ", resolution);
        return;
    }
    m_referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_matchWidthOrHeight = Mathf::Clamp01(match);
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("CanvasScaler: the reference pixels per unit of '", name(), "' must be above 0, not ",
                   pixelsPerUnit);
        return;
    }
    m_referencePixelsPerUnit = pixelsPerUnit;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas is left alone because it reads its scale from its root.
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    float scale = m_uiScaleMode == ScaleMode::ConstantPixelSize ? m_scaleFactor
                                                                : ScreenScale(canvas->pixelRect().size());
    // A 0 x 0 screen yields no scale above 0, and the canvas then keeps its last one.
    if (scale > 0.0f) canvas->SetScaleFactor(scale);
    canvas->SetReferencePixelsPerUnit(m_referencePixelsPerUnit);
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(Canvas::kDefaultReferencePixelsPerUnit);
    }
}

// Example with a reference of 800 x 600 and a screen of 1600 x 600: the ratios are 2 and 1, their
// logs 1 and 0. A match of 0.5 blends these to 0.5 and gives 2^0.5, about 1.41; Expand gives 1 and
// Shrink 2.
float CanvasScaler::ScreenScale(Vector2 screen) const {
    float widthRatio = screen.x / m_referenceResolution.x;
    float heightRatio = screen.y / m_referenceResolution.y;
    switch (m_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            return std::exp2(
                Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), m_matchWidthOrHeight));
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
    }
    return 1.0f;
}

}  // namespace engine
