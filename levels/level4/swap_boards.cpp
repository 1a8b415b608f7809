/*
 * Runs the boards on which tiles change places two at a time. arm() makes one Picking for each
 * unsolved board; it collects two pressed tiles, swaps their frames after swapDelay and then
 * checks the order. A solved board sets its own flag, and the last one to be solved finishes the
 * step for the whole object.
 */
#include "levels/level4/swap_boards.h"

#include <utility>

#include "level_framework/objects/faces.h"
#include "level_framework/objects/scene_object.h"

namespace brindlecove::level4 {
namespace {

constexpr int tileCount = 9;
constexpr std::chrono::milliseconds swapDelay{500};

Faces inOrder() {
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}
// Tile 1 shows face 9 and tile 5 already has its own, so four swaps solve a board: 1 with 9, 2
// with 8, 3 with 7 and 4 with 6.
Faces reversed() {
    return {9, 8, 7, 6, 5, 4, 3, 2, 1};
}

/// One board in play, with the picks made on it. The handlers of its tiles keep it alive.
class Picking : public std::enable_shared_from_this<Picking> {
public:
    Picking(SceneObject& object, const SwapBoards::Board& board, Condition allSolved)
        : object_(object), board_(board), allSolved_(std::move(allSolved)) {}

    void listen() {
        for (int number = 1; number <= tileCount; ++number) {
            Clip& tile = object_.part(board_.tiles, number);
            object_.listen(tile, Event::Press, [self = shared_from_this(), &tile] { self->m_fun(tile); });
        }
    }

private:
    void m_fun(Clip& tile) {
        object_.play().playsound("click");
        // Further presses during the delay click but pick nothing, so swapfun() finds exactly two
        // picks. The same tile pressed twice swaps with itself and merely loses its mark.
        if (picks_.size() == 2) return;
        tile[board_.mark].show(2);
        picks_.push_back(&tile);
        if (picks_.size() == 2) {
            object_.play().stage().after(swapDelay, object_.armed(), [self = shared_from_this()] { self->swapfun(); });
        }
    }

    void swapfun() {
        const int first = picks_[0]->frame();
        picks_[0]->show(picks_[1]->frame());
        picks_[1]->show(first);
        for (Clip* tile : std::exchange(picks_, {})) (*tile)[board_.mark].show(1);
        checkfun();
    }

    void checkfun() {
        Play& play = object_.play();
        if (facesOf(object_.clip(), board_.tiles, tileCount) != inOrder() || !play.holds(board_.needs)) return;
        for (int number = 1; number <= tileCount; ++number) {
            Clip& tile = object_.part(board_.tiles, number);
            tile.setHand(false);
            // Turns off this board's tiles one by one, because armed() is shared and cancelling it
            // would silence the other board too.
            tile.off(Event::Press, object_.armed());
        }
        // Together, so that no stored game has lost the paper without gaining the board.
        play.set(board_.solved);
        play.visiblefalse({board_.paper});
        if (play.holds(allSolved_)) object_.finishStep();
    }

    SceneObject& object_;
    const SwapBoards::Board& board_;
    Condition allSolved_;
    std::vector<Clip*> picks_;
};

}  // namespace

Condition SwapBoards::done() const {
    Condition all;
    for (const Board& board : boards) all = all && board.solved;
    return all;
}

void SwapBoards::arm(SceneObject& object) const {
    for (const Board& board : boards) {
        // Has to be a shared_ptr, since listen() calls shared_from_this().
        if (!object.play().holds(board.solved)) std::make_shared<Picking>(object, board, done())->listen();
    }
}

void SwapBoards::mirror(Clip& clip, const Progress& progress) const {
    for (const Board& board : boards)
        showFaces(clip, board.tiles, progress.isSet(board.solved) ? inOrder() : reversed());
}

}  // namespace brindlecove::level4
