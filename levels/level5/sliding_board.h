// The rules of the sliding-block puzzle, which know nothing of its pictures. Cells are counted from 0, row by row.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brindlecove::level5 {

class SlidingBoard {
public:
    /// The numbers are the frames of a cell.
    enum class Face : std::uint8_t { Empty = 1, Block, Piece, Exit };
    enum class Move : std::uint8_t { Refused, Exchange, OntoExit };

    /// In a row, `.` is empty, `#` a block, `P` the piece and `X` the exit.
    explicit SlidingBoard(const std::vector<std::string_view>& rows);

    int size() const { return static_cast<int>(faces_.size()); }
    Face operator[](int cell) const { return faces_.at(static_cast<std::size_t>(cell)); }
    bool solved() const;

    /// Makes the move that picking these cells in this order asks for, unless it is refused.
    Move move(int first, int second);

private:
    bool adjacent(int first, int second) const;

    int columns_;
    std::vector<Face> faces_;
};

}  // namespace brindlecove::level5
