#pragma once
// What the distinct cell texts of one sheet read as for the list reader, worked out the first time
// it is asked for. A long list holds a few hundred distinct texts in a hundred thousand cells (the
// same dates, names, jobs and times row after row); the grid numbers them, and every judgement the
// list reader makes of a cell's text goes through here, so it is made once per text, not per cell.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/memo.hpp"
#include "crewlark/cells.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/grid.hpp"
#include "crewlark/lexicon.hpp"
#include "layout/internal.hpp"
#include "crewlark/times.hpp"

namespace crewlark::layout_list {

// What the word lists make of a text's key.
struct WordFacts {
    std::string key;
    bool header_word = false;    // a header word («Name», «Job site»)
    bool status_word = false;    // a status word («off», «sick»)
    bool unstaffed = false;      // an open-slot marker («TBD», «need 1»)
    bool total_or_roster = false;  // a total label or a roster title: the row is no data
    bool outside_worker = false;   // the whole text names labour from outside the staff («Contractor»)
};

// What a text reads as for a column's evidence and a row's times.
struct TimeFacts {
    std::optional<times::Span> range;  // the time span it is, if any
    bool time = false;                 // one time of day
    std::optional<uint16_t> single;    // that time, in minutes after midnight
    bool clock = false;                // one time of day written like a clock («7:00», «7a», «3pm»)
    // A date with its time of day in one cell («2025-03-10 06:58», a clock-in export): the time
    // part starts here; 0 for a text that is only a time.
    std::size_t time_from = 0;
    bool dated = false;
    // The clock times a shift's name or a short task is written with («Early 06:00-09:00»,
    // «08:00-14:00 deep clean»), when the text is no span by itself.
    std::optional<times::Span> worded_range;
    // The one clock time a short text writes among words («EMERG 9am»), in minutes after midnight.
    std::optional<uint16_t> worded_single;
};

// A person and a job-site likeness of a text: how much it looks like people, and like a job site.
using Likeness = std::pair<float, float>;

// One distinct cell of a column (its id among the grid's distinct cells) and how many rows hold it.
struct CellCount {
    uint32_t cell = 0;
    std::size_t rows = 0;
    bool operator==(const CellCount&) const = default;
};

// The weekdays a text writes as a range or a list of weekday words or letters, in order; none when
// it is anything else. A range runs forward through the week («F-M» is no range). «All week» and
// its forms are Monday to Friday.
std::optional<std::vector<dates::Day>> weekday_range(std::string_view text);
// The same of a text's key (text::key).
std::optional<std::vector<dates::Day>> weekday_range_of_key(std::string key);

// How a text's key reads as one person written surname first, a bracket after it aside: Shape, one
// to three words, a comma and one to three words, no first name before the comma («castillo,
// reinier»); Name, the same with a first name after the comma or a plain surname before it
// («postigo jurado, rafael», «vega nunez, jose carlos»). «Tom, Luis» is neither.
enum class SurnameShape : uint8_t { None, Shape, Name };
SurnameShape surname_first_shape(std::string_view key);
// The same in a column that writes its names surname first, where a surname that is also a first name
// («Ibrahim, Sami») before a word that is no first name is one person too.
SurnameShape surname_first_shape(std::string_view key, bool in_surname_first_column);

class CellTexts {
public:
    // The number of the empty text.
    static constexpr uint32_t kEmpty = 0;

    // Readings of the texts of the context's grid; the context must outlive this. The key, header
    // role and roster test come from the context's facts of each text, worked out once for both
    // orientations.
    explicit CellTexts(const layout::SheetCtx& ctx);
    CellTexts(layout::SheetCtx&&) = delete;

    // The number of the text of grid cell (row, column); equal texts have equal numbers.
    uint32_t id(std::size_t row, std::size_t column) const { return grid_.text_id(row, column); }
    const std::string& text(uint32_t id) const { return grid_.texts()[id]; }
    std::size_t size() const { return grid_.texts().size(); }

