// Pixels in memory: 0xAARRGGBB with the colours already multiplied by alpha, row after row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace brindlecove {

/// Leaves new pixels as they come, so that a picture that is about to be decoded is not cleared first.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) {}

    template <class U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

struct Bitmap {
    /// For pixels that will all be written before they are read.
    struct Uncleared {};

    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(count(columns, rows), 0) {}
    Bitmap(int columns, int rows, Uncleared /*tag*/) : width(columns), height(rows), pixels(count(columns, rows)) {}

    Rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, UnclearedAllocator<std::uint32_t>> pixels;

private:
    static std::size_t count(int columns, int rows) {
        return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    }
};

}  // namespace brindlecove
