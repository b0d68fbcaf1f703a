#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Sprite;

// A sprite over the rect (a plain rect in `color` without one):
// - Simple stretches the sprite over the rect;
// - Sliced keeps the sprite's border at its size and stretches the middle (borders shrink alike when
//   the rect is smaller than they are); fillCenter false leaves the middle out;
// - Filled shows part of it, `fillAmount` (0 to 1) of the way: Horizontal and Vertical from the
//   origin edge (OriginHorizontal, OriginVertical); Radial90 about the origin corner (Origin90),
//   Radial180 about the middle of the origin edge (Origin180), Radial360 about the centre starting
//   towards the origin edge (Origin360); radial fills turn clockwise or the other way.
// preserveAspect draws a simple or filled sprite at its own aspect, inside the rect by its pivot. As a
// layout element it asks for the sprite's size (a sliced one for its borders).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return m_type; }
    void SetType(Type type) { SetMeshValue(m_type, type); }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { SetMeshValue(m_preserveAspect, preserve); }
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { SetMeshValue(m_fillCenter, fill); }
    FillMethod fillMethod() const { return m_fillMethod; }
    // The fill origin goes back to the method's first.
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { SetMeshValue(m_fillClockwise, clockwise); }
    // The origin enum of the fill method, as a number.
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { SetMeshValue(m_fillOrigin, origin); }

    // Sprite pixels to a canvas unit: the sprite's pixels per unit over the canvas's reference.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's pixels at this scale (its anchors come together first).
    void SetNativeSize();

    const Texture* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return PreferredSize().x; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return PreferredSize().y; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) const override;

private:
    template <typename T>
    void SetMeshValue(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    Vector2 PreferredSize() const;
    Rect UvRect() const;
    // The rect the sprite covers: the whole rect, or its sprite-shaped part with preserveAspect.
    Rect DrawingRect() const;
    void AddSliced(VertexHelper& mesh, const Rect& area) const;
    void AddFilled(VertexHelper& mesh, const Rect& area) const;
    void AddRadial(VertexHelper& mesh, const Rect& area) const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    int m_fillOrigin = 0;
};

}  // namespace engine
