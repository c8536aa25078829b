#pragma once
// The self-test settings the application state carries in self-test mode, the page's counts that
// end a self test, and the hooks through which the window program's self test is reached.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace crewlark::app {
class Shell;
}
namespace crewlark::commands {
struct AppState;
}

namespace crewlark::selftest {

// What the page counted after it rendered the example week.
struct Rendered {
    uint64_t flags = 0;
    uint64_t questions = 0;
    uint64_t people = 0;
    bool operator==(const Rendered&) const = default;
};

// Whole milliseconds, wide enough for any uptime.
using Millis = unsigned __int128;

// A value set once: the first writer wins and later writes are ignored; no lock.
class OnceMillis {
public:
    OnceMillis() = default;
    OnceMillis(OnceMillis&& other) noexcept : state_(other.state_.load()), value_(other.value_) {}
    // True when this call set the value.
    bool set(Millis value) {
        int expected = kUnset;
        if (!state_.compare_exchange_strong(expected, kWriting)) return false;
        value_ = value;
        state_.store(kSet);
        return true;
    }
    std::optional<Millis> get() const {
        if (state_.load() != kSet) return std::nullopt;
        return value_;
    }

private:
    static constexpr int kUnset = 0, kWriting = 1, kSet = 2;
    std::atomic<int> state_{kUnset};
    Millis value_ = 0;
};

// The self test's paths that the commands reach. The window program sets them; both stay empty in
// the library's tests unless a test sets them.
struct Hooks {
    // A script error of the page. When this claims the self test it writes the failed result and
    // ends the process, and does not return; it returns when the self test was already claimed.
    std::function<void(commands::AppState&, app::Shell&, const std::string& message)> page_error;
    // The page's counts: starts the checking worker.
    std::function<void(commands::AppState&, app::Shell&, Rendered)> done;
};

struct SelfTest {
    OnceMillis page_ready;
    std::chrono::seconds linger{0};
    // Claimed by whichever of the watchdog, the page-error path and the checking worker ends first.
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::string> json_out;
    Hooks hooks;
};

}  // namespace crewlark::selftest
