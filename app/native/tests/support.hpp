#pragma once
// What the application tests share: a shell that records every request and answers from a script,
// a fresh state, calling a command and waiting for its one answer, and the fixtures.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/dispatch.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/app/shell.hpp"

namespace crewlark::test_support {

// A door a dialog waits at until the test lets it through: closed, it holds every caller; the test
// waits until one is held, does what the user would do meanwhile, and opens it.
class Door {
public:
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Called by the dialog: waits while the door is closed.
    void pass() {
        std::unique_lock lock(mutex_);
        ++held_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    // Waits until `count` callers have come to the door since the start.
    void wait_until_held(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int held_ = 0;
};

class FakeShell : public app::Shell {
public:
    // The answers the dialogs give, in turn; an empty queue (or a nullopt) cancels.
    std::deque<std::optional<std::string>> open_answers, save_answers;
    // The type each save dialog leaves chosen, in turn (its position in the request's filters); an
    // empty queue says nothing about the type.
    std::deque<std::optional<std::size_t>> save_types;
    // What confirm_replace answers.
    bool replace = true;
    // The answers to "Save this check before ...?", in turn; Don't save once the queue is empty.
    std::deque<app::BeforeReplacing> replace_answers;
    // The open and save dialogs wait here before they answer.
    Door open_door, save_door;

    std::vector<app::OpenRequest> opens;
    std::vector<app::SaveRequest> saves;
    std::vector<std::string> confirms;
    std::vector<std::pair<std::string, std::string>> events;
    std::vector<int> exits;
    std::vector<app::Replacement> replace_questions;

    std::optional<std::string> open_dialog(const app::OpenRequest& request) override {
        open_door.pass();
        std::lock_guard lock(mutex_);
        opens.push_back(request);
        return next(open_answers);
    }
    std::optional<std::string> save_dialog(const app::SaveRequest& request) override {
        save_door.pass();
        std::lock_guard lock(mutex_);
        saves.push_back(request);
        return next(save_answers);
    }
    app::BeforeReplacing ask_before_replacing(app::Replacement what) override {
        std::lock_guard lock(mutex_);
        replace_questions.push_back(what);
        if (replace_answers.empty()) return app::BeforeReplacing::DontSave;
        const auto answer = replace_answers.front();
        replace_answers.pop_front();
        return answer;
    }
    std::size_t questions_asked() {
        std::lock_guard lock(mutex_);
        return replace_questions.size();
    }
    std::optional<app::SaveChoice> save_dialog_with_type(const app::SaveRequest& request) override {
        auto path = save_dialog(request);
        std::lock_guard lock(mutex_);
        std::optional<std::size_t> type;
        if (!save_types.empty()) {
            type = save_types.front();
            save_types.pop_front();
        }
        if (!path) return std::nullopt;
        return app::SaveChoice{std::move(*path), type};
    }
    bool confirm_replace(const std::string& path) override {
        std::lock_guard lock(mutex_);
        confirms.push_back(path);
        return replace;
    }
    void push_event(const std::string& name, const std::string& payload) override {
        std::lock_guard lock(mutex_);
        events.emplace_back(name, payload);
    }
    void exit(int status) override {
        std::lock_guard lock(mutex_);
        exits.push_back(status);
    }
    std::vector<std::pair<std::string, std::string>> events_copy() {
        std::lock_guard lock(mutex_);
        return events;
    }

private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
    std::mutex mutex_;
};

inline std::unique_ptr<commands::AppState> fresh_state(
    std::optional<selftest::SelfTest> selftest = std::nullopt,
    commands::Clock::time_point started = commands::Clock::now()) {
    return std::make_unique<commands::AppState>(started, "/tmp/crewlark-session-test", std::move(selftest));
}

// Calls a command through the handler and waits for its one answer, with the arguments exactly as
// given.
inline app::Answer call_as_given(commands::AppState& state, app::Shell& shell, std::string_view name,
                                 const std::string& args = "{}") {
    auto promise = std::make_shared<std::promise<app::Answer>>();
    auto answered = promise->get_future();
    auto calls = std::make_shared<std::atomic<int>>(0);
    const bool known = commands::handle(state, shell, name, args, [promise, calls](app::Answer a) {
        if (calls->fetch_add(1) == 0) promise->set_value(std::move(a));
    });
    EXPECT_TRUE(known) << name;
    if (!known) return {false, "not a command"};
    auto answer = answered.get();
    // Exactly once: a second answer would have counted by now or never.
    EXPECT_EQ(calls->load(), 1);
    return answer;
}

// The commands that act on what the page shows, and so carry the generation of its report.
inline bool acts_on_shown(std::string_view name) {
    for (std::string_view acting : {"answer", "undo_chip", "forget_answer", "set_role", "set_layout", "set_sheet",
                                    "set_workdays", "toggle_day_off", "table", "set_table", "save"})
        if (name == acting) return true;
    return false;
}

// Calls a command as a page that shows the newest report would: a command that acts on what the page
// shows gets that report's generation unless the arguments name one.
inline app::Answer call(commands::AppState& state, app::Shell& shell, std::string_view name,
                        const std::string& args = "{}") {
    // Put in as text, not through a parse: the arguments under test may be no JSON, or nest deeper
    // than a parser's stack.
    if (!acts_on_shown(name) || !args.starts_with('{') || args.find("\"generation\"") != std::string::npos)
        return call_as_given(state, shell, name, args);
    const bool empty = args.find_first_not_of(" \t\n", 1) == args.find('}');
    const std::string key = fmt::format(R"("generation":{}{})", state.generation.load(), empty ? "" : ",");
    return call_as_given(state, shell, name, "{" + key + args.substr(1));
}

// The answer's JSON, asserting that the call succeeded.
inline nlohmann::json ok_json(const app::Answer& answer) {
    EXPECT_TRUE(answer.ok) << answer.text;
    return answer.ok ? nlohmann::json::parse(answer.text) : nlohmann::json();
}

// The report object of an open that put its file in place, asserting it did.
inline ui::UiReport opened_report(const commands::Outcome<std::optional<ui::UiReport>>& outcome) {
    if (const auto* error = std::get_if<commands::Error>(&outcome)) {
        ADD_FAILURE() << error->text;
        return {};
    }
    const auto& report = std::get<std::optional<ui::UiReport>>(outcome);
    EXPECT_TRUE(report.has_value()) << "the check was kept";
    return report.value_or(ui::UiReport{});
}

// The answer of a command's generation: the report object the page shows after `answer`.
inline uint64_t generation_of(const app::Answer& answer) {
    return answer.ok ? nlohmann::json::parse(answer.text).value("generation", uint64_t{0}) : 0;
}

inline std::string fixture(const std::string& name) { return std::string(CREWLARK_FIXTURES_DIR) + "/" + name; }
inline std::string sample(const std::string& name) { return std::string(CREWLARK_SAMPLES_DIR) + "/" + name; }

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("crewlark-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

// Waits until the state's smart-matching workers have ended, so the state may be dropped.
inline void wait_for_workers(commands::AppState& state) {
    while (state.smart_workers.load() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Keeps the process-wide model status as a test found it: its value and whether its lock was
// poisoned come back when the test ends, however it ends, so tests run in one process do not see
// each other's status.
class KeepModelStatus {
public:
    KeepModelStatus() : poisoned_(model::STATUS.poisoned()), value_(*model::STATUS.lock()) {}
    KeepModelStatus(const KeepModelStatus&) = delete;
    KeepModelStatus& operator=(const KeepModelStatus&) = delete;
    ~KeepModelStatus() {
        *model::STATUS.lock() = value_;
        if (!poisoned_) model::STATUS.clear_poison_for_tests();
    }

private:
    bool poisoned_;
    model::ModelStatus value_;
};

}  // namespace crewlark::test_support
