#pragma once
// The command handler: the page's calls by name, with a JSON object of arguments, each answered
// once through a resolver. Four quick commands are answered on the calling thread; the others run
// as tasks on the worker pool and answer from there.

#include <functional>
#include <string>
#include <string_view>

#include "crewlark/app/shell.hpp"

namespace crewlark::commands {
struct AppState;
}

namespace crewlark::app {

// One answer to the page. ok: `text` is the answer's JSON text; otherwise `text` is the error text
// the page shows.
struct Answer {
    bool ok;
    std::string text;
};

using Resolver = std::function<void(Answer)>;

}  // namespace crewlark::app

namespace crewlark::commands {

// False for a name that is no command (the window then rejects the call with "Command {} not
// found"); otherwise `resolve` is called exactly once, inline or later from a worker thread.
// `state` and `shell` must outlive every task started here (the program keeps both for its whole
// run). Never blocks on a task.
bool handle(AppState& state, app::Shell& shell, std::string_view name, std::string_view args_json,
            app::Resolver resolve);

// The names of the twenty-two commands, in the order of the command table.
extern const std::string_view kCommandNames[22];

}  // namespace crewlark::commands
