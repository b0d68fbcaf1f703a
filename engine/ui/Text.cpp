/*
 * Turns a string into styled glyphs, lays them out in the rect and adds the resulting runs to a
 * draw list in screen space. Parsing and layout are cached separately and done on demand from
 * const methods; SetVerticesDirty marks both stale. Measuring the preferred size shares the glyphs
 * but uses its own layout, so it leaves the one used for drawing untouched.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// TextLayout compares against infinity to recognise a side without a limit, so a merely large
// number would not do here.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

}  // namespace

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    SetAllDirty();
}

// The size is clamped before the comparison, so asking for 0 when it is already 1 dirties nothing.
void Text::SetFontSize(int size) {
    SetTextValue(m_fontSize, size < 1 ? 1 : size);
}

// The setters do not touch the two flags themselves; they rely on SetAllDirty ending up here.
void Text::SetVerticesDirty() {
    Graphic::SetVerticesDirty();
    m_glyphsDirty = true;
    m_layoutDirty = true;
}

// Has its own flag because a preferred size may refresh the glyphs while the cached layout is
// still stale.
const std::vector<RichText::Glyph>& Text::Glyphs() const {
    if (m_glyphsDirty) {
        RichText::Style base;
        base.size = m_fontSize;
        base.bold = m_fontStyle == FontStyle::Bold;
        RichText::Parse(m_text, m_supportRichText, base, m_glyphs);
        m_glyphsDirty = false;
    }
    return m_glyphs;
}

TextLayout::Settings Text::SettingsFor(float width, float height, bool wrap, bool truncate) const {
    TextLayout::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.wrap = wrap;
    settings.truncate = truncate;
    settings.alignment = m_alignment;
    settings.lineSpacing = m_lineSpacing;
    settings.baseSize = m_fontSize;
    return settings;
}

const TextLayout& Text::layout() const {
    RectTransform* rect = rectTransform();
    Vector2 size = rect ? rect->rect().size() : Vector2::zero();
    // The size is compared as well as the flag, so a resized rect is laid out again even if
    // nothing marked the text dirty.
    if (m_layoutDirty || !(size == m_layoutSize)) {
        m_layout.Lay(Glyphs(),
                     SettingsFor(size.x, size.y, m_horizontalOverflow == HorizontalWrapMode::Wrap,
                                 m_verticalOverflow == VerticalWrapMode::Truncate),
                     FontMetrics::Current());
        m_layoutSize = size;
        m_layoutDirty = false;
    }
    return m_layout;
}

float Text::preferredWidth() const {
    TextLayout unwrapped;
    unwrapped.Lay(Glyphs(), SettingsFor(kUnbounded, kUnbounded, false, false), FontMetrics::Current());
    return unwrapped.width();
}

// Depends on the rect's current width when wrapping, so the width must be settled before this is
// asked. The unlimited height also counts lines that truncation would hide.
float Text::preferredHeight() const {
    RectTransform* rect = rectTransform();
    TextLayout wrapped;
    wrapped.Lay(Glyphs(),
                SettingsFor(rect ? rect->rect().width : 0.0f, kUnbounded,
                            m_horizontalOverflow == HorizontalWrapMode::Wrap, false),
                FontMetrics::Current());
    return wrapped.height();
}

void Text::AppendTo(UiDrawList& list, const UiDrawList::Context& context) const {
    RectTransform* rect = rectTransform();
    Color multiplier = tint();
    multiplier.a *= context.alpha;
    // Fully transparent text leaves before any projection or layout is done.
    if (!rect || multiplier.a <= 0.0f) return;
    Rect box = rect->rect();
    Vector2 corner = RectTransformUtility::WorldToScreenPoint(context.camera,
                                                              rect->TransformPoint({box.xMin(), box.yMax()}));
    // One canvas unit across and up, in screen pixels: the canvas's scale and the rect's turn.
    Vector2 right = RectTransformUtility::WorldToScreenPoint(
                        context.camera, rect->TransformPoint({box.xMin() + 1.0f, box.yMax()})) -
                    corner;
    Vector2 up = RectTransformUtility::WorldToScreenPoint(
                     context.camera, rect->TransformPoint({box.xMin(), box.yMax() + 1.0f})) -
                 corner;
    for (const TextLayout::Run& run : layout().runs()) {
        UiDrawList::TextRun drawn;
        drawn.text = run.text;
        // Run positions count downwards from the top-left corner, hence the minus. With corner
        // (100, 300), right (2, 0) and up (0, 2), a run at x 10 and top 5 starts at (120, 290).
        drawn.origin = corner + right * run.x - up * run.top;
        drawn.right = right;
        drawn.up = up;
        drawn.fontSize = run.fontSize;
        drawn.bold = run.bold;
        // A colour tag keeps the text's alpha, so fading the text fades its coloured words too.
        Color base = color();
        // A run of alpha 0.8 in a text of alpha 0.5 gets 0.4, before the tint and the context's
        // alpha are multiplied in.
        Color runColor =
            run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a} : base;
        drawn.color = runColor * multiplier;
        list.AddText(std::move(drawn), context.clip);
    }
}

}  // namespace engine
