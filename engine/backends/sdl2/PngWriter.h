#pragma once

#include "framework/SharedLibrary.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

// Writes SDL surfaces as PNG files through SDL_image, which is opened on the
// first picture written rather than linked: only screenshots need it, and
// with its image codecs it would be mapped and relocated at every launch.
class PngWriter {
public:
    static constexpr const char* Library = "libSDL2_image-2.0.so.0";

    // `library` is what to open; another name lets a test see it missing.
    explicit PngWriter(std::string library = Library);
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter();

    // False, with the reason in `error`, when the file could not be written
    // or SDL_image could not be opened.
    bool Save(SDL_Surface* surface, const std::string& path, std::string& error);

private:
    using SaveCall = int (*)(SDL_Surface*, const char*);

    std::string mLibraryName;
    std::unique_ptr<Game::Utils::SharedLibrary> mLibrary;
    SaveCall mSave = nullptr;
};

} // namespace Engine
