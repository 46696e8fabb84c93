#pragma once

#include <string_view>
#include <vector>

namespace Game::Assets {

// Sprites the art always draws, whatever the data says: currencies, the
// HUD's and windows' icons, frames and plain fills. The scene and the
// windows take them by these names from the atlas "AtlasMega". The task
// reward pictures keep the names the task windows use.
struct SpriteNames {
    // Currencies and experience.
    static constexpr std::string_view Coin = "icon_coin";
    static constexpr std::string_view Buks = "icon_buks";
    static constexpr std::string_view Star = "icon_star";
    // Task rewards, by size.
    static constexpr std::string_view TasksCoinsBig = "tasks_coins_big";
    static constexpr std::string_view TasksCoinsMed = "tasks_coins_med";
    static constexpr std::string_view TasksBuksBig = "tasks_buks_big";
    static constexpr std::string_view TasksBuksMed = "tasks_buks_med";
    static constexpr std::string_view TasksBuksSml = "tasks_buks_sml";
    // The bottom bar.
    static constexpr std::string_view Shop = "icon_shop";
    static constexpr std::string_view Build = "icon_build";
    static constexpr std::string_view Trash = "icon_trash";
    static constexpr std::string_view TrashOpen = "icon_trash_open";
    static constexpr std::string_view Ship = "icon_ship";
    static constexpr std::string_view Tasks = "icon_tasks";
    static constexpr std::string_view Map = "icon_map";
    static constexpr std::string_view SpeedUp = "icon_speedup";
    static constexpr std::string_view Settings = "icon_settings";
    // Windows and hints.
    static constexpr std::string_view Close = "icon_close";
    static constexpr std::string_view Check = "icon_check";
    static constexpr std::string_view Lock = "icon_lock";
    static constexpr std::string_view Video = "icon_video";
    static constexpr std::string_view SoundOn = "icon_sound_on";
    static constexpr std::string_view SoundOff = "icon_sound_off";
    static constexpr std::string_view Gift = "icon_gift";
    static constexpr std::string_view Tourist = "icon_tourist";
    static constexpr std::string_view Clock = "icon_clock";
    static constexpr std::string_view FlagOn = "icon_flag_on";
    static constexpr std::string_view FlagOff = "icon_flag_off";
    // The hint hand; its pivot is the fingertip.
    static constexpr std::string_view Finger = "icon_finger";
    static constexpr std::string_view MapClouds = "map_clouds";
    // The tourist bus, facing right.
    static constexpr std::string_view Bus = "icon_bus";
    // Frames: buttons with a darker lip, the window panel, its title ribbon,
    // list rows, toasts, the HUD's value holders, the round level badge,
    // progress bars, the task bubble and tabs.
    static constexpr std::string_view ButtonGreen = "frame_button_green";
    static constexpr std::string_view ButtonBlue = "frame_button_blue";
    static constexpr std::string_view ButtonOrange = "frame_button_orange";
    static constexpr std::string_view ButtonRed = "frame_button_red";
    static constexpr std::string_view ButtonGrey = "frame_button_grey";
    static constexpr std::string_view ButtonRound = "frame_button_round";
    static constexpr std::string_view Panel = "frame_panel";
    static constexpr std::string_view Ribbon = "frame_ribbon";
    static constexpr std::string_view Row = "frame_row";
    static constexpr std::string_view Toast = "frame_toast";
    static constexpr std::string_view Counter = "frame_counter";
    static constexpr std::string_view Badge = "frame_badge";
    static constexpr std::string_view BarBack = "frame_bar_back";
    static constexpr std::string_view BarFill = "frame_bar_fill";
    static constexpr std::string_view BarFillBlue = "frame_bar_fill_blue";
    static constexpr std::string_view Bubble = "frame_bubble";
    static constexpr std::string_view TabOn = "frame_tab_on";
    static constexpr std::string_view TabOff = "frame_tab_off";
    // Plain white fills to tint: a pixel, a rounded rectangle, a circle.
    static constexpr std::string_view White = "fill_white";
    static constexpr std::string_view WhiteRounded = "fill_rounded";
    static constexpr std::string_view WhiteCircle = "fill_circle";

    // The coin's picture as a particle material, for coin showers.
    static constexpr std::string_view CoinMaterial = "Materials/icon_coin";

    // Every sprite name above, for data tests.
    static std::vector<std::string_view> All();
};

} // namespace Game::Assets
