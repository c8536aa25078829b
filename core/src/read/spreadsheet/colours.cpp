/*
 * Resolves workbook colours to 0xRRGGBB values. A palette index is a plain lookup, while theme
 * colours come from read_theme, which walks the theme's XML and overwrites a copy of the base
 * theme slot by slot, and can then be lightened or darkened by tinted. Input that cannot be read
 * gives no colour, or leaves the one already there.
 */
#include "read/spreadsheet/colours.hpp"

#include <algorithm>
#include <cmath>

#include "crewlark/hls.hpp"
#include "read/container/xml.hpp"

namespace crewlark::read::colours {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

const Palette& default_palette() {
    static const Palette palette{
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    return palette;
}

std::optional<uint32_t> indexed(const Palette& palette, uint32_t index) {
    if (index < palette.size()) return palette[index];
    if (index == 64) return 0x000000;
    if (index == 65) return 0xFFFFFF;
    return std::nullopt;
}

const Theme& default_theme() {
    static const Theme theme{0xFFFFFF, 0x000000, 0xEEECE1, 0x1F497D, 0x4F81BD, 0xC0504D,
                             0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080};
    return theme;
}

Theme read_theme(std::string_view part, const Theme& base) {
    // The scheme lists dark 1, light 1, dark 2, light 2 and so on; the cells number the first two
    // pairs the other way round.
    static constexpr std::pair<std::string_view, std::size_t> kSlots[] = {
        {"lt1", 0}, {"dk1", 1}, {"lt2", 2}, {"dk2", 3}, {"accent1", 4}, {"accent2", 5}, {"accent3", 6},
        {"accent4", 7}, {"accent5", 8}, {"accent6", 9}, {"hlink", 10}, {"folHlink", 11}};
    Theme theme = base;
    xml::Reader reader(part);
    bool in_scheme = false;
    constexpr std::size_t kNone = kThemeSize;
    // A slot name such as accent1 sets this, and the next element that is not a slot name uses it
    // up, whether or not it gives a colour. Elements nested deeper, after the colour, therefore
    // change nothing.
    std::size_t slot = kNone;  // the scheme colour being read
    for (;;) {
        const auto event = reader.next();
        if (event == xml::Event::Eof || event == xml::Event::Error) break;
        const auto name = reader.local_name();
        if (event == xml::Event::End) {
            // Whatever was read before the scheme's end, or before an error in the markup, is
            // kept.
            if (name == "clrScheme") break;
            continue;
        }
        if (event != xml::Event::Start && event != xml::Event::Empty) continue;
        if (name == "clrScheme") {
            in_scheme = true;
            continue;
        }
        // Elements ahead of the scheme are passed over, so colours given there cannot fill a slot.
        if (!in_scheme) continue;
        const auto found = std::find_if(std::begin(kSlots), std::end(kSlots), [&](const auto& s) { return s.first == name; });
        if (found != std::end(kSlots)) {
            slot = found->second;
            continue;
        }
        if (slot == kNone) continue;
        // A system colour gives the colour it was last drawn with.
        const auto value = name == "srgbClr" ? reader.raw_attribute("val") : name == "sysClr" ? reader.raw_attribute("lastClr") : std::nullopt;
        // A value that is not valid hex leaves the base colour in place.
        if (value)
            if (const auto rgb = parse_hex(*value)) theme[slot] = *rgb;
        slot = kNone;
    }
    return theme;
}

uint32_t tinted(uint32_t rgb, double tint) {
    // NaN has to be caught here, since clamp would pass it through. A zero tint returns the colour
    // exactly, without a round trip through HLS.
    if (!std::isfinite(tint) || tint == 0) return rgb;
    tint = std::clamp(tint, -1.0, 1.0);
    hls::Hls c = hls::from_rgb(rgb);
    // Darkening scales the lightness towards 0 and lightening moves it towards 1: from 0.4, a tint
    // of -0.5 gives 0.2 and a tint of 0.5 gives 0.4 * 0.5 + 0.5 = 0.7. Hue and saturation stay as
    // they are.
    c.l = tint < 0 ? c.l * (1 + tint) : c.l * (1 - tint) + tint;
    return hls::to_rgb(c);
}

std::optional<uint32_t> parse_hex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : hex) {
        const int d = hex_value(c);
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<uint32_t>(d);
    }
    // Eight digits exactly fill the 32 bits with alpha on top, which the mask drops: FFFFFF00
    // becomes 0xFFFF00.
    return v & 0xFFFFFF;
}

}  // namespace crewlark::read::colours
