// The grid reader from end to end: runs and sections, the check that the label column is no column
// of header words, the weighing of people against jobs down the side, and the extraction of the
// favoured orientation (and of the other one too when the evidence is close).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "crewlark/cells.hpp"
#include "crewlark/classify.hpp"
#include "layout/grid/grid.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "layout/grid/internal.hpp"

namespace crewlark::layout_grid {

namespace {

// Cells in sub-columns of any other role are skipped by the weighing in orientation, so they add
// neither to its scores nor to its count of day cells.
bool is_entry_role(SubRole r) { return r == SubRole::Morning || r == SubRole::Afternoon || r == SubRole::Entry; }

// The list must not be empty: the sum is divided by its size, and 0/0 would give a NaN that makes
// every later comparison of the evidence false. The caller checks this first.
float mean_person(const std::vector<cells::Item>& items, detail::TextReadings& texts) {
    float sum = 0;
    for (const auto& it : items) sum += texts.person_score(it.text);
    return sum / static_cast<float>(items.size());
}

float mean_site(const std::vector<cells::Item>& items, detail::TextReadings& texts) {
    float sum = 0;
    for (const auto& it : items) sum += texts.site_score(it.text);
    return sum / static_cast<float>(items.size());
}

// A grid without day cells gives 0 here, so its shares add nothing to either side.
float share(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

float mean_of(float sum, std::size_t count) { return count == 0 ? 0.0f : sum / static_cast<float>(count); }

}  // namespace

// Pools the filled label cells of all sections and answers yes when at least half are header
// words: 2 of 3 is enough (4 >= 3), 1 of 3 is not (2 < 3).
bool labels_are_headers(const layout::SheetCtx& ctx, const std::vector<Section>& sections) {
    std::size_t n = 0, header_like = 0;
    for (const Section& s : sections) {
        if (!s.label) continue;
        for (std::size_t r = s.first_row; r < s.end_row; ++r) {
            const std::string& t = ctx.grid.text_or_empty(r, *s.label);
            if (t.empty()) continue;
            ++n;
            const std::string k = text::key(t);
            // A word that can also name a crew counts as a genuine label, not as a header.
            if (lexicon::header_role(k) && !lexicon::crew_name(k)) ++header_like;
        }
    }
    // Without the check on n, sections with no label text would pass as 0 >= 0 and the grid would
    // be dropped.
    return n >= 1 && 2 * header_like >= n;
}

// For callers with no memo of their own; the readings last for this one call.
Evidence orientation(const layout::SheetCtx& ctx, const std::vector<Section>& sections) {
    detail::TextReadings texts(ctx);
    return detail::orientation(ctx, sections, texts);
}

// Weighs two opposite layouts. Site-like labels and person-like cells speak for jobs down the
// side; person-like labels and site-like cells speak for people there. Labels and cells are
// averaged apart, so a long sheet scores no higher than a short one of the same make-up.
Evidence detail::orientation(const layout::SheetCtx& ctx, const std::vector<Section>& sections, TextReadings& texts) {
    const grid::Grid& g = ctx.grid;
    std::size_t status_labels = 0, scored_labels = 0;
    float label_person = 0, label_site = 0;
    std::size_t day_cells = 0, status_only = 0, open_slots = 0, multi_person = 0;
    float cell_person = 0, cell_site = 0;
    std::size_t cell_person_n = 0, cell_site_n = 0;

    for (const Section& s : sections) {
        for (std::size_t r = s.first_row; r < s.end_row; ++r) {
            if (s.label) {
                const std::string& t = g.text_or_empty(r, *s.label);
                if (!t.empty()) {
                    const std::string k = text::key(t);
                    // Titles, totals, footers and cells already used name no row, and scoring them
                    // would pull the label means off.
                    const bool passed_over = layout::is_title_text(t, ctx.today) || lexicon::is_total_label(k) ||
                                             lexicon::is_roster_title(k) || lexicon::is_crew_roster_title(k) ||
                                             layout::is_footer_text(t) || ctx.is_used(r, *s.label);
                    if (!passed_over) {
                        if (label_status(t)) {
                            // Status labels stay out of the means; however many there are, they
                            // add one flat 0.3 to the jobs side.
                            ++status_labels;
                        } else {
                            label_person += texts.person_score(t);
                            label_site += texts.site_score(t);
                            ++scored_labels;
                        }
                    }
                }
            }
            for (const Day& day : s.days) {
                for (const SubColumn& sub : day.subs) {
                    if (!is_entry_role(sub.role)) continue;
                    const std::string& t = g.text_or_empty(r, sub.column);
                    // A ditto mark says nothing of its own about what the cells hold.
                    if (t.empty() || ctx.is_used(r, sub.column) || ctx.facts_at(r, sub.column).ditto) continue;
                    // Counted before the code lookup, so coded cells are part of the whole that
                    // the shares below divide by.
                    ++day_cells;
                    // A code the sheet's own key defines is a shift, a site or a leave: never a person.
                    if (const auto* code = ctx.codes.empty() ? nullptr : ctx.codes.find(ctx.facts_at(r, sub.column).key)) {
                        // A status code counts as a day off; a code of any other kind counts as a
                        // certain site, with the full score of 1.
                        if (code->kind == layout::CodeMeaning::Kind::Status) {
                            ++status_only;
                        } else {
                            cell_site += 1.0f;
                            ++cell_site_n;
                        }
                        continue;
                    }
                    // Each text is read both ways because the orientation is not settled yet, and
                    // one cell may add to both sides.
                    const cells::Parsed& people = texts.parse(t, cells::Mode::People);
                    const cells::Parsed& sites = texts.parse(t, cells::Mode::Sites);
                    if (sites.status && sites.items.empty()) ++status_only;
                    if (people.open_slot) ++open_slots;
                    // Every piece must look like a person, since a site text can also split into
                    // several items.
                    if (people.items.size() >= 2 &&
                        std::all_of(people.items.begin(), people.items.end(),
                                    [&](const cells::Item& it) { return texts.person_score(it.text) >= 0.5f; }))
                        ++multi_person;
                    if (!people.items.empty()) {
                        // The cell adds its mean, so one with five names weighs no more than one
                        // with a single name.
                        cell_person += mean_person(people.items, texts);
                        ++cell_person_n;
                    }
                    if (!sites.items.empty()) {
                        cell_site += mean_site(sites.items, texts);
                        ++cell_site_n;
                    }
                }
            }
        }
    }

    Evidence e;
    // With 10 day cells, 2 open slots and 4 cells of several people, the middle term is 0.5 * (0.2
    // + 0.4) = 0.3.
    e.jobs = (status_labels > 0 ? 0.3f : 0.0f) + 0.5f * (share(open_slots, day_cells) + share(multi_person, day_cells)) +
             mean_of(label_site, scored_labels) + mean_of(cell_person, cell_person_n);
    e.people = 0.5f * share(status_only, day_cells) + mean_of(label_person, scored_labels) +
               mean_of(cell_site, cell_site_n);
    return e;
}

// Gives no candidate when the sheet holds no grid, otherwise one or two, the favoured first.
std::vector<layout::Candidate> read(const layout::SheetCtx& ctx, bool transposed) {
    if (ctx.grid.rows() == 0) return {};
    std::vector<Run> runs = find_runs(ctx);
    if (runs.empty()) return {};
    // Shared by every step below, so a text scored for the sections is not scored again in the
    // weighing or the extraction.
    detail::TextReadings texts(ctx);
    const std::vector<Section> sections = detail::build_sections(ctx, runs, texts);
    // A "label column" of header words is the header column of some other table, not a grid's labels.
    if (labels_are_headers(ctx, sections)) return {};

    // A timesheet's hours name neither people nor jobs: its rows are its people's.
    if (std::all_of(sections.begin(), sections.end(), [](const Section& s) { return s.place || !s.label; }) &&
        std::any_of(sections.begin(), sections.end(), [](const Section& s) { return s.place.has_value(); }))
        return {detail::extract(ctx, runs, sections, false, transposed, texts)};
    const Evidence e = detail::orientation(ctx, sections, texts);
    std::vector<layout::Candidate> out;
    // The flag means jobs down the side; a tie goes to people.
    out.push_back(detail::extract(ctx, runs, sections, e.people < e.jobs, transposed, texts));
    // Scores of 1.1 and 1.0 give both readings, 1.3 and 1.0 only the first. The comparison is the
    // exact opposite of the one above, so the second candidate is always the other orientation.
    if (std::fabs(e.people - e.jobs) < 0.15f)
        out.push_back(detail::extract(ctx, runs, sections, e.people >= e.jobs, transposed, texts));
    return out;
}

}  // namespace crewlark::layout_grid
