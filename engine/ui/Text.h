#pragma once
#include <string>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// UTF-8 text in the rect, laid out with the installed FontMetrics, with the rich-text tags of
// RichText unless supportRichText is off. Wrap breaks lines at the rect's width (Overflow lets them
// run on); Truncate drops the lines below the rect (Overflow shows them). As a layout element it asks
// for the width of its longest line unwrapped and the height of its lines wrapped at its width.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    // In canvas units; at least 1.
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { SetTextValue(m_fontStyle, style); }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { SetTextValue(m_alignment, alignment); }
    bool supportRichText() const { return m_supportRichText; }
    void SetSupportRichText(bool rich) { SetTextValue(m_supportRichText, rich); }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetTextValue(m_horizontalOverflow, mode); }
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetTextValue(m_verticalOverflow, mode); }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { SetTextValue(m_lineSpacing, spacing); }

    // The lines and runs as they stand in the rect now.
    const TextLayout& layout() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void SetVerticesDirty() override;
    void AppendTo(UiDrawList& list, const UiDrawList::Context& context) const override;

protected:
    // Text draws runs, not a mesh.
    void OnPopulateMesh(VertexHelper&) const override {}

private:
    template <typename T>
    void SetTextValue(T& field, T value) {
        if (field == value) return;
        field = value;
        SetAllDirty();
    }
    const std::vector<RichText::Glyph>& Glyphs() const;
    TextLayout::Settings SettingsFor(float width, float height, bool wrap, bool truncate) const;

    std::string m_text;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_supportRichText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    float m_lineSpacing = 1.0f;

    mutable std::vector<RichText::Glyph> m_glyphs;
    mutable bool m_glyphsDirty = true;
    mutable TextLayout m_layout;
    mutable bool m_layoutDirty = true;
    mutable Vector2 m_layoutSize;
};

}  // namespace engine
