#pragma once
// Numbers documents: the tables of a package's "Index/*.iwa" members.
//
// Each member is a stream of Snappy-compressed chunks holding archive records; every record carries
// one object (a protocol-buffer message with a type) under an identifier. Objects refer to each
// other by identifier: the document lists sheets, a sheet lists tables, a table model holds the data
// store whose tiles hold the cells.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "crewlark/read/workbook.hpp"
#include "read/container/zip.hpp"

namespace crewlark::read_numbers {

// One object of the document: its message type and its message bytes. The bytes are a view into the
// object stream the object was read from, which the object shares: a document's objects are nearly
// all of its streams, and a copy of each would double what the largest of them take.
struct Object {
    uint32_t type = 0;
    std::string_view message;
    std::shared_ptr<const std::string> holder;  // the bytes `message` views

    Object() = default;
    // An object viewing `message` inside `holder`.
    Object(uint32_t type, std::string_view message, std::shared_ptr<const std::string> holder)
        : type(type), message(message), holder(std::move(holder)) {}
    // An object holding its own copy of the message.
    Object(uint32_t type, std::string message)
        : type(type), holder(std::make_shared<const std::string>(std::move(message))) {
        this->message = *holder;
    }
};

// Every object by identifier; a later record with an identifier already present replaces the earlier.
using ObjectMap = std::unordered_map<uint64_t, Object>;

// One table's cells: row i is the table's row i, cell j of a row its column j.
using Rows = std::vector<std::vector<read::Cell>>;

// The most rows made for one table, and for all the tables of a document together; rows past it are
// not read (a table cut by what its document's earlier tables took gets a note).
inline constexpr uint64_t kMaxTableRows = 1'000'000;
// The most columns read from one row: a row entry's table of cell offsets is as long as its file
// makes it, and columns past the widest sheet hold nothing anyone made.
inline constexpr uint64_t kMaxTableColumns = 16'384;
// The most bytes of cell text kept from one document: a string or rich text is stored once and may be
// given to millions of cells, each of which keeps a copy.
inline constexpr std::size_t kDocumentTextLimit = std::size_t{128} << 20;

// Every table of the document as one sheet; only Unreadable is ever the error.
read::Result read(const read::ZipArchive& archive);

// The first varint field with this number; nothing when none comes before the end or a malformed field.
std::optional<uint64_t> varint_field(std::string_view message, uint32_t field);
// The contents of the first length-delimited field with this number, as a view into the message.
std::optional<std::string_view> bytes_field(std::string_view message, uint32_t field);
// The identifiers that the length-delimited fields with this number refer to (their field 1), in order.
std::vector<uint64_t> refs(std::string_view message, uint32_t field);

// One table's rows from its data store: exactly min(row_count, kMaxTableRows) rows, or nothing when
// the data store has no tile storage. With `text_left`, the cell text kept is taken from it, and the
// table's rich texts too (each is copied out of its storage once): once a row, or the rich texts,
// would need more than is left, that row and every later one stay empty and `text_left` becomes 0.
std::optional<Rows> table_rows(std::string_view data_store, uint64_t row_count, uint64_t column_count,
                               const ObjectMap& objects, std::size_t* text_left = nullptr);

// The rows and columns of a table its user hid (or a filter hides), as spans of row and column
// numbers below `rows` and `columns`: the headers of the data store's row and column header buckets
// whose hiding state is not 0.
struct HiddenLines {
    std::vector<read::Span> rows;
    std::vector<read::Span> columns;
};
HiddenLines hidden_lines(std::string_view data_store, const ObjectMap& objects, uint64_t rows, uint64_t columns);

}  // namespace crewlark::read_numbers
