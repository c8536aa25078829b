#include "read/text/csv.hpp"

namespace crewlark::read {

namespace {
bool is_line_end(char c) { return c == '\n' || c == '\r'; }
}  // namespace

bool CsvRecords::next(std::vector<std::string>& fields) {
    fields.clear();
    // Line endings between records, and lines with nothing on them, give no record.
    while (pos_ < text_.size() && is_line_end(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return false;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    std::string field;
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        switch (state) {
            case State::FieldStart:
            case State::Unquoted:
            case State::QuoteInQuoted:
                if (state == State::QuoteInQuoted && c == '"') {
                    field.push_back('"');
                    state = State::Quoted;
                } else if (c == delimiter_) {
                    keep(fields, field);
                    field.clear();
                    state = State::FieldStart;
                } else if (is_line_end(c)) {
                    // A CR of a CRLF pair leaves the LF behind, which the next call skips.
                    keep(fields, field);
                    return true;
                } else if (c == '"' && state == State::FieldStart) {
                    state = State::Quoted;
                } else {
                    // The ordinary characters that follow join the field in one step: a record can be
                    // a whole file long, and this loop runs over every record four times while sniffing.
                    const std::size_t start = pos_ - 1;
                    while (pos_ < text_.size() && text_[pos_] != delimiter_ && !is_line_end(text_[pos_])) ++pos_;
                    field.append(text_, start, pos_ - start);
                    state = State::Unquoted;
                }
                break;
            case State::Quoted:
                if (c == '"') {
                    state = State::QuoteInQuoted;
                } else {
                    const std::size_t start = pos_ - 1;
                    const std::size_t quote = text_.find('"', pos_);
                    pos_ = quote == std::string_view::npos ? text_.size() : quote;
                    field.append(text_, start, pos_ - start);
                }
                break;
        }
    }
    keep(fields, field);
    return true;
}

}  // namespace crewlark::read
