// Files dropped on the window: held until the page opens them, so that a drop made while a dialog
// of the page shows waits for it to close, and then opened as any file is.

#include <new>

#include <nlohmann/json.hpp>

#include "crewlark/app/commands.hpp"
#include "crewlark/session_json.hpp"
#include "paths.hpp"

namespace crewlark::commands {

namespace {

void announce(app::Shell& shell, uint64_t drop, const std::string& path) {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    payload["drop"] = drop;
    payload["name"] = file_name_text(path);
    shell.push_event("drop", session::compact(payload));
}

}  // namespace

uint64_t hold_drop(AppState& state, app::Shell& shell, std::string path) {
    uint64_t drop = 0;
    {
        auto held = state.held_drops.lock();
        drop = ++held->last;
        held->path = path;
    }
    // Told outside the lock: the page may ask for it before this returns.
    announce(shell, drop, path);
    return drop;
}

void announce_held_drop(AppState& state, app::Shell& shell) {
    uint64_t drop = 0;
    std::string path;
    {
        auto held = state.held_drops.lock();
        if (!held->path) return;
        drop = held->last;
        path = *held->path;
    }
    announce(shell, drop, path);
}

Outcome<std::optional<ui::UiReport>> open_dropped(AppState& state, app::Shell& shell, uint64_t drop) {
    std::string path;
    {
        auto held = state.held_drops.lock();
        if (!held->path || held->last != drop) return std::optional<ui::UiReport>{};
        path = std::move(*held->path);
        held->path.reset();
    }
    try {
        return open_path(state, shell, path);
    } catch (const std::bad_alloc&) {
        return Error{"That file needs more memory than this computer has free, so I couldn't open it."};
    } catch (const std::exception&) {
        return Error{"Something went wrong while opening that file, so I couldn't check it."};
    }
}

}  // namespace crewlark::commands
