#pragma once
// Who the program is: the names and the version the window, the About box and the self test
// show, and the window icon, drawn here rather than stored.

#include <array>
#include <string_view>

namespace crewlark::identity {

inline constexpr std::string_view kProductName = "Crewlark";
inline constexpr std::string_view kVersion = "0.1.0";
// Reverse-domain: the commercial top-level label, the maker's word, the product's word. On Linux
// it is the program's application id (the desktop entry's name and the window class).
inline constexpr std::string_view kIdentifier = "com.crewlark.crewlark";
inline constexpr std::string_view kPackageName = "crewlark";
inline constexpr std::string_view kDescription =
    "Crewlark: finds double-bookings and gaps in a contractor's crew schedule, offline.";

inline constexpr int kIconSize = 32;
// The 32-by-32 window icon as RGBA, 8 bits a channel, rows top to bottom.
std::array<unsigned char, kIconSize * kIconSize * 4> icon_rgba();

}  // namespace crewlark::identity
