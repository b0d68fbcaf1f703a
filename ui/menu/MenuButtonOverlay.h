#pragma once
#include "engine/scene/Ref.h"
#include "ui/menu/MenuButtonItem.h"

namespace engine {
class Image;
}

namespace KelvoGame::Bubble::Menu {

// The screen dimmer behind the open menu button: fades to half and back, without delays.
class MenuButtonOverlay : public MenuButtonItem {
public:
    static constexpr float OpenAlpha = 0.5f;

    engine::Ref<engine::Image> m_image;  // found when created

private:
    void Awake() override;
    void SetShown(bool shown) override;
    void PoseOpen() override;
    void PoseClosed() override;
    void AddShowTweens(engine::Sequence& sequence, float duration) override;
    void AddHideTweens(engine::Sequence& sequence, float duration) override;
    bool UsesDelays() const override { return false; }
    void SetAlpha(float alpha);
};

}  // namespace KelvoGame::Bubble::Menu
