#include "crewlark/read/package.hpp"

namespace crewlark::read {

// Placeholder until package routing lands.
Result read_zip(std::string_view, std::string_view) { return model::ReadError::Unreadable; }

}  // namespace crewlark::read
