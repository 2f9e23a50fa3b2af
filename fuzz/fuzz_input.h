// Splitting a fuzzer's bytes into the arguments of the code under test.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

// Reads bytes from the front of the input: one byte at a time, or a piece up
// to the next 0xFF separator (or the end).
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    std::string Piece() {
        std::string piece;
        while (m_at < m_size && m_data[m_at] != 0xFF) {
            piece += static_cast<char>(m_data[m_at++]);
        }
        if (m_at < m_size) {
            ++m_at;  // the separator
        }
        return piece;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A NUL-terminated copy in a heap block of exactly its size, so that
// AddressSanitizer sees a read one byte past its end.
inline std::unique_ptr<char[]> ExactCopy(const std::string& text) {
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

// Any type index a caller can pass: negative, a group of the table, past
// the table's end, and the extremes of int.
inline int TypeIndexFrom(std::uint8_t byte) {
    switch (byte) {
        case 0xFE:
            return INT_MAX;
        case 0xFD:
            return INT_MIN;
        default:
            return static_cast<int>(byte % 40) - 10;  // -10 .. 29; the table has 17 groups
    }
}
