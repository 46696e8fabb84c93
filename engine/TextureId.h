#pragma once

namespace Engine {

// Names a texture the way the backend knows it (the window backend maps it to
// its own texture; the headless one only carries it). The game never sees
// pixels, only this number. 0 names no texture: such a sprite draws as a plain
// rectangle of its colour.
struct TextureId {
    int Value = 0;

    constexpr bool IsSet() const { return Value != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

} // namespace Engine
