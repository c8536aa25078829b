#pragma once
// A colour as hue, lightness and saturation: what a spreadsheet's tint changes (the lightness) and
// what tells a yellow fill from an orange one (the hue).

#include <cstdint>

namespace crewlark::hls {

struct Hls {
    double h = 0;  // the hue as a fraction of the colour circle, 0 (red) up to 1
    double l = 0;  // the lightness, 0 (black) to 1 (white)
    double s = 0;  // the saturation, 0 (grey) to 1
};

// 0x00RRGGBB as hue, lightness and saturation, and back.
Hls from_rgb(uint32_t rgb);
uint32_t to_rgb(const Hls& colour);

}  // namespace crewlark::hls
