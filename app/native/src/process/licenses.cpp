/*
 * Finds the licenses folder beside the running program through Linux's /proc/self/exe link, or
 * gives nothing when either cannot be found.
 */
#include <filesystem>
#include <system_error>

#include "crewlark/app/licenses.hpp"

namespace crewlark::app {

std::optional<std::string> licenses_folder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const auto folder = program.parent_path() / "licenses";
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder.string();
}

}  // namespace crewlark::app
