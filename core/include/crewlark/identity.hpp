#pragma once
// The table of display spellings chosen for the keys under which every spelling of a person or a job
// site is filed.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace crewlark::identity {

// Key (person key or site group key) to the spelling shown for it.
class Names {
public:
    // Records a spelling for the key; the longest (then the most accented, then the first) wins.
    void add(std::string_view key, std::string_view spelling);
    // Stores the display text for the key as given, replacing any earlier one.
    void set(std::string_view key, std::string display);
    // The stored display text, or the key itself when none is stored.
    std::string display(std::string_view key) const;
    // Whether a display text is stored for the key.
    bool contains(std::string_view key) const;
    // Every stored key and display text, in key order.
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace crewlark::identity
