#pragma once

namespace Platform::Advertise {

// Where the banner sits; None wires no banner at all.
enum class BannerPosition { None = 0, Top = 1, Bottom = 2 };

} // namespace Platform::Advertise
