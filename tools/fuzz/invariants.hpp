#pragma once
// What must hold of every workbook a reader gives, whatever the bytes: the texts are UTF-8 (the page,
// the saved workbook and the JSON writer all reject anything else) and times of day lie within a day.
// A breach aborts, so libFuzzer keeps the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "crewlark/read/workbook.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::fuzz {

[[noreturn]] inline void breach(const char* what, std::string_view detail) {
    std::fprintf(stderr, "invariant broken: %s: %.*s\n", what, static_cast<int>(std::min<std::size_t>(detail.size(), 200)),
                 detail.data());
    std::abort();
}

inline void check_utf8(const char* what, std::string_view text) {
    if (!unicode::is_valid_utf8(text)) breach(what, text);
}

inline void check_workbook(const read::Workbook& book) {
    for (const auto& note : book.notes) check_utf8("reading note", note);
    for (const auto& sheet : book.sheets) {
        check_utf8("sheet name", sheet.name);
        for (const auto& row : sheet.rows) {
            for (const auto& cell : row) {
                check_utf8("cell text", cell.text);
                if (const auto* t = std::get_if<read::value::Time>(&cell.value); t && t->minutes > 1439)
                    breach("time of day", cell.text);
                if (const auto* t = std::get_if<read::value::DateTime>(&cell.value); t && t->minutes > 1439)
                    breach("date-time minutes", cell.text);
            }
        }
    }
}

inline void check_result(const read::Result& result) {
    if (const auto* book = std::get_if<read::Workbook>(&result)) check_workbook(*book);
}

}  // namespace crewlark::fuzz
