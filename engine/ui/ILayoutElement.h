#pragma once

namespace engine {

// What a rect asks of the layout: its minimum, preferred and flexible sizes. A size below 0 means
// "no opinion": another element on the object, or the default, decides; among elements with an
// opinion the one of highest layoutPriority wins. The layout calls the two calculations, bottom up,
// before it reads the sizes of that axis.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

}  // namespace engine
