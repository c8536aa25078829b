#pragma once
// How the cells of an OpenDocument spreadsheet are drawn, from its styles: a cell style's background
// colour and whether its text is struck through, and the text styles of runs struck through inside a
// cell. A style says only what it changes; the rest comes from the style it is based on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "read/container/xml.hpp"

namespace crewlark::read::ods {

// How the cells of one style are drawn.
struct Look {
    std::optional<uint32_t> fill;  // 0xRRGGBB
    bool struck = false;
    bool draws() const { return fill || struck; }
};

class Styles {
public:
    // Takes the events of style definitions (office:styles, office:automatic-styles) as a reader meets
    // them; every other event is passed over. A document defines at most kMaxStyles styles.
    void take(const xml::Reader& reader, xml::Event event);
    // The look of cell style `name`; nothing for a style the document does not define.
    Look cell(std::string_view name);
    // Whether text style `name` strikes its runs through.
    bool struck_text(std::string_view name) const;
    // Whether any style draws anything: a document without such styles is read without looking.
    bool any() const { return any_; }

    static constexpr std::size_t kMaxStyles = 65'536;

private:
    // What one style says itself.
    struct Own {
        std::optional<std::optional<uint32_t>> fill;  // set when it gives a background (none: transparent)
        std::optional<bool> struck;                   // set when it gives a line-through style
        std::string parent;
    };
    struct Open {
        std::string name;
        bool cell = false;  // family table-cell, else text
        Own own;
    };

    void close();
    Look resolve(const std::string& name, std::size_t depth) const;

    std::optional<Open> open_;
    std::size_t open_depth_ = 0;
    std::unordered_map<std::string, Own> cells_;
    std::unordered_map<std::string, bool> texts_;  // text styles that say whether they strike through
    std::unordered_map<std::string, Look> resolved_;
    std::string scratch_;
    bool any_ = false;
};

}  // namespace crewlark::read::ods
