#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "read/hidden.hpp"
#include "read/numbers/numbers.hpp"
#include "read/numbers/iwa.hpp"
#include "read/numbers/wire.hpp"

namespace crewlark::read_numbers {

namespace {

constexpr uint32_t kDocumentType = 1;
constexpr uint32_t kTableInfoType = 6000;
constexpr uint32_t kTableModelType = 6001;

const Object* find_of_type(const ObjectMap& objects, std::optional<uint64_t> id, uint32_t type) {
    if (!id) return nullptr;
    const auto it = objects.find(*id);
    return it != objects.end() && it->second.type == type ? &it->second : nullptr;
}

// Object 1 when it is the document; otherwise the document with the lowest identifier, so that the
// choice among several never depends on the map's order.
const Object* find_document(const ObjectMap& objects) {
    if (const Object* doc = find_of_type(objects, 1, kDocumentType)) return doc;
    const Object* best = nullptr;
    uint64_t best_id = 0;
    for (const auto& [id, object] : objects) {
        if (object.type == kDocumentType && (!best || id < best_id)) {
            best = &object;
            best_id = id;
        }
    }
    return best;
}

// What the walk over one document has used up. A sheet or table costs the file a few bytes and may be
// referred to any number of times, and every table may declare a million rows: each sheet and table
// is read once, and all tables together make at most kMaxTableRows rows.
struct Walk {
    std::unordered_set<const Object*> sheets_read;
    std::unordered_set<const Object*> tables_read;
    uint64_t rows_left = kMaxTableRows;
    std::size_t text_left = kDocumentTextLimit;
};

// One table's rows, or nothing when its model lacks a count or its data store, or has no tiles.
// `cut` tells whether the rows left to the document held fewer rows than the table declares.
std::optional<Rows> read_table(const Object& model, const ObjectMap& objects, Walk& walk, bool& cut,
                               HiddenLines& hidden) {
    const auto row_count = varint_field(model.message, 6);
    const auto column_count = varint_field(model.message, 7);
    const auto data_store = bytes_field(model.message, 4);
    if (!row_count || !column_count || !data_store) return std::nullopt;
    cut = std::min(*row_count, kMaxTableRows) > walk.rows_left;
    auto rows = table_rows(*data_store, std::min(*row_count, walk.rows_left), *column_count, objects, &walk.text_left);
    if (rows) walk.rows_left -= rows->size();
    if (rows) hidden = hidden_lines(*data_store, objects, rows->size(), *column_count);
    if (rows && walk.text_left == 0) {
        // The document's text ran out (in this table or before it): the rows kept end at the last
        // one read.
        cut = true;
        while (!rows->empty() && rows->back().empty()) rows->pop_back();
    }
    return rows;
}

void read_sheet(const Object& sheet, const ObjectMap& objects, Walk& walk, read::Workbook& book) {
    const std::string sheet_name = utf8_text(bytes_field(sheet.message, 1).value_or(std::string_view{}));
    std::vector<const Object*> tables;
    for (const uint64_t id : refs(sheet.message, 2)) {
        if (const Object* info = find_of_type(objects, id, kTableInfoType)) tables.push_back(info);
    }
    for (std::size_t n = 1; n <= tables.size(); ++n) {
        const Object* model = find_of_type(objects, first_ref(tables[n - 1]->message, 2), kTableModelType);
        if (!model || !walk.tables_read.insert(model).second) continue;
        bool cut = false;
        HiddenLines hidden;
        auto rows = read_table(*model, objects, walk, cut, hidden);
        if (!rows) {
            book.notes.push_back(fmt::format("A table on sheet “{}” ({}) couldn't be read.", sheet_name, n));
            continue;
        }
        read::Sheet out;
        if (tables.size() == 1) {
            out.name = sheet_name;
        } else {
            const std::string table_name = utf8_text(bytes_field(model->message, 8).value_or(std::string_view{}));
            out.name = fmt::format("{} – {}", sheet_name, table_name);
        }
        if (cut) {
            const std::size_t kept = rows->size();
            book.notes.push_back(fmt::format("“{}” is larger than Crewlark reads; only its first {} {} read.", out.name,
                                             kept, kept == 1 ? "row was" : "rows were"));
        }
        out.rows = std::move(*rows);
        // Hidden rows and columns are left out as every workbook reader leaves them out.
        const read::Skipped skipped = read::leave_out_hidden(out, std::move(hidden.rows), std::move(hidden.columns));
        if (skipped.rows + skipped.columns > 0) book.notes.push_back(read::hidden_note(out.name, skipped));
        book.sheets.push_back(std::move(out));
    }
}

}  // namespace

read::Result read(const read::ZipArchive& archive) {
    const auto objects = load_objects(archive);
    if (!objects) return model::ReadError::Unreadable;
    const Object* document = find_document(*objects);
    if (!document) return model::ReadError::Unreadable;

    read::Workbook book;
    book.kind = read::SourceKind::Numbers;
    Walk walk;
    for (const uint64_t id : refs(document->message, 1)) {
        const auto it = objects->find(id);
        if (it != objects->end() && walk.sheets_read.insert(&it->second).second)
            read_sheet(it->second, *objects, walk, book);
    }
    if (book.sheets.empty()) return model::ReadError::Unreadable;
    return book;
}

}  // namespace crewlark::read_numbers
