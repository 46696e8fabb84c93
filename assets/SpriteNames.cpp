/*
 * Gathers the sprite name constants into one list, frames and plain fills included; CoinMaterial
 * stays out because it is a material path, not a sprite.
 */
#include "assets/SpriteNames.h"

namespace Game::Assets {

// Kept by hand, so a new name must be added here too. The views point at string constants and stay
// valid.
std::vector<std::string_view> SpriteNames::All() {
    return {Coin,         Buks,        Star,        TasksCoinsBig, TasksCoinsMed, TasksBuksBig, TasksBuksMed,
            TasksBuksSml, Shop,        Build,       Trash,         TrashOpen,     Ship,         Tasks,
            Map,          SpeedUp,     Settings,    Close,         Check,         Lock,         Video,
            SoundOn,      SoundOff,    Gift,        Tourist,       Clock,         FlagOn,       FlagOff,
            Finger,       MapClouds,   ButtonGreen, ButtonBlue,    ButtonOrange,  ButtonRed,    ButtonGrey,
            ButtonRound,  Panel,       Ribbon,      Row,           Toast,         Counter,      Badge,
            BarBack,      BarFill,     BarFillBlue, Bubble,        TabOn,         TabOff,       White,
            WhiteRounded, WhiteCircle, Bus};
}

} // namespace Game::Assets
