// crewlark-inspect [--paste] FILE
// Reads FILE as the application would (its bytes as a file, or with --paste its text as pasted cells)
// and prints what the engine read as one JSON object on standard output.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "crewlark/read.hpp"
#include "inspect_json.hpp"

namespace {

constexpr const char* kUsage = "usage: crewlark-inspect [--paste] FILE\n";

std::optional<std::string> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    bool paste = false;
    std::optional<std::string> path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--paste") paste = true;
        else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!path && !arg.starts_with("--")) path = std::string(arg);
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!path) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    auto bytes = slurp(*path);
    if (!bytes) {
        std::cerr << "crewlark-inspect: cannot read " << *path << "\n";
        return 1;
    }

    using namespace crewlark;
    const model::Input input = paste ? model::Input{model::TextInput{std::move(*bytes)}}
                                     : model::Input{model::FileInput{*path, std::move(*bytes)}};
    const auto result = read::read(input);
    // Pasted text is not checked for UTF-8; replace what is not rather than fail to print.
    const auto json = crewlark::inspect::to_json(result);
    std::cout << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}
