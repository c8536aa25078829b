#pragma once
// The interface to an optional assistant that settles what the rules leave open, and the
// no-model implementation that has no opinion on anything.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::matching {

// The answer of same_person and same_site.
enum class Verdict : uint8_t { Same, Different, NoOpinion };

// One item read from a piece of pasted text, all as written.
struct TextEntry {
    std::string person;
    std::string day;
    std::string site;
    std::optional<std::string> time;
    bool operator==(const TextEntry&) const = default;
};

// Called through a shared read-only reference, possibly from several threads at once;
// an implementation with mutable state guards it itself. No operation reports an error.
class Tiebreaker {
public:
    virtual ~Tiebreaker() = default;
    // Are these two person spellings one person? `others` holds every name in play, the two included.
    virtual Verdict same_person(std::string_view a, std::string_view b, const std::vector<std::string>& others) const = 0;
    // Are these two site spellings one job site?
    virtual Verdict same_site(std::string_view a, std::string_view b, const std::vector<std::string>& others) const = 0;
    // What a cell means, as one word ("status", "note", "empty", ...).
    virtual std::optional<std::string> cell_meaning(std::string_view text, std::string_view column_word,
                                                    const std::vector<std::string>& neighbours) const = 0;
    // What a column holds, as one word ("person", "site", ...).
    virtual std::optional<std::string> column_role(std::string_view title,
                                                   const std::vector<std::string>& samples) const = 0;
    // Who works where on which weekday, read from one piece of pasted text.
    virtual std::optional<std::vector<TextEntry>> free_text(std::string_view piece,
                                                            const std::vector<std::string>& known_people,
                                                            const std::vector<std::string>& known_sites) const = 0;
    // Whether an assistant answers at all.
    virtual bool available() const = 0;
};

// The tiebreaker when no assistant is present: unavailable, no opinion, no answers. An assistant
// that settles only some questions derives from it and overrides just those.
class NoModel : public Tiebreaker {
public:
    Verdict same_person(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        return Verdict::NoOpinion;
    }
    Verdict same_site(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        return Verdict::NoOpinion;
    }
    std::optional<std::string> cell_meaning(std::string_view, std::string_view,
                                            const std::vector<std::string>&) const override {
        return std::nullopt;
    }
    std::optional<std::string> column_role(std::string_view, const std::vector<std::string>&) const override {
        return std::nullopt;
    }
    std::optional<std::vector<TextEntry>> free_text(std::string_view, const std::vector<std::string>&,
                                                    const std::vector<std::string>&) const override {
        return std::nullopt;
    }
    bool available() const override { return false; }
};

}  // namespace crewlark::matching
