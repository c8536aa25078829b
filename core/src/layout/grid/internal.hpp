#pragma once
// Small cell lookups shared by the files of the grid reader.

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <string>
#include <string_view>
#include <vector>

#include "base/memo.hpp"
#include "crewlark/cells.hpp"
#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

#include "crewlark/grid.hpp"
#include "layout/dash_names.hpp"
#include "layout/internal.hpp"
#include "layout/grid/grid.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::layout_grid::detail {

// The readings of cell texts during one read of a sheet. Schedules repeat the same few texts («Oak
// St», «off») in many cells, and the reader looks at each day cell twice (to weigh the orientation,
// then to extract it), so each distinct text is read and scored once.
class TextReadings {
public:
    explicit TextReadings(const layout::SheetCtx& ctx) : ctx_(ctx) {}
    const cells::Parsed& parse(std::string_view text, cells::Mode mode) {
        if (mode == cells::Mode::People)
            return people_.get(text, [this](std::string_view t) { return layout::people_in(ctx_, t); });
        return sites_.get(text, [this](std::string_view t) {
            cells::Parsed parsed = cells::parse_cell(t, cells::Mode::Sites);
            layout::read_codes(ctx_.codes, t, parsed);
            if (!tailed_heads_) tailed_heads_ = layout::tailed_heads(ctx_.grid.texts());
            layout::keep_tail_in_name(*tailed_heads_, t, parsed);
            return parsed;
        });
    }
    float person_score(std::string_view text) { return person_.get(text, classify::person_score); }
    float site_score(std::string_view text) { return site_.get(text, classify::site_score); }
    // Whether the text says nobody works that day (a holiday, a closure, the weather) and names no site.
    bool says_closure(std::string_view text) {
        return closure_.get(text, [this](std::string_view t) {
            return lexicon::says_closure(text::key(t)) && site_score(t) < 0.85f;
        });
    }

    // Whether the text's words say nobody works, whatever else it names.
    bool has_closure_words(std::string_view text) {
        return closure_words_.get(text, [](std::string_view t) { return lexicon::says_closure(text::key(t)); });
    }

private:
    const layout::SheetCtx& ctx_;  // how the sheet writes names around a comma
    TextMemo<cells::Parsed> people_, sites_;
    TextMemo<float> person_, site_;
    TextMemo<bool> closure_, closure_words_;
    std::optional<std::unordered_set<std::string>> tailed_heads_;  // computed at the first site cell
};

// The sections, the weighing of the orientation and the extraction, reading texts through a shared
// memo: the names a section's label column is chosen by are scored again to weigh the orientation.
std::vector<Section> build_sections(const layout::SheetCtx& ctx, const std::vector<Run>& runs, TextReadings& texts);
Evidence orientation(const layout::SheetCtx& ctx, const std::vector<Section>& sections, TextReadings& texts);
layout::Candidate extract(const layout::SheetCtx& ctx, const std::vector<Run>& runs, const std::vector<Section>& sections,
                          bool jobs, bool transposed, TextReadings& texts);

}  // namespace crewlark::layout_grid::detail
