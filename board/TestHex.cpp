/*
 * Shows a slider's value, cut to a whole number, beside its wrapped value.
 */
#include "board/TestHex.h"

#include <string>

namespace KelvoGame::Bubble {

int TestHex::wrap(int v) {
    const int m = v % kRing;
    // The remainder keeps the sign of v: -3 gives -3, then 47.
    return m < 0 ? m + kRing : m;
}

void TestHex::OnSliderValueChanged(float f) {
    const int v = static_cast<int>(f);
    if (m_valueText) m_valueText->SetText(std::to_string(v) + "," + std::to_string(wrap(v)));
}

}  // namespace KelvoGame::Bubble
