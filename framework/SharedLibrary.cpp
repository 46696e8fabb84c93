#include "framework/SharedLibrary.h"

#include <dlfcn.h>
#include <utility>

namespace Game::Utils {

namespace {

std::string LoaderError(const std::string& fallback) {
    const char* error = dlerror();
    return error != nullptr ? std::string(error) : fallback;
}

} // namespace

SharedLibrary::SharedLibrary(const std::string& name) : mName(name) {
    // Lazy: only the functions called are bound. Local: its symbols stay out
    // of the game's own look-ups. Never unmapped once open, as if linked:
    // libraries such as GLib's register types and threads that outlive
    // their callers and are not made to be unloaded.
    mHandle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (mHandle == nullptr) {
        mError = LoaderError("cannot open " + name);
    }
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : mName(std::move(other.mName)), mHandle(std::exchange(other.mHandle, nullptr)),
      mError(std::move(other.mError)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        if (mHandle != nullptr) {
            dlclose(mHandle);
        }
        mName = std::move(other.mName);
        mHandle = std::exchange(other.mHandle, nullptr);
        mError = std::move(other.mError);
    }
    return *this;
}

SharedLibrary::~SharedLibrary() {
    if (mHandle != nullptr) {
        dlclose(mHandle);
    }
}

void* SharedLibrary::Address(const char* symbol) {
    if (mHandle == nullptr) {
        return nullptr;
    }
    dlerror();
    void* address = dlsym(mHandle, symbol);
    if (address == nullptr) {
        mError = LoaderError(std::string("no ") + symbol + " in " + mName);
    }
    return address;
}

} // namespace Game::Utils
