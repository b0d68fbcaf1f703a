#pragma once
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace KelvoGame {

// The game's binary object form: values written one after another in a fixed little-endian layout,
// so a file reads back the same on every device. A record writes its fields in Serialize and reads
// them back in the same order in Deserialize.
class BinaryWriter {
public:
    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Write(T value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            m_bytes.push_back(value ? 1 : 0);
        } else if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            WriteBits(std::bit_cast<Bits>(value), sizeof(T));
        } else {
            WriteBits(static_cast<std::uint64_t>(value), sizeof(T));
        }
    }
    void Write(std::string_view text);
    template <typename T>
    void Write(const std::vector<T>& values) {
        Write(static_cast<std::uint32_t>(values.size()));
        for (const T& value : values)
            Write(value);
    }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    void WriteBits(std::uint64_t bits, std::size_t size);

    std::vector<std::uint8_t> m_bytes;
};

// Reads what a BinaryWriter wrote. Every read past the end fails, and leaves the value alone.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    bool Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!Read(raw)) return false;
            value = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, bool>) {
            std::uint64_t bits = 0;
            if (!ReadBits(bits, 1) || bits > 1) return false;
            value = bits == 1;
        } else if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            std::uint64_t bits = 0;
            if (!ReadBits(bits, sizeof(T))) return false;
            value = std::bit_cast<T>(static_cast<Bits>(bits));
        } else {
            std::uint64_t bits = 0;
            if (!ReadBits(bits, sizeof(T))) return false;
            value = static_cast<T>(bits);
        }
        return true;
    }
    bool Read(std::string& text);
    template <typename T>
    bool Read(std::vector<T>& values) {
        std::uint32_t count = 0;
        // Each value takes a byte at least: a count beyond the bytes left is damage, not a long list.
        if (!Read(count) || count > Remaining()) return false;
        std::vector<T> read(count);
        for (T& value : read)
            if (!Read(value)) return false;
        values = std::move(read);
        return true;
    }

    std::size_t Remaining() const { return m_bytes.size() - m_at; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    bool ReadBits(std::uint64_t& bits, std::size_t size);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// A record that has a binary form.
template <typename T>
concept BinarySerializable = std::default_initializable<T> &&
    requires(const T& record, T& target, BinaryWriter& writer, BinaryReader& reader) {
    record.Serialize(writer);
    { target.Deserialize(reader) } -> std::same_as<bool>;
};

}  // namespace KelvoGame
