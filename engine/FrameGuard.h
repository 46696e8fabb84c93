#pragma once

#include <exception>
#include <string_view>

namespace Engine {

class Component;

// Runs per-frame code so that one failing piece cannot stop the frame: an
// exception is logged as "[Tag] context: what" and the caller goes on.
class FrameGuard {
public:
    // Returns false when `f` threw.
    template <class F> static bool Run(std::string_view tag, std::string_view context, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Report(tag, context, e.what());
        } catch (...) {
            Report(tag, context, "unknown exception");
        }
        return false;
    }

    // The context is the component's type and object name, built only on failure.
    template <class F> static bool Run(std::string_view tag, const Component& component, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Report(tag, component, e.what());
        } catch (...) {
            Report(tag, component, "unknown exception");
        }
        return false;
    }

private:
    static void Report(std::string_view tag, std::string_view context, std::string_view what);
    static void Report(std::string_view tag, const Component& component, std::string_view what);
};

} // namespace Engine
