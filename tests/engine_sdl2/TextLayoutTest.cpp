#include "engine/backends/sdl2/TextLayout.h"

#include "engine/RichText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::TextAlignment;
using Engine::TextLayout;
using Engine::TextRun;

// Ten pixels a byte, twelve in bold: widths that can be read off the text.
float FakeMeasure(std::string_view text, bool bold) {
    return static_cast<float>(text.size()) * (bold ? 12.0f : 10.0f);
}

// Each line as its pieces' texts joined by '|', so a test reads the layout.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(static_cast<std::size_t>(layout.LineCount()));
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        std::string& line = lines[static_cast<std::size_t>(piece.Line)];
        line += (line.empty() ? "" : "|") + piece.Text;
    }
    return lines;
}

TextLayout Lay(std::string_view rich, float wrapWidth) {
    return TextLayout(Engine::RichText::Parse(rich), FakeMeasure, wrapWidth);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndDropsTheSpacesAtTheBreak) {
    struct Case {
        const char* Text;
        float Wrap;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"one two three", 0.0f, {"one two three"}},
        {"one two three", 70.0f, {"one two", "three"}},
        // Exactly the width still fits.
        {"one two three", 130.0f, {"one two three"}},
        // A word wider than the box sits alone and overflows, never split.
        {"a enormousword b", 50.0f, {"a", "enormousword", "b"}},
        // Breaks are kept; spaces before them are not, indentation after is.
        {"coins   \n  42", 0.0f, {"coins", "  42"}},
        {"\n\nend", 0.0f, {"", "", "end"}},
        {"", 100.0f, {""}},
        // Trailing spaces after the last word take no room.
        {"total   ", 0.0f, {"total"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(Lay(c.Text, c.Wrap)), c.Expected) << c.Text << " at " << c.Wrap;
    }
}

TEST(TextLayoutTest, EachRunOnALineIsOnePieceMeasuredWhole) {
    // "Quay" and "vale" are one word in two colours: two pieces, one line.
    const TextLayout layout = Lay("<color=#ffd27a>Quay</color>vale is <b>up</b>", 0.0f);
    ASSERT_EQ(layout.Pieces().size(), 3u);
    const std::vector<TextLayout::Piece>& p = layout.Pieces();
    EXPECT_EQ(p[0].Text, "Quay");
    EXPECT_EQ(p[1].Text, "vale is ");
    EXPECT_EQ(p[2].Text, "up");
    EXPECT_EQ(p[0].Run, 0u);
    EXPECT_EQ(p[1].Run, 1u);
    EXPECT_EQ(p[2].Run, 2u);
    EXPECT_FLOAT_EQ(p[1].X, 40.0f);
    EXPECT_FLOAT_EQ(p[2].X, 120.0f);
    // Bold is measured as bold.
    EXPECT_FLOAT_EQ(p[2].Width, 24.0f);
    EXPECT_FLOAT_EQ(layout.LineWidth(0), 144.0f);
}

TEST(TextLayoutTest, AWrappedWordInAColourKeepsItsRun) {
    const TextLayout layout = Lay("earn <color=#00ff00>more coins</color>", 100.0f);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"earn |more", "coins"}));
    EXPECT_EQ(layout.Pieces().back().Run, 1u);
    EXPECT_FLOAT_EQ(layout.Pieces().back().X, 0.0f);
}

TEST(TextLayoutTest, AlignsLinesAcrossAndTheBlockDownTheBox) {
    const TextLayout layout = Lay("wide line\nab", 0.0f);
    ASSERT_EQ(layout.LineCount(), 2);
    EXPECT_FLOAT_EQ(layout.Width(), 90.0f);
    // A box from x 100, 200 wide; from y 50, 100 tall; lines 30 apart.
    EXPECT_FLOAT_EQ(layout.LineLeft(1, TextAlignment::UpperLeft, 100.0f, 200.0f), 100.0f);
    EXPECT_FLOAT_EQ(layout.LineLeft(1, TextAlignment::MiddleCenter, 100.0f, 200.0f), 190.0f);
    EXPECT_FLOAT_EQ(layout.LineLeft(0, TextAlignment::LowerRight, 100.0f, 200.0f), 210.0f);
    EXPECT_FLOAT_EQ(layout.BlockTop(TextAlignment::UpperCenter, 50.0f, 100.0f, 30.0f), 50.0f);
    EXPECT_FLOAT_EQ(layout.BlockTop(TextAlignment::MiddleLeft, 50.0f, 100.0f, 30.0f), 70.0f);
    EXPECT_FLOAT_EQ(layout.BlockTop(TextAlignment::LowerRight, 50.0f, 100.0f, 30.0f), 90.0f);
    // A box of no size (a world label's anchor point): centred on the point.
    EXPECT_FLOAT_EQ(layout.LineLeft(0, TextAlignment::MiddleCenter, 300.0f, 0.0f), 255.0f);
    EXPECT_FLOAT_EQ(layout.BlockTop(TextAlignment::MiddleCenter, 300.0f, 0.0f, 30.0f), 270.0f);
}

} // namespace
