#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object, every frame before the layout, so that
// the UI keeps its proportions on any screen. With ScaleWithScreenSize the UI is laid out for
// `referenceResolution`: MatchWidthOrHeight scales by the width's ratio (match 0), the height's
// (match 1) or a blend of the two, taken in log space so that doubling one and halving the other
// cancel; Expand takes the smaller ratio (all of the reference shows), Shrink the larger.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    // The scale of ConstantPixelSize.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return m_referenceResolution; }
    // Both sides above 0, else refused with an error.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    // Sets the canvas's scale for the screen now.
    void Handle();

protected:
    void OnEnable() override { Handle(); }
    // The canvas goes back to one pixel a unit.
    void OnDisable() override;

private:
    float ScreenScale(Vector2 screen) const;

    ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
