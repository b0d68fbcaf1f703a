#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace KelvoGame::SeqAction {

class SequenceActionManager;

// A story scene of two dialogs, each two portraits fading in with their typed lines, waiting for a tap
// at the end of each; a tap cuts the step under way short, the skip button ends the scene. The scene
// then fades out and removes itself. It runs when its object starts.
class SImpleCutScene : public engine::Behaviour {
public:
    struct DialogInfo {
        engine::Ref<engine::GameObject> Dialog;
        engine::Ref<engine::Image> image01;  // each on an object with a canvas group
        engine::Ref<engine::Image> image02;
        engine::Ref<engine::Text> text01;
        std::string textStr01;
        engine::Ref<engine::Text> text02;
        std::string textStr02;
        engine::Ref<engine::Image> imageHelp;  // may be none; never shown
    };
    using OnStoryLineCompete = engine::Event<>;

    std::vector<DialogInfo> Dialogs;  // two at least
    OnStoryLineCompete onCompleted;
    engine::Ref<SequenceActionManager> _actionManager;

    // A tap on the dialog panel.
    void OnPanelClick();
    void OnSkipButtonClick() { Finish(); }
    void Finish();

private:
    void Start() override;
    void OnDestroy() override;

    // The steps of one dialog; the first waits 2 s before anything shows.
    void AddDialog(DialogInfo& dialog, bool first);

    bool m_finishing = false;
};

}  // namespace KelvoGame::SeqAction
