/*
 * Shows a growing prefix of the line, with _curIndex as its length in bytes. The index moves by
 * whole UTF-8 characters, so a prefix never ends inside one.
 */
#include "ui/seqaction/TextTypeWriteEffectAction.h"

#include "engine/ui/Text.h"

namespace KelvoGame::SeqAction {

namespace {

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    // Starting at 1 makes the index advance on any byte. For the bytes C3 A9 the second one,
    // masked with C0, gives 80 and is counted, so the length is 2.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

}  // namespace

void TextTypeWriteEffectAction::OnStart() {
    if (engine::Text* text = m_text.get()) {
        text->SetEnabled(true);
        text->SetText("");
    }
    _curIndex = 0;
    BaseSequenceAction::OnStart();
}

void TextTypeWriteEffectAction::OnUpdate(float) {
    // Tested before typing, so three characters take four updates and an empty line completes on
    // the first.
    if (_curIndex >= m_content.size()) {
        m_isComplete = true;
        return;
    }
    _curIndex += CharacterLength(m_content, _curIndex);
    if (engine::Text* text = m_text.get()) text->SetText(m_content.substr(0, _curIndex));
}

void TextTypeWriteEffectAction::OnComplete() {
    if (engine::Text* text = m_text.get()) text->SetText(m_content);
    BaseSequenceAction::OnComplete();
}

}  // namespace KelvoGame::SeqAction
