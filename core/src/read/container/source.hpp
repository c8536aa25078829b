#pragma once
// Bytes that arrive in pieces, such as a package member inflated as it is read: a reader takes them a
// window at a time and never holds them whole.

#include <cstddef>
#include <cstdint>

namespace crewlark::read {

class ByteSource {
public:
    // How the bytes ended, once read() has given 0.
    enum class End : uint8_t {
        Complete,  // every byte was given
        Damaged,   // the bytes could not be read on (a failed check or a broken stream)
        Cut,       // a budget ran out first: the bytes given are the start of a longer whole
    };
    virtual ~ByteSource() = default;
    // Writes up to `room` more bytes at `out` and gives how many; 0 only once the bytes have ended.
    virtual std::size_t read(char* out, std::size_t room) = 0;
    virtual End end() const = 0;
};

}  // namespace crewlark::read
