#pragma once
// Files dragged onto the window: the page's drop overlay ("drag" events), the first dropped file
// handed on, and the dropped URI list read into file paths.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/app/shell.hpp"

namespace crewlark::drops {

enum class DragKind { Enter, Over, Drop, Leave };

// One window event; `drag` is empty for every event that is not drag and drop (resize, focus...).
struct WindowEvent {
    std::optional<DragKind> drag;
    std::vector<std::string> paths;  // the dropped paths, in the order given
};

using TakeDrop = std::function<void(std::string path)>;

// Tells the page whether files hover over the window and hands the first dropped path to
// `take_drop`; when more files were dropped, the page is told that only the first was opened.
// Every other event is passed over.
void handle_window_event(const WindowEvent& event, app::Shell& shell, const TakeDrop& take_drop);

// The sentence that tells the user that only the first of several dropped files was opened.
std::string more_than_one_dropped(const std::vector<std::string>& paths);

// The local file paths of a text/uri-list (RFC 2483): comments and blank lines skipped, every
// URI that is not a local file dropped, percent escapes decoded.
std::vector<std::string> paths_from_uri_list(std::string_view uri_list);

// GTK reports a drag leaving the window just before it reports the drop, so a leave is held
// back: it is only passed on when the drag does not come back or drop soon after.
class LeaveHold {
public:
    // A leave arrived: from now on it is pending.
    void leave() { pending_ = true; }
    // An enter, over or drop arrived: a pending leave is dropped.
    void cancel() { pending_ = false; }
    // The hold time has passed: true when the leave is still pending (and so is due now).
    bool due() {
        const bool was = pending_;
        pending_ = false;
        return was;
    }

private:
    bool pending_ = false;
};

}  // namespace crewlark::drops
