/*
 * Gathers style definitions event by event, then answers how a named cell or text run is drawn.
 * take() fills one open style at a time and close() files it by family; cell() merges it with its
 * parents through resolve() and remembers the result. A remembered look is not worked out again,
 * so definitions have to be taken before cells are asked for.
 */
#include "read/spreadsheet/ods_styles.hpp"

#include "read/spreadsheet/colours.hpp"

namespace crewlark::read::ods {

namespace {

// A chain of styles based on one another is followed this far; a longer one is damage.
constexpr std::size_t kMaxParents = 16;

// «#ffff00» as a colour; «transparent» and anything else as none.
std::optional<uint32_t> background(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    return colours::parse_hex(value.substr(1));
}

}  // namespace

void Styles::take(const xml::Reader& reader, xml::Event event) {
    if (event == xml::Event::End) {
        // Ends of elements inside the style leave the depth at or above its own start, so they do
        // not close it.
        if (open_ && reader.depth() < open_depth_) close();
        return;
    }
    if (event != xml::Event::Start && event != xml::Event::Empty) return;
    const auto name = reader.local_name();
    if (name == "style") {
        if (open_) close();
        const auto family = reader.raw_attribute("family");
        const auto style = reader.attribute("name", scratch_);
        if (!family || !style || (*family != "table-cell" && *family != "text")) return;
        Open opened;
        // Copied at once, because the parent lookup below uses scratch_ again.
        opened.name = std::string(*style);
        opened.cell = *family == "table-cell";
        if (const auto parent = reader.attribute("parent-style-name", scratch_)) opened.own.parent = std::string(*parent);
        open_ = std::move(opened);
        open_depth_ = reader.depth() + (event == xml::Event::Empty ? 1 : 0);
        if (event == xml::Event::Empty) close();
        return;
    }
    if (!open_) return;
    if (name == "table-cell-properties" && open_->cell) {
        // «transparent» still sets the outer optional, with no colour inside, so it overrides a
        // parent's fill.
        if (const auto colour = reader.raw_attribute("background-color")) open_->own.fill = background(*colour);
    } else if (name == "text-properties") {
        // A line through the text: its style, or where a writer gives only its kind («single»), that.
        if (const auto line = reader.raw_attribute("text-line-through-style")) open_->own.struck = *line != "none";
        else if (const auto kind = reader.raw_attribute("text-line-through-type")) open_->own.struck = *kind != "none";
    }
}

void Styles::close() {
    Open closed = std::move(*open_);
    open_.reset();
    // Cell and text styles share this one limit.
    if (cells_.size() + texts_.size() >= kMaxStyles) return;
    if (!closed.cell) {
        if (closed.own.struck) {
            texts_[closed.name] = *closed.own.struck;
            any_ = any_ || *closed.own.struck;
        }
        return;
    }
    // A transparent fill or a line-through of «none» draws nothing, so neither sets any_.
    any_ = any_ || (closed.own.fill && *closed.own.fill) || (closed.own.struck && *closed.own.struck);
    cells_[closed.name] = std::move(closed.own);
}

Look Styles::resolve(const std::string& name, std::size_t depth) const {
    const auto found = cells_.find(name);
    if (found == cells_.end()) return {};
    const Own& own = found->second;
    Look look;
    // The parent is read only while something is unsaid. The depth limit also ends loops such as A
    // on B on A.
    if (!(own.fill && own.struck) && !own.parent.empty() && depth < kMaxParents && own.parent != name)
        look = resolve(own.parent, depth + 1);
    if (own.fill) look.fill = *own.fill;
    if (own.struck) look.struck = *own.struck;
    return look;
}

Look Styles::cell(std::string_view name) {
    if (!any_ || name.empty()) return {};
    scratch_.assign(name);
    if (const auto found = resolved_.find(scratch_); found != resolved_.end()) return found->second;
    const Look look = resolve(scratch_, 0);
    // Names without a definition are remembered too; once the table is full, looks are still given
    // but resolved on each call.
    if (resolved_.size() < kMaxStyles) resolved_.emplace(scratch_, look);
    return look;
}

bool Styles::struck_text(std::string_view name) const {
    if (texts_.empty()) return false;
    const auto found = texts_.find(std::string(name));
    return found != texts_.end() && found->second;
}

}  // namespace crewlark::read::ods
