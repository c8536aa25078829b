#pragma once
// An assistant for tests: available, answers pasted pieces from a script and records what it was
// asked; no opinion on anything else.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/tiebreaker.hpp"

namespace crewlark::test_support {

class ScriptedAssistant final : public matching::NoModel {
public:
    std::map<std::string, std::vector<matching::TextEntry>> answers;  // by piece, exactly as sent
    struct Call {
        std::string piece;
        std::vector<std::string> people, sites;
    };
    mutable std::vector<Call> calls;

    std::optional<std::vector<matching::TextEntry>> free_text(std::string_view piece,
                                                              const std::vector<std::string>& people,
                                                              const std::vector<std::string>& sites) const override {
        calls.push_back({std::string(piece), people, sites});
        auto it = answers.find(std::string(piece));
        if (it == answers.end()) return std::nullopt;
        return it->second;
    }
    bool available() const override { return true; }
};

}  // namespace crewlark::test_support
