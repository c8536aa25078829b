#pragma once
// The colours workbooks give by reference rather than as red, green and blue: the legacy palette of
// 64 numbered colours (xls, and the «indexed» colours of xlsx), and the theme colours of xlsx lightened
// or darkened by a tint.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace crewlark::read::colours {

// The palette a workbook uses unless it stores its own: 0x00RRGGBB by index.
inline constexpr std::size_t kPaletteSize = 64;
using Palette = std::array<uint32_t, kPaletteSize>;
const Palette& default_palette();

// The colour a palette index names: the palette's own, the window's text colour (64, black) or its
// background (65, white); none for any other index.
std::optional<uint32_t> indexed(const Palette& palette, uint32_t index);

// A theme's twelve colours in the order xlsx numbers them: light 1, dark 1, light 2, dark 2, the six
// accents, the hyperlink and the followed hyperlink.
inline constexpr std::size_t kThemeSize = 12;
using Theme = std::array<uint32_t, kThemeSize>;
// The theme a workbook without a theme part is drawn with.
const Theme& default_theme();
// Reads the colour scheme of a theme part (xl/theme/theme1.xml) over `base`: a colour the part does
// not give keeps the base's.
Theme read_theme(std::string_view part, const Theme& base);

// The colour lightened (tint above 0) or darkened (below 0) by the fraction `tint` of its lightness,
// as xlsx applies a tint.
uint32_t tinted(uint32_t rgb, double tint);

// "FFFFFF00" (alpha, then red, green and blue) or "FFFF00" as 0xRRGGBB; none for anything else.
std::optional<uint32_t> parse_hex(std::string_view hex);

}  // namespace crewlark::read::colours
