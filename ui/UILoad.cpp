/*
 * Leaves the window's initialization step empty, so any data passed in is ignored.
 */
#include "ui/UILoad.h"

namespace Game::UI {

void UILoad::OnInitialize(const std::any&) {}

} // namespace Game::UI
