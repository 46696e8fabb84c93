/*
 * Builds one complete colour set per city and hands it out by theme. Three builder functions fill
 * a CityPalette by value from literal colours, and CityPalette::For keeps one finished copy of
 * each for the life of the program. Callers share these copies by const reference, so drawing code
 * that asks for the same city reads the same colours. The builders are file-local, which leaves
 * For as the way in from other files.
 */
#include "assets/CityPalette.h"

#include "assets/Colors.h"

namespace Game::Assets {

namespace {

using C = Colors;

// Nothing checks that a builder sets every field, so a colour added to CityPalette has to be
// assigned in all three.
CityPalette NewYork() {
    CityPalette p;
    // Warm brick, sand and brownstone for the small buildings, blue-grey
    // steel and limestone for the towers.
    p.Walls = {C::Rgb(0xF2C48D), C::Rgb(0xDE8456), C::Rgb(0xF6E1B8), C::Rgb(0x8FA9B8), C::Rgb(0x9A5B47),
               C::Rgb(0xE9AA52), C::Rgb(0xCF6A4E), C::Rgb(0xF1CC86), C::Rgb(0xB98466), C::Rgb(0x8C9DB2),
               C::Rgb(0xB3BFCC), C::Rgb(0x6F8299), C::Rgb(0xD6C6A8), C::Rgb(0x7D8DA8), C::Rgb(0x5B6C8C)};
    // Entry i goes with Walls[i]: index 0 puts 0xB0473A over 0xF2C48D. Move entries in both lists
    // together. A list longer than Levels does not compile, but a shorter one does and leaves its
    // last levels without a chosen colour.
    p.Roofs = {C::Rgb(0xB0473A), C::Rgb(0x5C4B63), C::Rgb(0x8E3F34), C::Rgb(0x4E5870), C::Rgb(0x6B4A3F),
               C::Rgb(0x5A6A82), C::Rgb(0x7A4A3A), C::Rgb(0x3F5068), C::Rgb(0x7B8FA6), C::Rgb(0x4C5A6E),
               C::Rgb(0x5F6E84), C::Rgb(0x3C4A5E), C::Rgb(0x5E8A8C), C::Rgb(0xC9A24A), C::Rgb(0xA9B6C6)};
    p.Accent = C::Rgb(0xF7C531);
    p.AccentAlt = C::Rgb(0xE8643C);
    p.Glass = C::Rgb(0x5D7391);
    p.GlassLit = C::Rgb(0xFFDD85);
    p.Frame = C::Rgb(0xFFF3DD);
    p.SkyTop = C::Rgb(0xF4A25C);
    p.SkyLow = C::Rgb(0xFBCB7C);
    p.Sun = C::Rgb(0xFFF0B8);
    p.SkylineFar = C::Rgb(0xC98A7A);
    p.SkylineNear = C::Rgb(0x7E8BA3);
    p.Ground = C::Rgb(0xE3C9A0);
    // Lower than Ground in each channel, as WaterDark is to Water; the other two cities keep the
    // same relation.
    p.GroundDark = C::Rgb(0xD3B389);
    p.Road = C::Rgb(0x8B8796);
    p.Water = C::Rgb(0x5C8FB8);
    p.WaterDark = C::Rgb(0x4A7AA3);
    p.Foliage = C::Rgb(0x8DB564);
    p.Blossom = C::Rgb(0xF7C531);
    return p;
}

CityPalette London() {
    CityPalette p;
    // Stone, sage and soft grey, with slate and green roofs.
    p.Walls = {C::Rgb(0xEDE6D3), C::Rgb(0xA9BCA4), C::Rgb(0xDCD3BF), C::Rgb(0x97A8A2), C::Rgb(0xCDB994),
               C::Rgb(0x86A093), C::Rgb(0xE4DDD0), C::Rgb(0x9AA59E), C::Rgb(0xC9BFA9), C::Rgb(0x8D99A1),
               C::Rgb(0xB7BFB3), C::Rgb(0x77888A), C::Rgb(0xE1D6BB), C::Rgb(0xC2A982), C::Rgb(0x9FB0B5)};
    p.Roofs = {C::Rgb(0x5E6B73), C::Rgb(0x3F6B55), C::Rgb(0x6A5A57), C::Rgb(0x4D5D66), C::Rgb(0x3E5F4E),
               C::Rgb(0x5C6670), C::Rgb(0x4B6B5B), C::Rgb(0x566270), C::Rgb(0x49705F), C::Rgb(0x5D6872),
               C::Rgb(0x466A5A), C::Rgb(0x4F5B66), C::Rgb(0x6E9C8A), C::Rgb(0x4A5560), C::Rgb(0x5F7F8A)};
    p.Accent = C::Rgb(0xD8413A);
    p.AccentAlt = C::Rgb(0x2F5D8A);
    p.Glass = C::Rgb(0x6F8FA6);
    p.GlassLit = C::Rgb(0xFCE6A4);
    p.Frame = C::Rgb(0xFAFAF4);
    p.SkyTop = C::Rgb(0xB9CFC6);
    p.SkyLow = C::Rgb(0xD6E2D6);
    p.Sun = C::Rgb(0xF4F1E2);
    p.SkylineFar = C::Rgb(0xA4B4AE);
    p.SkylineNear = C::Rgb(0x7E8E8C);
    p.Ground = C::Rgb(0xA9C98D);
    p.GroundDark = C::Rgb(0x96B87B);
    p.Road = C::Rgb(0x9A9C98);
    p.Water = C::Rgb(0x7FA0A4);
    p.WaterDark = C::Rgb(0x6B8D92);
    p.Foliage = C::Rgb(0x6E9E5A);
    // Same value as Accent but written separately, so a new accent red has to be changed here too.
    p.Blossom = C::Rgb(0xD8413A);
    return p;
}

CityPalette Tokyo() {
    CityPalette p;
    // Pale blossom whites against indigo and lavender, charcoal and crimson
    // roofs; neon pink and cyan for the signs.
    p.Walls = {C::Rgb(0xF3EAF0), C::Rgb(0x7276B2), C::Rgb(0xEBC6D8), C::Rgb(0x505896), C::Rgb(0xF6DCE3),
               C::Rgb(0x8070AE), C::Rgb(0x414C82), C::Rgb(0xE8B6CB), C::Rgb(0x5C64A3), C::Rgb(0x313C6E),
               C::Rgb(0x9490C8), C::Rgb(0x3B4579), C::Rgb(0xE1D8EC), C::Rgb(0x484F8C), C::Rgb(0x2D376A)};
    // Indices 9 and 13 repeat the Accent pink and index 11 the AccentAlt cyan, as literals that do
    // not follow a change to those fields.
    p.Roofs = {C::Rgb(0x34304A), C::Rgb(0xB8344D), C::Rgb(0x2F2B45), C::Rgb(0xC24A66), C::Rgb(0x3A3652),
               C::Rgb(0x2E2A42), C::Rgb(0xB23A55), C::Rgb(0x3A3652), C::Rgb(0x28314F), C::Rgb(0xFF5FA2),
               C::Rgb(0x3B3F70), C::Rgb(0x4FE3F0), C::Rgb(0xB8344D), C::Rgb(0xFF5FA2), C::Rgb(0xE8E6F4)};
    p.Accent = C::Rgb(0xFF5FA2);
    p.AccentAlt = C::Rgb(0x4FE3F0);
    p.Glass = C::Rgb(0x2A2F5C);
    p.GlassLit = C::Rgb(0xFFE07A);
    p.Frame = C::Rgb(0xF4EEF8);
    p.SkyTop = C::Rgb(0x1F2356);
    p.SkyLow = C::Rgb(0x3A3A7C);
    p.Sun = C::Rgb(0xFFF4D6);
    p.SkylineFar = C::Rgb(0x4A4688);
    p.SkylineNear = C::Rgb(0x2C2D63);
    p.Ground = C::Rgb(0x5E5A9A);
    p.GroundDark = C::Rgb(0x534F8E);
    p.Road = C::Rgb(0x3E3C72);
    p.Water = C::Rgb(0x2E3D7A);
    p.WaterDark = C::Rgb(0x26336B);
    p.Foliage = C::Rgb(0x3F6E6A);
    p.Blossom = C::Rgb(0xF7A8C8);
    return p;
}

} // namespace

// The first call builds all three palettes, whichever theme it asks for; later calls only pick
// one. The statics are never rebuilt or changed, so a returned reference can be kept.
const CityPalette& CityPalette::For(CityTheme theme) {
    static const CityPalette newYork = NewYork();
    static const CityPalette london = London();
    static const CityPalette tokyo = Tokyo();
    switch (theme) {
    case CityTheme::London:
        return london;
    case CityTheme::Tokyo:
        return tokyo;
    // Leaves the switch for the return below, which also catches a value outside the enum. With no
    // default label, compilers can warn when a new theme has no case.
    case CityTheme::NewYork:
        break;
    }
    return newYork;
}

} // namespace Game::Assets
