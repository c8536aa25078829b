#pragma once
// The assistant's tasks, their output budgets, and the prompt table and grammars the loader gives
// an engine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crewlark::llm::prompts {

// The kind of question put to the model; the name is also its text in cache keys and debug lines.
enum class Task : uint8_t { SamePerson, SameSite, CellMeaning, ColumnRole, FreeText };
inline constexpr std::array<Task, 5> ALL_TASKS{Task::SamePerson, Task::SameSite, Task::CellMeaning,
                                               Task::ColumnRole, Task::FreeText};

std::string_view name(Task task);
// Most tokens generated for one task: a free-text reading lists groups, the rest write one word.
std::size_t output_budget(Task task);

// One entry of the prompt table: the system text and worked examples as (user, assistant) turns.
struct Prompt {
    Task task;
    std::string system;
    std::vector<std::pair<std::string, std::string>> examples;
};

// The assistant's own prompt table, one entry for each task.
std::vector<Prompt> table();
// One GBNF grammar for each task, start rule "root", each confining the output to one compact JSON
// object of the shape the tiebreaker operations read.
std::map<Task, std::string> grammars();

}  // namespace crewlark::llm::prompts
