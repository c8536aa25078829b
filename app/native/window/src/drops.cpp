/*
 * Turns drag and drop into events for the page and into file paths. handle_window_event reports
 * the hovering and gives the first path to the callback, which does the opening; it touches no
 * file itself. Separately, paths_from_uri_list cuts a URI list into lines and has file_path decode
 * each, so one unusable line costs only itself.
 */
#include "drops.hpp"

#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "crewlark/session_json.hpp"

namespace crewlark::drops {

void handle_window_event(const WindowEvent& event, app::Shell& shell, const TakeDrop& take_drop) {
    if (!event.drag) return;
    switch (*event.drag) {
        case DragKind::Enter:
        case DragKind::Over:
            shell.push_event("drag", "true");
            return;
        case DragKind::Leave:
            shell.push_event("drag", "false");
            return;
        case DragKind::Drop:
            // Sent before the paths are looked at, so that a drop without files also ends the
            // hovering.
            shell.push_event("drag", "false");
            if (event.paths.empty()) return;
            take_drop(event.paths.front());
            if (event.paths.size() > 1) {
                // Not a failure: the first file opens; the page says so beside it, not as a problem.
                shell.push_event("notice", session::compact(nlohmann::json(more_than_one_dropped(event.paths))));
            }
            return;
    }
}

// Needs at least one path, since it reads the front one; the caller above passes two or more.
std::string more_than_one_dropped(const std::vector<std::string>& paths) {
    const std::string first = std::filesystem::path(paths.front()).filename().string();
    return fmt::format("You dropped {} files; I opened only the first, “{}”. Drop one file at a time to "
                       "check another.",
                       paths.size(), first);
}

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The decoded path of one file URI, or nothing when it is no local file or is malformed.
std::optional<std::string> file_path(std::string_view uri) {
    constexpr std::string_view kScheme = "file://";
    if (uri.size() < kScheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        // tolower needs an unsigned char value; a negative char would be undefined behaviour.
        if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return std::nullopt;
    }
    uri.remove_prefix(kScheme.size());
    // The authority: empty or "localhost" is this machine; another host is not a local file.
    const auto slash = uri.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto host = uri.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    uri.remove_prefix(slash);

    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        // A bare `?` or `#` would start a query or fragment. In a file name they come as %3F and
        // %23 and are decoded below.
        if (uri[i] == '?' || uri[i] == '#') return std::nullopt;
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // Both digits must be there: a URI ending in `%4` is refused.
        if (i + 2 >= uri.size()) return std::nullopt;
        const int hi = hex_value(uri[i + 1]);
        const int lo = hex_value(uri[i + 2]);
        // %00 is refused as well, since a zero byte would cut the path short in C calls.
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
        // Escapes stand for bytes, not characters: %C3%A9 adds two bytes, together one UTF-8
        // letter.
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return path;
}

}  // namespace

std::vector<std::string> paths_from_uri_list(std::string_view uri_list) {
    std::vector<std::string> paths;
    while (!uri_list.empty()) {
        const auto end = uri_list.find('\n');
        std::string_view line = uri_list.substr(0, end);
        uri_list = end == std::string_view::npos ? std::string_view{} : uri_list.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        if (auto path = file_path(line)) paths.push_back(std::move(*path));
    }
    return paths;
}

}  // namespace crewlark::drops
