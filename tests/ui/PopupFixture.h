#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/audio/AudioManager.h"
#include "app/audio/MainAudioListener.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageTable.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/RectTransform.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIButton.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::UI {

// What a popup's content component hears of its popup, written down in order.
class PopupMessages : public engine::Behaviour {
public:
    std::vector<std::string> heard;

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table{{
            {"ShowPopupAnimation", &PopupMessages::OnShow},
            {"HidePopupAnimation", &PopupMessages::OnHide},
            {"OnHideByButton", &PopupMessages::OnHideByButton},
        }};
        return &table;
    }

private:
    void OnShow(bool instant) { heard.push_back(instant ? "show instant" : "show"); }
    void OnHide(bool instant) { heard.push_back(instant ? "hide instant" : "hide"); }
    void OnHideByButton(InOut::UIButton* button) {
        heard.push_back("hide by " + button->gameObject()->name());
    }
};

// A headless world with the popup manager, the sound, an event system and a popup canvas on the
// 720 x 1280 screen (one canvas unit a pixel). Popups are made by the scenes' own frame builder inside
// a template, so they wake as the scenes' popups do: once the builder has returned.
class PopupTest : public engine::testing::WorldTest {
protected:
    static constexpr engine::Vector2 kPanelSize{500.0f, 400.0f};
    // The panel rises from one screen height below its place.
    static constexpr float kScreenHeight = 1280.0f;
    // Every popup animation of the frame has ended by then.
    static constexpr int kAnimationFrames = 40;

    void SetUp() override {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* ear = engine::GameObject::Create("Main Camera");
        ear->AddComponent<engine::AudioListener>();
        ear->AddComponent<Bubble::Audio::MainAudioListener>();
        engine::GameObject::Create("AudioManager")->AddComponent<Bubble::Audio::AudioManager>();
        manager = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        canvas = Bubble::Popups::BuildPopupCanvas("Popups", nullptr)->transform();
        StepFrames(1);
    }

    struct Made {
        UIPopup* popup = nullptr;
        Bubble::Popups::PopupFrame frame;
        PopupMessages* messages = nullptr;
    };

    // A popup of the frame for slot `name`; `adjust` changes its parts before they wake.
    Made MakePopup(UIPopupNameType name,
                   const std::function<void(Bubble::Popups::PopupFrame&)>& adjust = {}) {
        Made made;
        const std::string holder = "Holder" + std::to_string(++m_made);
        world().templates().Register<engine::RectTransform>(holder, [&](engine::GameObject& root) {
            auto* rect = static_cast<engine::RectTransform*>(root.transform());
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            made.frame = Bubble::Popups::BuildPopupFrame(root.transform(), name, kPanelSize, "Title");
            Bubble::Popups::AddCloseButton(made.frame.panel);
            made.messages = made.frame.root->AddComponent<PopupMessages>();
            if (adjust) adjust(made.frame);
        });
        engine::Object::Instantiate(holder, canvas);
        made.popup = made.frame.popup;
        return made;
    }

    static bool Shown(const UIPopup* popup) { return popup->gameObject()->activeSelf(); }
    static float PanelY(const Made& made) { return made.frame.panel->anchoredPosition().y; }
    // The screen point of a point of the canvas, from its centre.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return canvasPoint + engine::Vector2{360.0f, 640.0f};
    }
    void TapCloseOf(const Made& made) {
        const engine::Vector2 corner{kPanelSize.x / 2.0f - 28.0f, kPanelSize.y / 2.0f - 28.0f};
        input().Tap(Screen(made.frame.panel->anchoredPosition() + corner));
    }

    int Heard(const std::string& sound) {
        auto* backend =
            dynamic_cast<engine::NullAudioBackend*>(&world().GetSystem<engine::AudioSystem>()->backend());
        int count = 0;
        for (const std::string& played : backend->PlayedSounds())
            count += played.find(sound) != std::string::npos ? 1 : 0;
        return count;
    }

    UIManager* manager = nullptr;
    engine::Transform* canvas = nullptr;

private:
    int m_made = 0;
};

}  // namespace KelvoGame::UI
