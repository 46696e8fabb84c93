/*
 * Checks how marked-up text becomes runs of one style, how text is counted and cut, and how a
 * label and hex colours build on that. Parsing yields a list of runs, each with its text, an
 * optional colour and a bold flag; counting and truncating then work on those runs. Lengths are in
 * code points, not bytes, so a cut does not split a valid character.
 */
#include "engine/RichText.h"

#include "engine/Label.h"
#include "engine/Utf8.h"
#include "tests/engine/UIWorld.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Engine::Color;
using Engine::RichText;
using Engine::TextRun;
using Engine::Utf8;

constexpr Color Red{1, 0, 0, 1};
// Hex 80 is 128 of 255, about 0.502, so a plain 0.5 would not match the parsed colour.
constexpr Color HalfGreen{0, 1, 0, 128.0f / 255.0f};

TEST(RichTextTest, ParsesTheSubsetAndKeepsAnythingElseAsText) {
    struct Case {
        const char* Input;
        std::vector<TextRun> Runs;
    };
    // Closing a nested colour returns to the outer one, and a tag left open runs to the end. Tags
    // outside the subset stay as text together with their closing tags. Neighbours of the same
    // style join, so "a<b></b>b" is one run. "\r\n" is one line break, but "\n\r" is two.
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {{"plain", std::nullopt, false}}},
        {"Earn <color=#ff0000>50</color> coins",
         {{"Earn ", std::nullopt, false}, {"50", Red, false}, {" coins", std::nullopt, false}}},
        {"<color=#00FF0080>x</color>", {{"x", HalfGreen, false}}},
        {"<COLOR=\"#ff0000\">q</Color>", {{"q", Red, false}}},
        {"<b>Big</b> deal", {{"Big", std::nullopt, true}, {" deal", std::nullopt, false}}},
        {"<color=#ff0000>a<color=#00ff0080>b</color>c</color>d",
         {{"a", Red, false}, {"b", HalfGreen, false}, {"c", Red, false}, {"d", std::nullopt, false}}},
        {"<color=#ff0000><b>x</b></color>", {{"x", Red, true}}},
        {"<b>open to the end", {{"open to the end", std::nullopt, true}}},
        {"<i>no</i> <color=red>x</color> </b> a<b",
         {{"<i>no</i> <color=red>x</color> </b> a<b", std::nullopt, false}}},
        {"<color=#12345>bad</color>", {{"<color=#12345>bad</color>", std::nullopt, false}}},
        {"2 < 3 <<b>b", {{"2 < 3 <", std::nullopt, false}, {"b", std::nullopt, true}}},
        {"a<b></b>b", {{"ab", std::nullopt, false}}},
        {"one\r\ntwo\rthree\nfour\n\r", {{"one\ntwo\nthree\nfour\n\n", std::nullopt, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        EXPECT_EQ(RichText::Parse(c.Input), c.Runs);
    }
    // Plain leaves tags alone but still turns line breaks into "\n".
    EXPECT_EQ(RichText::Plain("<b>x\r\n"), (std::vector<TextRun>{{"<b>x\n", std::nullopt, false}}));
}

TEST(RichTextTest, CountsAndCutsByCodePoint) {
    EXPECT_EQ(Utf8::CodePointCount("Zürich → 東京 🚢"), 13u);
    EXPECT_EQ(Utf8::Prefix("Zürich", 2), "Zü");
    EXPECT_EQ(Utf8::Prefix("🚢🚢", 1), "🚢");
    EXPECT_EQ(Utf8::Prefix("ab", 10), "ab");
    // A broken sequence counts byte by byte and is never cut into.
    const std::string broken = "a\xE2\x82"
                               "b\xF0";
    // The literal is in two pieces because b is a hex digit and would be read as part of the
    // escape before it. The five are a, two stray bytes, b and one more stray byte.
    EXPECT_EQ(Utf8::CodePointCount(broken), 5u);
    EXPECT_EQ(Utf8::Prefix(broken, 2), "a\xE2");

    const std::vector<TextRun> runs = RichText::Parse("Hé <color=#ff0000>wörld</color>\r\n!");
    // Three in "Hé ", five in "wörld", then the line break, which was two characters in the
    // source, and "!".
    EXPECT_EQ(RichText::CodePointCount(runs), 10u);
    EXPECT_EQ(RichText::LineCount(runs), 2);
    EXPECT_EQ(RichText::Truncate(runs, 5),
              (std::vector<TextRun>{{"Hé ", std::nullopt, false}, {"wö", Red, false}}));
    EXPECT_TRUE(RichText::Truncate(runs, 0).empty());
}

TEST(LabelTest, AppendingAcrossATagAndTypingItOut) {
    Testing::UIWorld world;
    Engine::Label& label = world.Scene.CreateUIObject("Text").AddComponent<Engine::Label>("Gold: <col");
    // The tag is split between the two texts, so it is recognised only if the label parses the
    // joined source again.
    label.AppendText("or=#ff0000>12</color>");
    EXPECT_EQ(label.PlainText(), "Gold: 12");
    EXPECT_EQ(label.CodePointCount(), 8u);
    label.SetMaxVisibleCharacters(7);
    // Tags do not count: "Gold: " takes six of the seven, which leaves one for the coloured run.
    EXPECT_EQ(label.VisibleRuns(),
              (std::vector<TextRun>{{"Gold: ", std::nullopt, false}, {"1", Red, false}}));

    label.SetColor(Color{1, 1, 1, 0.5f});
    // The run keeps its own red, while the label's alpha carries over: 1 * 0.5.
    EXPECT_EQ(label.RunColor(label.Runs()[1]), (Color{1, 0, 0, 0.5f}));
    label.SetRichTextEnabled(false);
    // The label keeps its source text, so the tags reappear when parsing is turned off.
    EXPECT_EQ(label.PlainText(), "Gold: <color=#ff0000>12</color>");
}

TEST(ColorTest, HexRoundTrip) {
    EXPECT_EQ(Color::FromHex("#ff000080")->ToHex(), "#ff000080");
    EXPECT_EQ(Color::FromHex("#FFFFFF"), Color::White());
    // In turn: empty, no hash, four digits, letters that are not hex, and ten digits.
    for (const char* bad : {"", "ff0000", "#ff00", "#ff00zz", "#ff0000ff00"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
}

} // namespace
