#pragma once
// A shell with no window, for the tools that run the application's commands from a terminal:
// every dialog is cancelled, no replacement is allowed, and events and exits go nowhere.

#include "crewlark/app/shell.hpp"

namespace crewlark::app {

class NoWindow final : public Shell {
public:
    std::optional<std::string> open_dialog(const OpenRequest&) override { return std::nullopt; }
    std::optional<std::string> save_dialog(const SaveRequest&) override { return std::nullopt; }
    bool confirm_replace(const std::string&) override { return false; }
    BeforeReplacing ask_before_replacing(Replacement) override { return BeforeReplacing::Cancel; }
    void push_event(const std::string&, const std::string&) override {}
    void exit(int) override {}
};

}  // namespace crewlark::app
