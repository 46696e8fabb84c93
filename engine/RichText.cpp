/*
 * Turns label markup into styled runs, then counts, joins or cuts those runs. Parse walks the text
 * from tag to tag with a stack of open colours and a depth count for bold, and hands each piece to
 * a RunBuilder, which merges neighbours of equal style and normalizes line breaks. The remaining
 * functions take finished runs, so what they count has its tags gone and its breaks already
 * reduced to '\n'. Nothing is kept between calls.
 */
#include "engine/RichText.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, and UTF-8 bytes above
               // 127 are negative where char is signed.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Appends text with its line breaks made '\n'.
void AppendNormalized(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            // A '\n' right after '\r' belongs to the same break and is skipped: "a\r\n\rb" becomes
            // "a\n\nb".
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out.push_back(text[i]);
        }
    }
}

// Collects pieces of text into runs. A line break never spans two pieces:
// pieces are cut only at a tag or at a literal '<'.
class RunBuilder {
public:
    void Append(std::string_view text, const std::optional<Color>& color, bool bold) {
        // Empty pieces must not open a run, or "<b></b>x" would begin with an empty bold one.
        if (text.empty()) {
            return;
        }
        if (mRuns.empty() || mRuns.back().TagColor != color || mRuns.back().Bold != bold) {
            mRuns.push_back({{}, color, bold});
        }
        AppendNormalized(mRuns.back().Text, text);
    }

    std::vector<TextRun> Take() { return std::move(mRuns); }

private:
    std::vector<TextRun> mRuns;
};

// The colour of "color=#abc" style tag bodies; none when it isn't one.
std::optional<Color> ColorTagValue(std::string_view body) {
    constexpr std::string_view Name = "color=";
    // The <= also turns down a bare "color=" with no value after it.
    if (body.size() <= Name.size() || !EqualsIgnoreCase(body.substr(0, Name.size()), Name)) {
        return std::nullopt;
    }
    std::string_view value = body.substr(Name.size());
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return Color::FromHex(value);
}

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    RunBuilder builder;
    std::vector<Color> colors;
    // A depth, not a flag: in "<b>a<b>b</b>c</b>" the first </b> lowers it from 2 to 1, so "c" is
    // still bold.
    int bold = 0;
    const auto current = [&]() -> std::optional<Color> {
        return colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    };

    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            builder.Append(text.substr(pos), current(), bold > 0);
            break;
        }
        builder.Append(text.substr(pos, open - pos), current(), bold > 0);
        const std::size_t close = text.find('>', open + 1);
        // With no '>' left, no later '<' can form a tag either, so the whole rest is literal.
        if (close == std::string_view::npos) {
            builder.Append(text.substr(open), current(), bold > 0);
            break;
        }
        const std::string_view body = text.substr(open + 1, close - open - 1);
        bool consumed = true;
        if (EqualsIgnoreCase(body, "b")) {
            ++bold;
        } else if (EqualsIgnoreCase(body, "/b") && bold > 0) {
            --bold;
        } else if (EqualsIgnoreCase(body, "/color") && !colors.empty()) {
            colors.pop_back();
        } else if (std::optional<Color> color = ColorTagValue(body)) {
            colors.push_back(*color);
        } else {
            consumed = false;
        }
        if (consumed) {
            pos = close + 1;
        } else {
            // Only the '<' is literal: the text after it may hold a real tag,
            // as in "a <<b>b".
            builder.Append(text.substr(open, 1), current(), bold > 0);
            // Steps past the '<' alone, which still moves forward on each pass, so the loop ends.
            pos = open + 1;
        }
    }
    return builder.Take();
}

std::vector<TextRun> RichText::Plain(std::string_view text) {
    RunBuilder builder;
    builder.Append(text, std::nullopt, false);
    return builder.Take();
}

std::string RichText::Concatenate(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) {
        text += run.Text;
    }
    return text;
}

std::size_t RichText::CodePointCount(const std::vector<TextRun>& runs) {
    std::size_t count = 0;
    for (const TextRun& run : runs) {
        count += Utf8::CodePointCount(run.Text);
    }
    return count;
}

// Keeps whole runs until the budget runs out inside one: "ab" and "cd" with count 3 give "ab",
// leave 1, then give "c". A count beyond the text returns everything.
std::vector<TextRun> RichText::Truncate(const std::vector<TextRun>& runs, std::size_t count) {
    std::vector<TextRun> kept;
    for (const TextRun& run : runs) {
        if (count == 0) {
            break;
        }
        const std::string_view prefix = Utf8::Prefix(run.Text, count);
        // Subtracts what the prefix really holds, since a run may be shorter than the budget. The
        // count is unsigned, so the prefix must not exceed it.
        count -= Utf8::CodePointCount(prefix);
        kept.push_back({std::string(prefix), run.TagColor, run.Bold});
    }
    return kept;
}

// No runs at all still make one line, and a trailing break opens another: "a\n" counts as 2.
int RichText::LineCount(const std::vector<TextRun>& runs) {
    int lines = 1;
    for (const TextRun& run : runs) {
        lines += static_cast<int>(std::count(run.Text.begin(), run.Text.end(), '\n'));
    }
    return lines;
}

} // namespace Engine
