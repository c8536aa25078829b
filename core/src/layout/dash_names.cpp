/*
 * Tells apart a dash that belongs to a name from one that sets off a note, by looking at how a
 * whole set of texts uses it. tailed_heads runs first and gathers the heads; keep_tail_in_name
 * then takes that set and rewrites one parsed cell at a time. Both split texts with head_and_tail
 * and compare heads by text::key, so the two passes agree.
 */
#include "layout/dash_names.hpp"

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {
namespace {

constexpr const auto& kDashes = text::kSpacedDashes;

// A one-line text parted once by a dash: the head and the tail without a closing bracket's remark,
// both trimmed and non-empty.
std::optional<std::pair<std::string_view, std::string_view>> head_and_tail(std::string_view text) {
    if (text.find('\n') != std::string_view::npos) return std::nullopt;
    for (std::string_view dash : kDashes) {
        const std::size_t at = text.find(dash);
        if (at == std::string_view::npos) continue;
        std::string_view tail = text.substr(at + dash.size());
        // Runs before the bracket is cut, so a second spaced dash inside the bracket rejects the
        // text too.
        for (std::string_view other : kDashes)
            if (tail.find(other) != std::string_view::npos) return std::nullopt;
        // Without this cut, «Oak - North» and «Oak - North (late)» would count as two tails of one
        // head.
        if (const std::size_t bracket = tail.find(" ("); bracket != std::string_view::npos) tail = tail.substr(0, bracket);
        const std::string_view head = unicode::trim(text.substr(0, at));
        tail = unicode::trim(tail);
        if (head.empty() || tail.empty()) return std::nullopt;
        return std::pair{head, tail};
    }
    return std::nullopt;
}

}  // namespace

std::unordered_set<std::string> tailed_heads(const std::vector<std::string>& texts) {
    std::unordered_map<std::string, std::unordered_set<std::string>> tails;
    for (const std::string& t : texts)
        if (auto parts = head_and_tail(unicode::trim(t))) tails[text::key(parts->first)].insert(text::key(parts->second));
    std::unordered_set<std::string> heads;
    if (tails.empty()) return heads;
    std::unordered_set<std::string> alone;
    for (const std::string& t : texts) alone.insert(text::key(t));
    // «Oak - North» and «Oak - South» give «Oak» two tails and make it a head; a text that is just
    // «Oak» anywhere in the set rules it out.
    for (const auto& [head, seen] : tails)
        if (seen.size() >= 2 && !alone.contains(head)) heads.insert(head);
    return heads;
}

void keep_tail_in_name(const std::unordered_set<std::string>& heads, std::string_view text, cells::Parsed& parsed) {
    if (heads.empty() || parsed.items.empty()) return;
    const auto parts = head_and_tail(unicode::trim(text));
    if (!parts) return;
    const std::string head_key = text::key(parts->first);
    if (!heads.contains(head_key)) return;
    const std::string_view tail = parts->second;
    for (cells::Item& item : parsed.items) {
        // The tail must open the note, as its length is what gets cut off below.
        if (!item.note || text::key(item.text) != head_key || !item.note->starts_with(tail)) continue;
        item.text = std::string(parts->first) + " - " + std::string(tail);
        std::string_view rest = std::string_view(*item.note).substr(tail.size());
        if (rest.starts_with("; ")) rest.remove_prefix(2);
        // The note «North; late» leaves «late»; «North» alone leaves no note, not an empty one.
        item.note = rest.empty() ? std::nullopt : std::optional<std::string>(std::string(rest));
        return;
    }
}

}  // namespace crewlark::layout
