/*
 * Checks rendered text by comparing pixels. Draw sends a Case through the text renderer onto a
 * Canvas, a software surface whose pixels can be copied out, and Differing counts the pixels in
 * which two such pictures disagree. The reference pictures come from a renderer with no earlier
 * draws, from SDL2_ttf used directly, or from a cleared canvas. The tests also count open faces
 * and size changes, and try fonts that are missing, empty or damaged.
 */
#include "engine/backends/sdl2/TextRenderer.h"

#include "support/LogCapture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::TextAlignment;
using Engine::TextOutline;
using Engine::TextRenderer;
using Engine::TextRun;

constexpr int Width = 320;
constexpr int Height = 160;

// What the text renderer drew into a software surface, pixel by pixel.
class Canvas {
public:
    Canvas() {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    }
    // The class owns two raw SDL handles, so a copy would free both a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
    }

    SDL_Renderer* Renderer() const { return mRenderer; }

    // Fills the canvas with one opaque colour. Pictures are only comparable when both started from
    // this background.
    void Clear() {
        SDL_SetRenderDrawColor(mRenderer, 20, 30, 40, 255);
        SDL_RenderClear(mRenderer);
    }

    std::vector<std::uint32_t> Pixels() const {
        // SDL may hold draw calls back in a batch; the flush makes them reach the surface before
        // its memory is read.
        SDL_RenderFlush(mRenderer);
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(Width * Height));
        for (int y = 0; y < Height; ++y) {
            // The pitch is the length of a row in bytes and can exceed Width * 4, so each row's
            // start is worked out from it and padding never gets into the copy.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(mSurface->pixels) + y * mSurface->pitch);
            pixels.insert(pixels.end(), row, row + Width);
        }
        return pixels;
    }

private:
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

// How many pixels two pictures of the canvas differ in.
std::size_t Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t count = 0;
    // Stops at the shorter picture. Canvas pictures all hold Width * Height pixels, so nothing is
    // passed over here.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        count += a[i] != b[i] ? 1 : 0;
    }
    return count;
}

struct Case {
    const char* Text;
    int PointSize;
    bool Bold;
    // Pixels; 0 for none.
    float Outline;
    // 0 lays the text out on one line.
    float WrapWidth;
};

// The line height that the renderer turns into `pointSize`: it measures the
// font's spacing per point at a size of 100.
float LineHeightFor(int pointSize) {
    // The probe is opened at 100 points to get the spacing per point. If its line skip were 120,
    // that would be 1.2 per point, and asking for 18 points would mean a line height of 21.6.
    TTF_Font* probe = TTF_OpenFont(TextRenderer::RegularFontPath, 100);
    const float perPoint = static_cast<float>(TTF_FontLineSkip(probe)) / 100.0f;
    TTF_CloseFont(probe);
    return static_cast<float>(pointSize) * perPoint;
}

void Draw(TextRenderer& text, const Case& c) {
    // The run carries no colour of its own, so the colour passed to the renderer's Draw applies.
    const std::vector<TextRun> runs{TextRun{c.Text, std::nullopt, c.Bold}};
    const TextOutline outline =
        c.Outline > 0.0f ? TextOutline{Color{0.1f, 0.1f, 0.1f, 0.85f}, c.Outline} : TextOutline::None();
    // Without wrapping the box is simply as wide as the canvas, and the wrap flag below is false.
    const float width = c.WrapWidth > 0.0f ? c.WrapWidth : static_cast<float>(Width);
    text.Draw(runs, {Color{1.0f, 0.9f, 0.5f, 1.0f}}, LineHeightFor(c.PointSize), TextAlignment::UpperLeft,
              {4.0f, 4.0f, width, static_cast<float>(Height)}, c.WrapWidth > 0.0f, outline);
}

