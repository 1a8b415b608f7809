// Binary files written and read by one description of their layout.
//
// `describe(archive, value)` lists a type's members once, as `archive(value.a, value.b)`, and serves both ways.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brindlecove {

// Numbers are stored as their bytes lie in memory, so this keeps out machines that would read the
// same file with its bytes reversed.
static_assert(std::endian::native == std::endian::little);

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// `T`, const when it is being written.
template <class Self, class T>
concept MaybeConst = std::is_same_v<std::remove_const_t<Self>, T>;

class ArchiveWriter {
public:
    // The comma fold runs from left to right, so the order of arguments in `describe` is the order
    // in the file. Reordering them changes the format.
    void operator()(const auto&... values) { (put(values), ...); }
    std::string take() { return std::move(bytes_); }

private:
    template <Plain T>
    void put(const T& value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A 32-bit length comes first, so "abc" takes 4 + 3 = 7 bytes. Vectors and maps start with a
    // count in the same way.
    void put(const std::string& text) {
        put(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
    }
    template <class T>
    void put(const std::optional<T>& value) {
        put(value.has_value());
        if (value) put(*value);
    }
    template <class T>
    void put(const std::vector<T>& values) {
        put(static_cast<std::uint32_t>(values.size()));
        for (const T& value : values) put(value);
    }
    template <class T>
    void put(const std::map<std::string, T, std::less<>>& values) {
        put(static_cast<std::uint32_t>(values.size()));
        for (const auto& [key, value] : values) (*this)(key, value);
    }
    template <class T>
    void put(const T& value) {
        // Types without an overload of their own come here, and `describe` passes their members
        // back through operator().
        describe(*this, value);
    }

    std::string bytes_;
};

/// Throws `Error` as soon as the bytes cannot be what a writer wrote.
template <class Error>
class ArchiveReader {
public:
    // Only a view is kept, so the bytes must outlive the reader. Strings that have been read are
    // copies.
    explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }
    void expectEnd() const { require(rest_.empty()); }

private:
    // Limits vectors within vectors, such as children within children, so that damaged bytes
    // cannot drive the recursion until the stack runs out.
    static constexpr int maxDepth = 100;

    static void require(bool sound) {
        if (!sound) throw Error("the file is damaged");
    }
    std::string_view next(std::size_t size) {
        // Checked before anything is cut off, so every read, whatever its type, stops at the end
        // of the bytes.
        require(size <= rest_.size());
        const std::string_view bytes = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return bytes;
    }
    template <class T>
    T read() {
        T value{};
        get(value);
        return value;
    }

    // Read as a number first, because a byte other than 0 or 1 copied straight into a bool would
    // be undefined behaviour.
    void get(bool& value) { value = read<std::uint8_t>() != 0; }
    template <Plain T>
    void get(T& value) {
        std::memcpy(&value, next(sizeof value).data(), sizeof value);
        // NaN fails this comparison too, so it is rejected along with infinities and huge values.
        if constexpr (std::is_floating_point_v<T>) require(std::abs(value) < 1e7);
    }
    void get(std::string& text) { text = next(read<std::uint32_t>()); }
    template <class T>
    void get(std::optional<T>& value) {
        if (read<bool>()) value = read<T>();
    }
    template <class T>
    void get(std::vector<T>& values) {
        require(++depth_ <= maxDepth);
        // Elements are added one by one instead of reserving `count` of them, so a false count
        // runs into the end of the bytes rather than claiming its memory up front.
        for (auto count = read<std::uint32_t>(); count > 0; --count) get(values.emplace_back());
        --depth_;
    }
    template <class T>
    void get(std::map<std::string, T, std::less<>>& values) {
        for (auto count = read<std::uint32_t>(); count > 0; --count) get(values[read<std::string>()]);
    }
    template <class T>
    void get(T& value) {
        describe(*this, value);
    }

    std::string_view rest_;
    int depth_ = 0;
};

}  // namespace brindlecove
