/*
 * Opens one font on first use and retunes it on request. At remembers the size and outline last
 * set and calls SDL_ttf only where they differ. The pointer it returns is the same font each time,
 * so a later call with other values changes what earlier callers hold, and it must not be used
 * after the face is gone.
 */
#include "engine/backends/sdl2/FontFace.h"

#include "framework/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>
#include <utility>

namespace Engine {

FontFace::FontFace(std::shared_ptr<const MappedFile> file) : mFile(std::move(file)) {}

FontFace::~FontFace() {
    if (mFont != nullptr) {
        // The members are released after this body, so the mapping is still held while the font
        // closes.
        TTF_CloseFont(mFont);
    }
}

_TTF_Font* FontFace::At(int pointSize, int outline) {
    if (mFont == nullptr) {
        if (mTried || mFile == nullptr) {
            return nullptr;
        }
        mTried = true;
        // The reader only wraps the mapping: closing it with the font frees
        // the reader, never the file's memory.
        SDL_RWops* reader = SDL_RWFromConstMem(mFile->Data(), static_cast<int>(mFile->Size()));
        // The 1 hands the reader to SDL_ttf, which frees it even when opening fails.
        mFont = reader != nullptr ? TTF_OpenFontRW(reader, 1, pointSize) : nullptr;
        if (mFont == nullptr) {
            Game::Utils::Log::Error(std::string("[FontFace] the font file does not open: ") + TTF_GetError() +
                                    "; its text is left out");
            return nullptr;
        }
        TTF_SetFontHinting(mFont, TTF_HINTING_LIGHT);
        if (outline > 0) {
            TTF_SetFontOutline(mFont, outline);
        }
        mPointSize = pointSize;
        mOutline = outline;
        return mFont;
    }
    if (pointSize != mPointSize) {
        ++mChanges;
        if (TTF_SetFontSize(mFont, pointSize) != 0) {
            // Set again, whatever it is now, on the next call.
            mPointSize = 0;
            return nullptr;
        }
        mPointSize = pointSize;
    }
    if (outline != mOutline) {
        ++mChanges;
        TTF_SetFontOutline(mFont, outline);
        mOutline = outline;
    }
    return mFont;
}

} // namespace Engine
