#pragma once
// What the way a sheet's cells are drawn says, read before the layout readers see the sheet: text
// struck through as a whole is work called off, and a cell filled in a colour the sheet's own key
// gives a status («yellow = vacation», a coloured cell beside «holiday») takes that status, with or
// without a text of its own. Where a key names colours that cannot be read, a note says so.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/grid.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::layout {

// A sheet's grid as its drawing reads, and the reading notes that tell the user what the drawing
// changed or could not be read.
struct DrawnGrid {
    grid::Grid grid;
    std::vector<std::string> notes;
};

// The grid of sheet `index` of a workbook. `formats_read` tells whether the workbook's reader carried
// how cells are drawn; without it a key that names colours is only noted.
DrawnGrid drawn_grid(const read::Sheet& sheet, uint16_t index, bool formats_read);

// The colours a key names, as offices name them in English, Spanish and French.
enum class Hue : uint8_t { Red, Orange, Yellow, Green, Blue, Purple, Pink, Grey, Brown };
// The colour a word of a key names («yellow», «amarillo», «jaune», «gray»), by its text key.
std::optional<Hue> colour_word(std::string_view key);
// The colour a fill is seen as; none for white, black and near-white fills.
std::optional<Hue> hue_of(uint32_t rgb);

// One meaning a key gives a colour: the colour named in words, and what it means, as written.
struct ColourMeaning {
    Hue hue;
    std::string colour;   // the colour word as written
    std::string meaning;  // what the colour means, as written
    bool operator==(const ColourMeaning&) const = default;
};
// The colours a text of a key names with their meanings: «Yellow = A/L, red = sick», «V = vacation
// (yellow)», «vert / green = vacances / vacation». None for a text that only mentions a colour («El 7
// en rojo», «Red Rock Office Park»).
std::vector<ColourMeaning> colour_meanings(std::string_view text);
// The part of a meaning that says a status, as written («PTO / vacation» gives «PTO», «A/L = annual
// leave» gives «annual leave»); none when no part does («snow event»).
std::optional<std::string> status_in(std::string_view meaning);

}  // namespace crewlark::layout
