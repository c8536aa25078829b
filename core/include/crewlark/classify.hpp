#pragma once
// Person and site likeness: how much a short schedule text looks like a person's name or a job
// site, whether it names a company, and what kind of name it is. Each score is taken from a fixed
// ladder of tests where the first test that applies decides, so the order of the tests is the rule.
// Every function takes the text as written and builds its key and tokens itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crewlark::classify {

// What a name stands for: a person (or anything else), a role placeholder, or a company.
enum class EntityKind : uint8_t { Other = 0, Placeholder = 1, Company = 2 };

// Site likeness, 0 to 1: 0.95 for the shop or an address, down to 0 for a status word.
float site_score(std::string_view text);
// Person likeness, 0 to 1: 0.95 for a first name and a surname, down to 0 for a status word.
float person_score(std::string_view text);
// A name cell less what offices write beside the name: a phone number, a bracketed trade, a trade
// across a dash («Mike B (carp) 555-1234», «Encargado – Mike B» give «Mike B»). None when the text
// has none of these, or nothing else.
std::optional<std::string> name_without_contact(std::string_view text);
// The full name before a bracketed remark («Goiri, Josu (de Casco Viejo)» → «Goiri, Josu»); none
// when the text is no whole name with a remark after it.
std::optional<std::string_view> name_before_remark(std::string_view text);
// Whether a phone number stands in the text as offices write one («Ray cell 704-555-0177», «250-555-0164»).
bool holds_phone_number(std::string_view text);
// Whether the text is a phone number and nothing else.
bool is_phone_number(std::string_view text);
// Placeholder for a role ("Laborer 3"), else Company, else Other.
EntityKind entity_kind(std::string_view text);

}  // namespace crewlark::classify
