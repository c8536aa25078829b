#pragma once
// Memos for what a rule makes of a text. A schedule repeats a few hundred texts over many thousands
// of cells (the same names, jobs, dates and times row after row), and what a rule makes of a text
// does not change within one reading, so each stage works a value out once per distinct text and
// keeps it. The rules stay in their modules; a memo only remembers their answers.
//
// TextMemo is keyed by the text itself. IdMemo is keyed by the number a numbering gave the text (the
// grid's text ids, the matching's written-name ids), where a look-up is an index, not a hash.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace crewlark {

// One value per distinct text, made by the caller's rule the first time the text is asked for. Looked
// up by std::string_view: a hit copies nothing, and a text is copied once, when first met. References
// to values stay valid while more texts are added.
template <class Value>
class TextMemo {
public:
    // The value for `text`: make(text) on the first ask, the kept value after.
    template <class Make>
    const Value& get(std::string_view text, Make&& make) {
        if (const auto it = values_.find(text); it != values_.end()) [[likely]]
            return it->second;
        return add(text, std::forward<Make>(make));
    }
    std::size_t size() const { return values_.size(); }

private:
    // Out of line: a text is made once and looked up many times, and the look-up is what runs hot.
    template <class Make>
    [[gnu::noinline]] const Value& add(std::string_view text, Make&& make) {
        // Made before it is stored, so that a rule may itself ask this memo.
        Value made = std::invoke(std::forward<Make>(make), text);
        return values_.emplace(std::string(text), std::move(made)).first->second;
    }

    // Not noexcept, on purpose: the standard library then keeps each key's hash in its node (as for
    // std::hash<std::string>), so growing hashes no text again and a look-up compares texts only
    // when their hashes match.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};

// One value per id of a numbering (ids from 0), made by the caller's rule the first time the id is
// asked for. An id past the end grows the memo; growing moves the values, so a reference stays valid
// only while the memo does not grow: a memo sized for its whole numbering up front never does.
template <class Value>
class IdMemo {
public:
    IdMemo() = default;
    // A memo for the ids [0, size).
    explicit IdMemo(std::size_t size) : values_(size), size_(size) {}

    // The value for `id`: make(id) on the first ask, the kept value after.
    template <class Make>
    const Value& get(std::size_t id, Make&& make) {
        if (id < size_ && values_[id]) [[likely]]
            return *values_[id];
        return add(id, std::forward<Make>(make));
    }
    std::size_t size() const { return size_; }

private:
    // Out of line, as TextMemo's.
    template <class Make>
    [[gnu::noinline]] const Value& add(std::size_t id, Make&& make) {
        // Made before its slot is looked up: a rule that asks this memo for a later id grows it.
        Value made = std::invoke(std::forward<Make>(make), id);
        if (id >= size_) {
            values_.resize(id + 1);
            size_ = id + 1;
        }
        return values_[id].emplace(std::move(made));
    }

    std::vector<std::optional<Value>> values_;
    std::size_t size_ = 0;  // values_.size(), kept apart: the hot look-up then compares, not divides
};

}  // namespace crewlark
