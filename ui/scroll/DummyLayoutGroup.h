#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/UIBehaviour.h"

namespace KelvoGame {

// A layout group that lays out nothing: on an object between a layout root and rects placed by
// hand, it keeps the chain of layout groups unbroken without moving its children.
class DummyLayoutGroup : public engine::UIBehaviour,
                         public engine::ILayoutGroup,
                         public engine::ILayoutElement {
public:
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return 0.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
};

}  // namespace KelvoGame
