#include "identity.hpp"

#include <algorithm>
#include <cmath>

namespace crewlark::identity {

namespace {

struct Rgb {
    unsigned char r, g, b;
};

// Coverage of a rounded rectangle at the pixel centre (x, y), softened over one pixel.
double rounded_rect(double x, double y, double left, double top, double right, double bottom, double radius) {
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    const double distance = std::hypot(x - cx, y - cy) - radius;
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

}  // namespace

std::array<unsigned char, kIconSize * kIconSize * 4> icon_rgba() {
    // A calendar page on a dark tile: an amber header band and a week of day cells, one marked red
    // for the clash the program finds.
    constexpr Rgb kTile{0x1d, 0x3f, 0x5e};
    constexpr Rgb kPage{0xf5, 0xf7, 0xfa};
    constexpr Rgb kHeader{0xf2, 0xa6, 0x2b};
    constexpr Rgb kCell{0x9f, 0xb3, 0xc8};
    constexpr Rgb kClash{0xd6, 0x3b, 0x3b};

    std::array<unsigned char, kIconSize * kIconSize * 4> pixels{};
    for (int row = 0; row < kIconSize; ++row) {
        for (int col = 0; col < kIconSize; ++col) {
            const double x = col + 0.5;
            const double y = row + 0.5;
            const double tile = rounded_rect(x, y, 1, 1, 31, 31, 6);
            Rgb colour = kTile;
            if (rounded_rect(x, y, 6, 7, 26, 26, 2) > 0.5) colour = kPage;
            if (x > 6 && x < 26 && y > 7 && y < 12) colour = kHeader;
            // Three rows of four cells, 3 pixels square with 2-pixel gaps.
            const int cx = static_cast<int>(x) - 8;
            const int cy = static_cast<int>(y) - 14;
            if (cx >= 0 && cy >= 0 && cx < 19 && cy < 11 && cx % 5 < 3 && cy % 4 < 3) {
                colour = (cx / 5 == 2 && cy / 4 == 1) ? kClash : kCell;
            }
            unsigned char* p = &pixels[static_cast<std::size_t>((row * kIconSize + col) * 4)];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = static_cast<unsigned char>(std::lround(tile * 255));
        }
    }
    return pixels;
}

}  // namespace crewlark::identity
