#pragma once

namespace Game::Assets {

// Which city's look a picture takes: its palette, its roofs, its skyline.
enum class CityTheme { NewYork, London, Tokyo };

} // namespace Game::Assets
