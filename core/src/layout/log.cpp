// A chat log's lines without their stamps and senders, with the day each message was sent.

#include "layout/log.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "crewlark/chat.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {

namespace {

// The text of a row of one filled cell, empty for a blank row; none when the row fills several.
std::optional<std::string_view> only_text(const std::vector<read::Cell>& row) {
    std::optional<std::string_view> text;
    for (const auto& cell : row) {
        if (unicode::is_blank(cell.text)) continue;
        if (text) return std::nullopt;
        text = cell.text;
    }
    return text.value_or(std::string_view());
}

void set_text(std::vector<read::Cell>& row, std::string_view text) {
    row.assign(1, read::text_cell(text));
}

}  // namespace

std::optional<ChatLog> chat_log(const read::Sheet& sheet, Date today) {
    std::vector<std::string_view> lines;
    lines.reserve(sheet.rows.size());
    for (const auto& row : sheet.rows) {
        const auto text = only_text(row);
        if (!text) return std::nullopt;
        lines.push_back(*text);
    }
    if (!chat::is_log(std::span<const std::string_view>(lines))) return std::nullopt;

    // Every stamp first: the log as a whole settles the order of their numbers.
    std::vector<std::optional<chat::Header>> headers(lines.size());
    std::vector<chat::Header> all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (unicode::is_blank(lines[i])) continue;
        headers[i] = chat::header(lines[i]);
        if (headers[i]) all.push_back(*headers[i]);
    }
    const bool day_first = chat::stamps_day_first(all);

    ChatLog log;
    log.sheet = sheet;
    log.sent.resize(lines.size());
    log.message.resize(lines.size(), 0);
    std::optional<Date> sent;
    uint32_t count = 0;
    // Under a stamp on a line of its own, «Name: text» lines open the messages: the first under the
    // stamp whatever its name, then the names that opened one so before, or a name of two words or more
    // («Dale P»); a one-word name alone could be a line of a list («Jo: Oak St»).
    std::optional<chat::Header> stamp;
    bool first_under_stamp = false;
    std::vector<std::string> thread_senders;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (unicode::is_blank(lines[i])) {
            log.sent[i] = sent;
            log.message[i] = count;
            continue;
        }
        if (const auto& h = headers[i]) {
            const auto date = chat::stamp_date(h->date, day_first, today);
            if (h->stamp_only) {
                stamp = h;
                first_under_stamp = true;
                set_text(log.sheet.rows[i], "");
                if (date) sent = date;
                log.sent[i] = sent;
                log.message[i] = count;
                continue;
            }
            stamp.reset();
            if (date) {
                sent = date;
                if (!log.stated && h->date.year) log.stated = date;
            }
            ++count;
            set_text(log.sheet.rows[i], h->text);
        } else if (stamp) {
            const auto s = chat::sender_line(lines[i]);
            const bool opens = s && (first_under_stamp ||
                                     std::find(thread_senders.begin(), thread_senders.end(), s->first) !=
                                             thread_senders.end() ||
                                     s->first.find(' ') != std::string::npos);
            if (opens) {
                if (first_under_stamp) thread_senders.push_back(s->first);
                ++count;
                set_text(log.sheet.rows[i], s->second);
            }
            first_under_stamp = false;
        }
        log.sent[i] = sent;
        log.message[i] = count;
    }
    return log;
}

void part_messages(grid::Grid& grid, const ChatLog& log) {
    if (grid.is_transposed) return;
    const std::vector<uint32_t> rows = grid.row_numbers;
    if (grid.own_row_numbers.empty()) grid.own_row_numbers = rows;
    grid.sent.assign(rows.size(), std::nullopt);
    uint32_t gaps = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] >= log.sent.size()) continue;
        grid.sent[r] = log.sent[rows[r]];
        if (r > 0 && rows[r - 1] < log.message.size() && log.message[rows[r]] != log.message[rows[r - 1]]) ++gaps;
        grid.row_numbers[r] = rows[r] + gaps;
    }
}

}  // namespace crewlark::layout