    // Each reading is worked out on the first call for its text; later calls only look it up.
    const WordFacts& words(uint32_t id) {
        return words_.get(id, [this](std::size_t i) { return word_facts(i); });
    }
    const TimeFacts& times(uint32_t id) {
        return times_.get(id, [this](std::size_t i) { return time_facts(text(i)); });
    }
    // The person and site likeness, or none for a status word or an open-slot marker (which count
    // for neither).
    const std::optional<Likeness>& likeness(uint32_t id) {
        return likeness_.get(id, [this](std::size_t i) { return likeness_of(i); });
    }
    // The cells of grid column `column` over `rows` that count in the column's evidence (a text,
    // and not in the context's used set), as distinct cells with how many of the rows hold each,
    // first met first. A column's evidence is counts of cells, and a count adds up alike cell by
    // cell or distinct cell by distinct cell; the cells are judged once each, not once per row.
    std::vector<CellCount> counted_cells(const std::vector<std::size_t>& rows, std::size_t column);
    // The text read as one person written surname first when it has the shape of one and parsed()
    // reads it as several («Postigo Jurado, Rafael» is Rafael Postigo Jurado; the bracket of
    // «Castillo, Reinier (Rey)» is its note); else as parsed() reads a cell of people. Only for a
    // column that writes its names so.
    const cells::Parsed& parsed_surname_first(uint32_t id);
    // How the text reads as one such name.
    SurnameShape surname_shape(uint32_t id) { return surname_first_shape(words(id).key); }
    // The clock times a note begins with («07:00-12:00 dig»): the hours of its row.
    const std::optional<times::Span>& leading_span(uint32_t id) {
        return leading_spans_.get(id, [this](std::size_t i) { return leading_span_of(text(i)); });
    }
    // The text cleaned (trimmed, spaces collapsed): a job label as the list carries it.
    const std::string& cleaned(uint32_t id);
    // Whether the text is empty or only white space.
    bool blank(uint32_t id);
    // The text read as a cell of people (names written surname first kept whole as the sheet
    // writes them) or of sites.
    const cells::Parsed& parsed(uint32_t id, cells::Mode mode);
    // The cleaned text read as a cell of sites: a job label's entries.
    const cells::Parsed& parsed_label(uint32_t id);
    // The whole crew the text names in a person's place («All», «Todos menos Luis»), or none.
    const std::optional<lexicon::Everyone>& everyone(uint32_t id) {
        return everyone_.get(id, [this](std::size_t i) { return lexicon::names_everyone(words(i).key); });
    }
    // The weekdays a cell of a day column covers when it writes a range or a list of them («M-W»,
    // «Th-F», «Mon - Fri», «M/W/F»), in order; none for any other text, a single weekday included.
    const std::optional<std::vector<dates::Day>>& day_range(uint32_t id) {
        return day_ranges_.get(id, [this](std::size_t i) { return weekday_range_of_key(words(i).key); });
    }

private:
    WordFacts word_facts(std::size_t id) const;
    static TimeFacts time_facts(const std::string& text);
    static std::optional<times::Span> leading_span_of(std::string_view text);
    std::optional<Likeness> likeness_of(std::size_t id);

    const layout::SheetCtx& ctx_;
    const grid::Grid& grid_;
    const layout::TextFactTable& facts_;
    std::vector<uint32_t> slot_of_cell_;  // counted_cells' scratch: per cell id, its slot or kNoSlot
    // Per text id, each sized for every text, so that a reading handed out stays where it is.
    IdMemo<WordFacts> words_;
    IdMemo<TimeFacts> times_;
    IdMemo<std::optional<Likeness>> likeness_;
    IdMemo<std::string> cleaned_;
    IdMemo<bool> blank_;
    IdMemo<cells::Parsed> people_, sites_, labels_, surname_first_;
    IdMemo<std::optional<std::vector<dates::Day>>> day_ranges_;
    IdMemo<std::optional<times::Span>> leading_spans_;
    IdMemo<std::optional<lexicon::Everyone>> everyone_;
};


// Whether a text is written like a clock time («7:00», «7a», «3pm»), not as a bare number.
bool clock_like(std::string_view text);

// Whether a text is what a booking program writes in a field that does not apply to the row
// («— INTERNAL —», «<none>», «[no client]»): a framed word saying there is none, no job or name.
bool framed_placeholder(std::string_view text);

}  // namespace crewlark::layout_list
