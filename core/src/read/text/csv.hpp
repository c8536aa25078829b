#pragma once
// The record reader behind delimited text: one record at a time, so the delimiter choice can stop
// after the first few hundred records of a long file.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::read {

// Reads records split by `delimiter`. A record ends at LF, CR or CRLF; a line with nothing on it is no
// record. Double quotes open a quoted field only at the start of a field; inside one, two quotes stand
// for one. Fields are never trimmed.
//
// Quoting is read leniently so that no text is ever refused: a quote inside an unquoted field is an
// ordinary character, characters after a closing quote join the field, and a quote that is never closed
// runs to the end of the text. Hence every text splits into records and the reader has no error to
// report; the note "Part of the file couldn't be split into columns and was skipped." never arises
// from text, and a stray opening quote shows instead as one cell holding the rest of the text.
class CsvRecords {
public:
    CsvRecords(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // Reads the next record into `fields` (cleared first); false once the text is used up.
    bool next(std::vector<std::string>& fields);
    // Whether a record so far had fields past the widest sheet, which were passed over.
    bool fields_cut() const { return fields_cut_; }

    // The most fields kept of one record: a line of commas would otherwise make a field of each.
    static constexpr std::size_t kMaxFields = 16'384;

private:
    void keep(std::vector<std::string>& fields, std::string& field) {
        if (fields.size() < kMaxFields) fields.push_back(std::move(field));
        else fields_cut_ = true;
    }

    std::string_view text_;
    bool fields_cut_ = false;
    std::size_t pos_ = 0;
    char delimiter_;
};

}  // namespace crewlark::read
