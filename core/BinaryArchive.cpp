/*
 * Packs values into bytes and unpacks them, with a 32-bit length before text.
 */
#include "core/BinaryArchive.h"

namespace KelvoGame {

void BinaryWriter::WriteBits(std::uint64_t bits, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::Write(std::string_view text) {
    Write(static_cast<std::uint32_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

bool BinaryReader::ReadBits(std::uint64_t& bits, std::size_t size) {
    if (Remaining() < size) return false;
    bits = 0;
    for (std::size_t i = 0; i < size; ++i)
        bits |= std::uint64_t{m_bytes[m_at + i]} << (8 * i);
    m_at += size;
    return true;
}

bool BinaryReader::Read(std::string& text) {
    std::uint32_t size = 0;
    // When the length is readable but too large, the text stays unchanged, yet the four length
    // bytes are already consumed.
    if (!Read(size) || size > Remaining()) return false;
    text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_at), size);
    m_at += size;
    return true;
}

}  // namespace KelvoGame
