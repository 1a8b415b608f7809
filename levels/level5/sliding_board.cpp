/*
 * Keeps the grid as one flat list of faces and judges a move by two cell numbers. A move either
 * rewrites its two cells or is refused and leaves the grid alone.
 */
#include "levels/level5/sliding_board.h"

#include <algorithm>
#include <cstdlib>

namespace brindlecove::level5 {

SlidingBoard::SlidingBoard(const std::vector<std::string_view>& rows) : columns_(static_cast<int>(rows.at(0).size())) {
    constexpr std::string_view signs = ".#PX";
    for (const std::string_view row : rows) {
        // The order of `signs` must match the order of Face, which starts at 1: `.` is found at 0
        // and becomes Empty, `X` at 3 becomes Exit.
        for (const char sign : row) faces_.push_back(static_cast<Face>(signs.find(sign) + 1));
    }
}

bool SlidingBoard::solved() const {
    // Only the piece can cover the exit.
    return std::ranges::count(faces_, Face::Exit) == 0;
}

bool SlidingBoard::adjacent(int first, int second) const {
    // Rows and columns are compared apart because neighbouring numbers can lie on different rows:
    // with 6 columns, cells 5 and 6 are 1 row and 5 columns apart, which gives 6, not 1.
    return std::abs(first / columns_ - second / columns_) + std::abs(first % columns_ - second % columns_) == 1;
}

SlidingBoard::Move SlidingBoard::move(int first, int second) {
    if (!adjacent(first, second)) return Move::Refused;

    Face& from = faces_.at(static_cast<std::size_t>(first));
    Face& to = faces_.at(static_cast<std::size_t>(second));
    if (from == Face::Piece && to == Face::Exit) {
        from = Face::Empty;
        to = Face::Piece;
        return Move::OntoExit;
    }
    // The exit takes part only as the second pick after the piece, handled above. Otherwise at
    // least one of the two cells must be empty.
    if (from == Face::Exit || to == Face::Exit || (from != Face::Empty && to != Face::Empty)) return Move::Refused;
    std::swap(from, to);
    return Move::Exchange;
}

}  // namespace brindlecove::level5
