#include "crewlark/read_numbers.hpp"

namespace crewlark::read_numbers {

// Placeholder until the Numbers reader lands: every document is unreadable.
read::Result read(const read::ZipArchive&) { return model::ReadError::Unreadable; }

}  // namespace crewlark::read_numbers
