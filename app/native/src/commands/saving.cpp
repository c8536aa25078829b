#include "saving.hpp"

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <functional>
#include <mutex>

#include "document.hpp"

namespace crewlark::commands {

namespace {

// Locks striped by the file's plain path: two files sharing a stripe merely wait for each other.
std::mutex& lock_for(const std::string& target) {
    static std::array<std::mutex, 64> stripes;
    std::error_code ignored;
    const auto plain = std::filesystem::weakly_canonical(std::filesystem::absolute(target, ignored), ignored);
    return stripes[std::hash<std::string>{}(plain.empty() ? target : plain.string()) % stripes.size()];
}

}  // namespace

std::optional<std::string> save_file(const std::string& target, const export_::Producer& produce,
                                     export_::SaveOptions options) {
    std::lock_guard one_at_a_time(lock_for(target));
    return export_::save(target, produce, options);
}

Target check_target(AppState& state, app::Shell& shell, const std::string& target) {
    if (is_opened_file(state, target)) return Target{Target::Next::Refuse, false, std::string(kOwnSchedule)};
    // A link is followed to the file it names: that is the file replaced.
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return Target{};
    // A folder or a device is no file to replace: the save says what it is.
    if (!S_ISREG(info.st_mode)) return Target{Target::Next::Write, true, {}};
    if (!shell.confirm_replace(target)) return Target{Target::Next::ChooseAgain, false, {}};
    return Target{Target::Next::Write, true, {}};
}

}  // namespace crewlark::commands
