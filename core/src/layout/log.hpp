#pragma once
// A chat log read as what its messages say. The stamp and sender that open each message are no
// schedule content: they are taken out of the lines, so that the readers see the text an office typed
// («LUNES 16», «Mon - all at Crosby»), and the day each message was sent stays beside its lines, for
// what a message dates by it (a weekday heading without its week, «tomorrow»).

#include <cstdint>
#include <optional>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/grid.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::layout {

struct ChatLog {
    read::Sheet sheet;                      // the lines, each without its message's stamp and sender
    std::vector<std::optional<Date>> sent;  // per sheet row, the day its message was sent
    std::vector<uint32_t> message;          // per sheet row, its message counted from 1 (0 above the first)
    std::optional<Date> stated;             // the day of the first message whose stamp writes its year
};

// The sheet as a chat log: none unless its lines are one column and enough of them open messages.
// Stamps without their year are read nearest `today`.
std::optional<ChatLog> chat_log(const read::Sheet& sheet, Date today);

// Gives a grid built from `log.sheet` the days its rows were sent, and sets each message apart from
// the one before as a blank line would, its rows keeping the numbers they are shown by.
void part_messages(grid::Grid& grid, const ChatLog& log);

}  // namespace crewlark::layout
