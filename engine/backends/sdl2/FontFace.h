#pragma once

#include "engine/MappedFile.h"

#include <cstddef>
#include <memory>

struct _TTF_Font;

namespace Engine {

// One SDL_ttf font opened from a mapped font file, lightly hinted, and set to
// whatever size and outline width it is asked for. A face set to a size draws
// the same glyphs, at the same advances, as a face opened at that size, so
// one face serves every size: opening one per size would parse the file's
// tables again each time and keep about a quarter of a megabyte apiece. Only
// its glyph cache starts again when the size changes, which the callers keep
// rare by caching what they render and measure.
class FontFace {
public:
    explicit FontFace(std::shared_ptr<const MappedFile> file);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // The font at `pointSize` with an outline `outline` pixels wide (0 for
    // none). Null when the file does not open as a font (reported once) or
    // the size cannot be set.
    _TTF_Font* At(int pointSize, int outline);

    bool Opened() const { return mFont != nullptr; }
    // How often an open face was set to another size or outline.
    std::size_t Changes() const { return mChanges; }

private:
    std::shared_ptr<const MappedFile> mFile;
    _TTF_Font* mFont = nullptr;
    // Opening is tried once: the file in memory does not change.
    bool mTried = false;
    // 0 until a size is set.
    int mPointSize = 0;
    int mOutline = 0;
    std::size_t mChanges = 0;
};

} // namespace Engine
