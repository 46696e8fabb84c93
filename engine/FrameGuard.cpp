/*
 * Logs an exception as one error entry; the component form builds a context and hands it to the
 * text form.
 */
#include "engine/FrameGuard.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/Log.h"

#include <string>

namespace Engine {

void FrameGuard::Report(std::string_view tag, std::string_view context, std::string_view what) {
    std::string line;
    line.append("[").append(tag).append("] ").append(context).append(" threw: ").append(what);
    Game::Utils::Log::Error(line);
}

void FrameGuard::Report(std::string_view tag, const Component& component, std::string_view what) {
    // With tag "Update", a "Button" on "Play" logs as "[Update] Button on 'Play' threw: " and the
    // message.
    std::string context(component.TypeName());
    context.append(" on '").append(component.GetGameObject().Name()).append("'");
    Report(tag, context, what);
}

} // namespace Engine