// One line of plain text as SDL2_ttf draws it from a font opened at that
// size, where the renderer puts it.
std::vector<std::uint32_t> OpenedAtItsSize(Canvas& canvas, const Case& c) {
    TTF_Font* font =
        TTF_OpenFont(c.Bold ? TextRenderer::BoldFontPath : TextRenderer::RegularFontPath, c.PointSize);
    // Hinting changes the shape of the glyphs, so a reference meant to match pixel for pixel has
    // to fix it.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The colour Draw uses, in bytes: 0.9 * 255 = 229.5 becomes 230, and 0.5 * 255 = 127.5 becomes
    // 128.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, c.Text, SDL_Color{255, 230, 128, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas.Renderer(), glyphs);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The same corner as the box in Draw, at the surface's own size, so the copy is not scaled.
    const SDL_Rect at{4, 4, glyphs->w, glyphs->h};
    canvas.Clear();
    SDL_RenderCopy(canvas.Renderer(), texture, nullptr, &at);
    std::vector<std::uint32_t> pixels = canvas.Pixels();
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(glyphs);
    TTF_CloseFont(font);
    return pixels;
}

class TextRendererTest : public ::testing::Test {
protected:
    // The text renderers are locals of the test bodies, so they are destroyed before the fixture's
    // destructor calls TTF_Quit.
    TextRendererTest() { TTF_Init(); }
    ~TextRendererTest() override { TTF_Quit(); }

    // Writes a file with exactly these bytes into the test's temporary folder, replacing an
    // earlier one of that name, and returns its path.
    std::filesystem::path Junk(const std::string& name, const std::string& contents) const {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(contents.data(), 1, contents.size(), file);
        std::fclose(file);
        return path;
    }

    Canvas mCanvas;
};

TEST_F(TextRendererTest, OneFaceSetToEachSizeDrawsWhatAFontOpenedAtThatSizeDraws) {
    // Sizes up and down and back again, weights, outlines and wrapping in
    // turn, each drawn by one renderer after all the others.
    const std::vector<Case> cases{
        {"Hello, Mr. Mayor!", 18, false, 0.0f, 0.0f},
        {"1,234,567 coins", 40, true, 0.0f, 0.0f},
        {"AVAWAY To fi ffl", 9, false, 0.0f, 0.0f},
        {"Level 12", 18, true, 3.0f, 0.0f},
        {"Tap to merge two buildings", 24, false, 0.0f, 120.0f},
        {"Hello, Mr. Mayor!", 40, false, 0.0f, 0.0f},
        {"88", 72, false, 2.0f, 0.0f},
        {"New York - London", 13, true, 1.0f, 150.0f},
        {"1,234,567 coins", 40, true, 0.0f, 0.0f},
        {"Level 12", 18, true, 2.0f, 0.0f},
        {"Hello, Mr. Mayor!", 18, false, 0.0f, 0.0f},
    };
    mCanvas.Clear();
    const std::vector<std::uint32_t> blank = mCanvas.Pixels();
    TextRenderer shared(mCanvas.Renderer());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " at " + std::to_string(c.PointSize));
        mCanvas.Clear();
        Draw(shared, c);
        shared.EndFrame();
        const std::vector<std::uint32_t> drawn = mCanvas.Pixels();
        // Two empty pictures would also be equal, so the comparisons below only mean something
        // once the text is known to show.
        ASSERT_GT(Differing(drawn, blank), 0u) << "the text shows";

        // The same text drawn by a renderer that drew nothing before it.
        Canvas alone;
        alone.Clear();
        TextRenderer fresh(alone.Renderer());
        Draw(fresh, c);
        EXPECT_EQ(Differing(drawn, alone.Pixels()), 0u);
        // The reference draws one plain line, so wrapped and outlined cases are left out. It
        // clears and reuses the second canvas, which is why that canvas is compared first.
        if (c.Outline == 0.0f && c.WrapWidth == 0.0f) {
            EXPECT_EQ(Differing(drawn, OpenedAtItsSize(alone, c)), 0u);
        }
    }
    // The cases use six sizes and all four pairings of weight and outline; a face kept for each
    // size would go over this limit.
    EXPECT_LE(shared.OpenFaces(), 4u) << "a face for each weight, plain and outlined, whatever the sizes";
}

