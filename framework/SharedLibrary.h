#pragma once

#include <string>

namespace Game::Utils {

// A shared library opened where it is first needed instead of at start-up,
// for the ones a launch seldom uses: each brings its own chain of libraries,
// and every library linked at start is mapped, relocated and kept resident
// by every launch, used or not. A library that cannot be opened leaves the
// object empty, with the loader's reason, and the caller goes on without it.
class SharedLibrary {
public:
    // Opens `name` (a soname such as "libm.so.6", or a path).
    explicit SharedLibrary(const std::string& name);
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    bool Loaded() const { return mHandle != nullptr; }
    const std::string& Name() const { return mName; }
    // Why the library or the last symbol asked for could not be had.
    const std::string& Error() const { return mError; }

    // The address of `symbol`, or nullptr (and Error() says why).
    void* Address(const char* symbol);
    // `symbol` as a pointer of the function type F, e.g.
    // Function<decltype(notify_init)>("notify_init").
    template <typename F> F* Function(const char* symbol) { return reinterpret_cast<F*>(Address(symbol)); }

private:
    std::string mName;
    void* mHandle = nullptr;
    std::string mError;
};

} // namespace Game::Utils
