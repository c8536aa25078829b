/*
 * Converts colours between packed 0xRRGGBB numbers and hue, lightness and saturation, with hue as
 * a fraction of a full turn.
 */
#include "crewlark/hls.hpp"

#include <algorithm>
#include <cmath>

namespace crewlark::hls {

namespace {

double hue_part(double p, double q, double t) {
    // One turn either way is enough, since to_rgb shifts a hue between 0 and 1 by a third at most.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

}  // namespace

Hls from_rgb(uint32_t rgb) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hls out;
    out.l = (hi + lo) / 2;
    // Greys leave here, black and white among them, so no division below is by zero.
    if (hi == lo) return out;
    const double d = hi - lo;
    out.s = out.l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    // Adding 6 keeps the hue from going negative when blue exceeds green.
    if (hi == r) out.h = (g - b) / d + (g < b ? 6 : 0);
    else if (hi == g) out.h = (b - r) / d + 2;
    else out.h = (r - g) / d + 4;
    out.h /= 6;
    return out;
}

uint32_t to_rgb(const Hls& c) {
    double r = c.l, g = c.l, b = c.l;
    if (c.s > 0) {
        const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
        const double p = 2 * c.l - q;
        r = hue_part(p, q, c.h + 1.0 / 3);
        g = hue_part(p, q, c.h);
        b = hue_part(p, q, c.h - 1.0 / 3);
    }
    const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace crewlark::hls
