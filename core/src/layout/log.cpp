// A chat log's lines without their stamps and senders, with the day each message was sent.

#include "layout/log.hpp"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "crewlark/chat.hpp"
#include "crewlark/text.hpp"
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

// ---- The writer in their own words ----

// How a message's writer names themselves: as a subject («yo», «me», «I», «moi»), or as a companion
// («conmigo», «with me»), in the languages the readers know.
constexpr std::string_view kSelf[] = {"yo", "me", "moi"};
constexpr std::string_view kJoiners[] = {"and", "y", "e", "&", "+", "con", "with", "w/", "w", "et", "avec", "amb", "i"};
constexpr std::string_view kTowards[] = {"at", "to", "on", "@", "al", "a", "en", "-"};
struct Companion {
    std::string_view first, second;  // the words, the second empty for one word
    std::string_view with;           // the word that joins a name in its place
};
constexpr Companion kCompanions[] = {{"conmigo", "", "con"}, {"with", "me", "with"}, {"w/", "me", "w/"},
                                     {"avec", "moi", "avec"}, {"amb", "mi", "amb"}};

// One word of a line: its text as written, and its key without the marks around it.
struct Word {
    std::string text;
    std::string key;
    bool closes = false;  // a colon or comma ends it: «yo:»
};

std::vector<Word> words_of(std::string_view line) {
    std::vector<Word> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ') ++end;
        if (end == i) break;
        Word w;
        w.text = std::string(line.substr(i, end - i));
        std::string_view core = w.text;
        while (!core.empty() && (core.back() == ':' || core.back() == ',')) {
            core.remove_suffix(1);
            w.closes = true;
        }
        while (!core.empty() && (core.back() == '.' || core.back() == ';' || core.back() == '!')) core.remove_suffix(1);
        while (!core.empty() && (core.front() == '-' || core.front() == '(' || core.front() == '*') && core.size() > 1)
            core.remove_prefix(1);
        w.key = core == "I" ? "i-self" : text::key(core);
        out.push_back(std::move(w));
        i = end;
    }
    return out;
}

bool one_of(std::string_view key, std::span<const std::string_view> set) {
    return std::find(set.begin(), set.end(), key) != set.end();
}

// Whether words[i] is the writer named as a subject beside others or a job: «yo: Tomares», «me and
// Micky», «Carl and me», «Me at Aigburth», «I - Oak St». «me toca», «I got» are no such naming.
bool names_self(const std::vector<Word>& words, std::size_t i) {
    const Word& w = words[i];
    if (w.key != "i-self" && !one_of(w.key, kSelf)) return false;
    if (w.closes) return true;
    if (i + 1 < words.size() && (one_of(words[i + 1].key, kJoiners) || one_of(words[i + 1].key, kTowards)))
        return w.key != "me" || words[i + 1].key != "a";  // «me a …» is no Spanish subject
    if (i > 0 && one_of(words[i - 1].key, kJoiners) && words[i - 1].key != "with" && words[i - 1].key != "con")
        return true;
    return false;
}

// The line with the words by which its writer names themselves put as their name: as a subject
// always; as a companion only when the writer is one of the crew (names themselves as a subject
// somewhere), else the companion words go. «Dani conmigo a Tomares» from Paco on the crew is «Dani con
// Paco a Tomares»; from an owner who is not, «Dani a Tomares».
std::string writer_named(std::string_view line, std::string_view writer, bool crew, bool& named) {
    const std::vector<Word> words = words_of(line);
    std::string out;
    auto add = [&out](std::string_view t) {
        if (!out.empty()) out += ' ';
        out += t;
    };
    bool changed = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (names_self(words, i)) {
            const std::size_t at = w.text.find_first_not_of("-(*");
            const std::string_view lead = std::string_view(w.text).substr(0, at == std::string::npos ? 0 : at);
            const std::size_t tail_at = w.text.find_last_not_of(":,.;!");
            add(std::string(lead) + std::string(writer) + w.text.substr(tail_at == std::string::npos ? w.text.size() : tail_at + 1));
            named = changed = true;
            continue;
        }
        bool companion = false;
        for (const Companion& c : kCompanions) {
            const bool two = !c.second.empty();
            if (w.key != c.first || (two && (i + 1 >= words.size() || words[i + 1].key != c.second))) continue;
            const Word& last = two ? words[i + 1] : w;
            const std::size_t tail_at = last.text.find_last_not_of(":,.;!");
            const std::string tail = last.text.substr(tail_at == std::string::npos ? last.text.size() : tail_at + 1);
            if (crew) add(std::string(c.with) + " " + std::string(writer) + tail);
            else if (!tail.empty()) out += tail;
            if (two) ++i;
            companion = changed = true;
            break;
        }
        if (!companion) add(w.text);
    }
    return changed ? out : std::string(line);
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
    std::vector<std::string> writer(lines.size());  // per row, who wrote its message
    std::string current;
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
            current = h->sender;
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
                current = s->first;
                set_text(log.sheet.rows[i], s->second);
            }
            first_under_stamp = false;
        }
        log.sent[i] = sent;
        log.message[i] = count;
        if (count > 0) writer[i] = current;
    }

    // The writers who name themselves as one of the crew somewhere, then every line in their words.
    auto text_of = [&log](std::size_t i) -> std::string_view {
        const auto& row = log.sheet.rows[i];
        for (const auto& cell : row)
            if (!unicode::is_blank(cell.text)) return cell.text;
        return {};
    };
    std::set<std::string> crew;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (writer[i].empty() || crew.contains(writer[i])) continue;
        bool named = false;
        writer_named(text_of(i), writer[i], false, named);
        if (named) crew.insert(writer[i]);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (writer[i].empty()) continue;
        bool named = false;
        const std::string_view was = text_of(i);
        const std::string now = writer_named(was, writer[i], crew.contains(writer[i]), named);
        if (now != was) set_text(log.sheet.rows[i], now);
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