TEST_F(TextRendererTest, AFrameOfTextAlreadyDrawnSetsNoFontSize) {
    TextRenderer text(mCanvas.Renderer());
    const std::vector<Case> labels{{"Shop", 14, false, 0.0f, 0.0f},
                                   {"2/sec", 11, false, 0.0f, 0.0f},
                                   {"Lv 1", 12, true, 0.0f, 0.0f},
                                   {"16", 20, false, 2.0f, 0.0f}};
    const auto frame = [&] {
        mCanvas.Clear();
        for (const Case& label : labels) {
            Draw(text, label);
        }
        text.EndFrame();
    };
    frame();
    // Taken after the first frame, which may set sizes freely. The same labels drawn three more
    // times must not add to it, although they call for four different sizes.
    const std::size_t changes = text.FaceChanges();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(text.FaceChanges(), changes);
    // No label is both bold and outlined, so a fourth face would have no use here.
    EXPECT_EQ(text.OpenFaces(), 3u) << "regular, bold and one outlined face for four sizes";
}

TEST_F(TextRendererTest, AMissingOrDamagedFontLeavesItsTextOutAndABoldOneFallsBackToTheRegular) {
    const std::string regular = TextRenderer::RegularFontPath;
    const std::string bold = TextRenderer::BoldFontPath;
    const std::string missing = (std::filesystem::path(::testing::TempDir()) / "no-such-font.ttf").string();
    const std::string damaged = Junk("damaged.ttf", std::string(4096, 'x')).string();
    const std::string empty = Junk("empty.ttf", "").string();
    const Case plain{"Mayor", 30, false, 0.0f, 0.0f};
    const Case strong{"Mayor", 30, true, 0.0f, 0.0f};

    mCanvas.Clear();
    const std::vector<std::uint32_t> nothing = mCanvas.Pixels();
    TextRenderer usual(mCanvas.Renderer());
    Draw(usual, plain);
    // What the regular font draws for this text. It is also the expected picture for a bold run
    // whose bold font is missing.
    const std::vector<std::uint32_t> inRegular = mCanvas.Pixels();

    struct Fonts {
        const char* What;
        std::string Regular;
        std::string Bold;
        bool HasFont;
        // What a bold run shows.
        const std::vector<std::uint32_t>* BoldDraws;
    };
    // A missing bold font falls back to the regular one, but a damaged bold font draws nothing.
    // HasFont is likewise true for a damaged regular font and false for an empty one, so true does
    // not promise that text will show.
    const std::vector<Fonts> table{
        {"no regular font", missing, bold, false, &nothing},
        {"an empty regular font", empty, bold, false, &nothing},
        {"a damaged regular font", damaged, bold, true, &nothing},
        {"no bold font", regular, missing, true, &inRegular},
        {"a damaged bold font", regular, damaged, true, &nothing},
    };
    for (const Fonts& fonts : table) {
        SCOPED_TRACE(fonts.What);
        // Made before the renderer, so anything logged while it is constructed counts as well.
        const Testing::LogCapture log;
        TextRenderer text(mCanvas.Renderer(), fonts.Regular.c_str(), fonts.Bold.c_str());
        EXPECT_EQ(text.HasFont(), fonts.HasFont);
        // Several frames, so that a report repeated on each failed draw would push the count below
        // past one.
        for (int frame = 0; frame < 3; ++frame) {
            mCanvas.Clear();
            Draw(text, strong);
            text.EndFrame();
        }
        EXPECT_EQ(Differing(mCanvas.Pixels(), *fonts.BoldDraws), 0u);
        mCanvas.Clear();
        Draw(text, plain);
        EXPECT_EQ(Differing(mCanvas.Pixels(), fonts.Regular == regular ? inRegular : nothing), 0u)
            << "the regular runs draw as long as the regular font opens";
        EXPECT_LE(log.Count("[FontFace]") + log.Count("[TextRenderer]"), 1)
            << "reported once, not every frame";
    }
}

} // namespace
