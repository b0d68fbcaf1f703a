/*
 * Checks rich text parsing, then the layout of the parsed text, then what is drawn from it. The
 * parsing tests turn a tagged string into glyphs and compare them in stretches of one style. The
 * Texts tests lay out a label in a rect of known size, where the headless metrics make each width
 * simple arithmetic, and read back its runs. The last test follows the runs into the UI draw list,
 * with their final colours and screen positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace uitest {
namespace {

using engine::RichText;
using engine::TextAnchor;
using engine::TextLayout;
using engine::Vector2;

struct StyledPart {
    std::string text;
    int size;
    bool bold;
    // Says whether a colour is set, not which one; the colour's value has a test of its own below.
    bool coloured;
};

struct RichCase {
    const char* name;
    const char* source;
    std::vector<StyledPart> parts;  // consecutive glyphs of one style
};

// Joins neighbouring glyphs of the same style, so "a<b>b</b>c" comes back as three parts: a, bold
// b, c. Two different colours side by side would join into one part, as only the presence of a
// colour is compared.
std::vector<StyledPart> PartsOf(const std::vector<RichText::Glyph>& glyphs) {
    std::vector<StyledPart> parts;
    for (const RichText::Glyph& g : glyphs) {
        // The empty check comes first because back() may not be called on an empty vector.
        if (parts.empty() || parts.back().size != g.style.size || parts.back().bold != g.style.bold ||
            parts.back().coloured != g.style.color.has_value())
            parts.push_back({"", g.style.size, g.style.bold, g.style.color.has_value()});
        RichText::AppendUtf8(g.codepoint, parts.back().text);
    }
    return parts;
}

class RichTextParsing : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, TagsStyleWhatTheyEncloseAndOtherTextShows) {
    std::vector<RichText::Glyph> glyphs;
    RichText::Parse(GetParam().source, true, RichText::Style{}, glyphs);
    std::vector<StyledPart> parts = PartsOf(glyphs);
    const std::vector<StyledPart>& expected = GetParam().parts;
    // Stops the test on a different count, as the loop below indexes both lists by the same i.
    ASSERT_EQ(parts.size(), expected.size()) << GetParam().name;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].text, expected[i].text) << GetParam().name;
        EXPECT_EQ(parts[i].size, expected[i].size) << GetParam().name;
        EXPECT_EQ(parts[i].bold, expected[i].bold) << GetParam().name;
        EXPECT_EQ(parts[i].coloured, expected[i].coloured) << GetParam().name;
    }
}

// Size 14 without a tag is the default style's. A tag that cannot be used stays in the text as
// written, and the byte 0xFF, which is never valid in UTF-8, turns into U+FFFD (EF BF BD).
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParsing,
    testing::Values(
        RichCase{
            "bold", "a<b>b</b>c", {{"a", 14, false, false}, {"b", 14, true, false}, {"c", 14, false, false}}},
        RichCase{"nested size in colour",
                 "<color=#FF8000>x<size=30>y</size></color>z",
                 {{"x", 14, false, true}, {"y", 30, false, true}, {"z", 14, false, false}}},
        RichCase{"an open tag lasts to the end", "<b>on and on", {{"on and on", 14, true, false}}},
        RichCase{"unknown tags and bad values show",
                 "<i>x</i><size=big>",
                 {{"<i>x</i><size=big>", 14, false, false}}},
        RichCase{"a closing tag with nothing open shows", "a</b>", {{"a</b>", 14, false, false}}},
        RichCase{"code points, and a broken byte",
                 "d\xC3\xA9j\xC3\xA0 \xFF",
                 {{"d\xC3\xA9j\xC3\xA0 \xEF\xBF\xBD", 14, false, false}}}));

TEST(RichTextColour, AColourTagGivesItsColour) {
    std::vector<RichText::Glyph> glyphs;
    RichText::Parse("<color=#FF000080>r</color>", true, RichText::Style{}, glyphs);
    ASSERT_EQ(glyphs.size(), 1u);
    ASSERT_TRUE(glyphs[0].style.color.has_value());
    EXPECT_EQ(*glyphs[0].style.color, engine::Color::FromHex(0xFF000080));
    // The vector still holds the glyph from above; 12 is 3 + 5 + 4 for this string alone, so Parse
    // has to replace the old content and not add to it.
    RichText::Parse("<b>plain</b>", false, RichText::Style{}, glyphs);
    EXPECT_EQ(glyphs.size(), 12u);  // off, the tags are text
}

// With the headless metrics every glyph is half the font size wide and a line is the font size high.
class Texts : public UiFixture {
protected:
    engine::Text* Label(const std::string& text, Vector2 size) {
        auto* label = Panel("Label", {0, 0}, size)->AddComponent<engine::Text>();
        label->SetFontSize(20);
        label->SetText(text);
        return label;
    }
    static std::vector<std::string> RunTexts(const TextLayout& layout) {
        std::vector<std::string> texts;
        for (const TextLayout::Run& run : layout.runs())
            texts.push_back(run.text);
        return texts;
    }
};

TEST_F(Texts, LinesWrapAtTheWidthAndAlignInTheRect) {
    engine::Text* label = Label("one two three", {100, 100});  // ten glyphs to a line
    label->SetAlignment(TextAnchor::MiddleRight);

    const TextLayout& layout = label->layout();
    // "one two" takes 70 of the 100; with " three" it would need 130. The space at the break
    // belongs to neither run.
    EXPECT_EQ(RunTexts(layout), (std::vector<std::string>{"one two", "three"}));
    ASSERT_EQ(layout.runs().size(), 2u);
    EXPECT_FLOAT_EQ(layout.runs()[0].x, 100 - 70);
    EXPECT_FLOAT_EQ(layout.runs()[1].x, 100 - 50);
    EXPECT_FLOAT_EQ(layout.runs()[0].top, 30);  // two lines of 20 in the middle of 100
    // The preferred width is that of the text on one line, 13 glyphs of 10, while the preferred
    // height counts the two wrapped lines.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 130);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 40);

    label->SetText("abcdefghijkl");  // a word longer than the line breaks inside it
    EXPECT_EQ(RunTexts(label->layout()), (std::vector<std::string>{"abcdefghij", "kl"}));
}

TEST_F(Texts, LinesBelowTheRectAreDroppedUnlessTheyMayOverflow) {
    engine::Text* label = Label("a\nb\nc", {100, 50});
    // Two lines fill 40 of the 50; the third would end at 60.
    EXPECT_EQ(RunTexts(label->layout()), (std::vector<std::string>{"a", "b"}));
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    EXPECT_EQ(RunTexts(label->layout()), (std::vector<std::string>{"a", "b", "c"}));
    label->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    // These 25 glyphs need 250 in a rect 100 wide, so a single line means that wrapping is off.
    label->SetText("no wrap when it overflows");
    EXPECT_EQ(label->layout().lineCount(), 1);
}

TEST_F(Texts, RunsOfMixedSizesStandOnTheLineAndDrawInTheirColours) {
    engine::Text* label = Label("ab<size=40>C</size><color=#00FF00>d</color>", {200, 100});
    label->SetColor({1, 1, 1, 0.5f});

    const TextLayout& layout = label->layout();
    ASSERT_EQ(layout.runs().size(), 3u);
    EXPECT_FLOAT_EQ(layout.runs()[0].top, 20);  // a line of 40, the small run at its bottom
    // "ab" is 2 x 10 wide and the C at size 40 is 20, which puts the runs at 0, 20 and 40.
    EXPECT_FLOAT_EQ(layout.runs()[1].x, 20);
    EXPECT_FLOAT_EQ(layout.runs()[2].x, 40);

    const engine::UiDrawList& list = Draw();
    ASSERT_EQ(list.textRuns().size(), 3u);
    const auto& green = list.textRuns()[2];
    EXPECT_EQ(green.text, "d");
    // The tag gives the green, and the label's own alpha of 0.5 still applies to it.
    EXPECT_EQ(green.color, (engine::Color{0, 1, 0, 0.5f}));
    // The rect's top-left corner is canvas (-100, 50), screen (260, 690); this run starts 40 in and 20 down.
    EXPECT_EQ(green.origin, (Vector2{300, 670}));
    // Unit axes, since nothing here is turned and a canvas unit is one pixel.
    EXPECT_EQ(green.right, (Vector2{1, 0}));
    EXPECT_EQ(green.up, (Vector2{0, 1}));
}

}  // namespace
}  // namespace uitest
