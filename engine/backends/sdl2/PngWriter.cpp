#include "engine/backends/sdl2/PngWriter.h"

#include <SDL.h>
// For the function's type only: the call goes through the opened library.
#include <SDL_image.h>
#include <type_traits>

namespace Engine {

static_assert(std::is_same_v<decltype(&IMG_SavePNG), int (*)(SDL_Surface*, const char*)>);

PngWriter::PngWriter(std::string library) : mLibraryName(std::move(library)) {}

PngWriter::~PngWriter() = default;

bool PngWriter::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (mLibrary == nullptr) {
        mLibrary = std::make_unique<Game::Utils::SharedLibrary>(mLibraryName);
        mSave = mLibrary->Function<std::remove_pointer_t<SaveCall>>("IMG_SavePNG");
    }
    if (mSave == nullptr) {
        error = "cannot write " + path + ": no PNG writer (" + mLibrary->Error() + ")";
        return false;
    }
    if (mSave(surface, path.c_str()) != 0) {
        // SDL_image reports through SDL's own error, as IMG_GetError does.
        error = "could not write " + path + ": " + SDL_GetError();
        return false;
    }
    return true;
}

} // namespace Engine
