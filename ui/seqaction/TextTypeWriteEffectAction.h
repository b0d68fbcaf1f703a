#pragma once
#include <cstddef>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/seqaction/BaseSequenceAction.h"

namespace engine {
class Text;
}

namespace KelvoGame::SeqAction {

// Types `m_content` into the text one character a frame, the first in the frame it starts; cut
// short, it shows the whole line at once.
class TextTypeWriteEffectAction : public BaseSequenceAction {
public:
    TextTypeWriteEffectAction(engine::Text* text, std::string content)
        : m_text(text), m_content(std::move(content)) {}

    engine::Ref<engine::Text> m_text;
    std::string m_content;

    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnComplete() override;

private:
    std::size_t _curIndex = 0;  // bytes of m_content shown; a character of several bytes comes whole
};

}  // namespace KelvoGame::SeqAction
