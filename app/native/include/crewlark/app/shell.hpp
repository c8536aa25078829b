#pragma once
// What the commands need of the window around them: file dialogs, events to the page and the
// process exit. The window program implements it over GTK; tests implement it with a fake that
// records each request and answers as the test says. Every call may come from any thread; the
// dialog calls block the calling worker thread (never the main thread) until the user answers.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace crewlark::app {

// One named group of extensions in a file dialog, such as {"Schedules", {"csv", "xlsx"}};
// extensions without the dot, "*" for every file.
struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct OpenRequest {
  std::string title;
  std::vector<FileFilter> filters;
};

struct SaveRequest {
  std::string title;
  std::optional<std::string> proposed_name;
  std::vector<FileFilter> filters;
  // The folder the dialog opens in; none lets the dialog choose.
  std::optional<std::string> folder;
};

// What the save dialog gave: the path as the user left it and, when the dialog tells, the position
// in the request's filters of the type the user had chosen.
struct SaveChoice {
  std::string path;
  std::optional<std::size_t> filter;
};

class Shell {
 public:
  virtual ~Shell() = default;

  // The chosen file's path, or nothing when the user cancelled.
  virtual std::optional<std::string> open_dialog(const OpenRequest& request) = 0;
  // The chosen path to write, or nothing when the user cancelled. The dialog does not ask about
  // replacing a file: the command asks through confirm_replace, however the name was entered.
  virtual std::optional<std::string> save_dialog(const SaveRequest& request) = 0;
  // The same, with the type the user chose, which decides what is written; while the dialog is open,
  // choosing a type makes the name's extension follow it (name_for_type). A shell whose dialog has
  // no types gives the path alone.
  virtual std::optional<SaveChoice> save_dialog_with_type(const SaveRequest& request) {
    auto path = save_dialog(request);
    if (!path) return std::nullopt;
    return SaveChoice{std::move(*path), std::nullopt};
  }
  // Asks whether the existing file at `path` may be replaced. False keeps it.
  virtual bool confirm_replace(const std::string& path) = 0;
  // Pushes one event to the page: its name ("report", "problem", "drag", "model") and its payload
  // as compact JSON text. Failures are ignored.
  virtual void push_event(const std::string& name, const std::string& payload_json) = 0;
  // Ends the application in order with this status (the exit event runs).
  virtual void exit(int status) = 0;
};

}  // namespace crewlark::app
