/*
 * Plays the sliding puzzle on its clips: two clicks make a pair of picks, SlidingBoard decides the
 * move, and the cells are animated to match. The board changes at once, while the screen catches
 * up when the glide ends and both cells are settled. `busy_` spans that whole time, so that no
 * pick falls between the two states. Only after the pause is the board tested and the solved flag
 * passed on.
 */
#include "levels/level5/sliding_puzzle.h"

#include <utility>

#include "level_framework/objects/scene_object.h"
#include "platform/stage/tween.h"

namespace brindlecove::level5 {
namespace {

using namespace std::chrono_literals;
using Face = SlidingBoard::Face;
using Move = SlidingBoard::Move;

constexpr Duration glideTime = 500ms;
constexpr Duration restAfterGlide = 500ms;
constexpr Duration pauseBetweenMoves = 100ms;

/// One visit's try at the puzzle. Cells never change places: they glide, jump back home and take new faces.
class Attempt : public Behaviour {
public:
    Attempt(const SlidingPuzzle& rules, SceneObject& object)
        : object_(object), solved_(rules.solved), board_(rules.start) {
        for (int index = 0; index < board_.size(); ++index) {
            homes_.push_back(cell(index).position());
            settle(index);
            // Cells count from 0 but their clips from "i1", so the click reports the board's
            // index, not the clip's number.
            object.listen(cell(index), Event::Click, [this, index] { m_fun(index); });
        }
    }

private:
    Clip& cell(int index) const { return object_.part("i", index + 1); }
    Point home(int index) const { return homes_.at(static_cast<std::size_t>(index)); }
    void after(Duration delay, Action action) {
        object_.play().stage().after(delay, object_.armed(), std::move(action));
    }

    /// A cell has been picked.
    void m_fun(int index) {
        if (busy_) return;
        object_.play().playsound("change");
        // The exit cannot be a first pick, since no move starts from it.
        if (!firstPick_ && board_[index] == Face::Exit) return;

        cell(index)["m"].show(2);
        // The first pick is cleared before the move begins, so the next accepted click starts a
        // new pair. Picking one cell twice also lands here; the board refuses it, as a cell is not
        // its own neighbour, and the highlight goes off.
        if (firstPick_) return move(*std::exchange(firstPick_, std::nullopt), index);
        firstPick_ = index;
    }

    void move(int first, int second) {
        busy_ = true;
        switch (board_.move(first, second)) {
        case Move::Refused: return endMove(first, second);
        // The second cell glides to the first one's home while the call below sends the first the
        // other way. For OntoExit the exit is hidden instead, and only the piece glides.
        case Move::Exchange: glide(second, first); break;
        case Move::OntoExit: cell(second).setVisible(false); break;
        }
        glide(first, second);
        // 500 ms of glide and 500 ms of rest, then 100 ms in endMove(), make 1.1 s before the next
        // pick counts. A refused move waits only the last 100 ms.
        after(glideTime + restAfterGlide, [this, first, second] { endMove(first, second); });
    }

    void glide(int from, int to) { tween(cell(from), {.position = home(to), .time = glideTime}, object_.armed()); }

    void endMove(int first, int second) {
        settle(first);
        settle(second);
        after(pauseBetweenMoves, [this] {
            busy_ = false;
            if (board_.solved()) object_.solve(solved_);
        });
    }

    /// Shows a cell at home, unpicked, with the face that it has on the board.
    void settle(int index) {
        Clip& shown = cell(index);
        // The jump home and the new face belong together: the cell that glided away returns
        // showing what has arrived in its place.
        shown.setPosition(home(index));
        shown.setVisible(true);
        shown.show(static_cast<int>(board_[index]));
        shown["m"].show(1);
    }

    SceneObject& object_;
    Flag solved_;
    SlidingBoard board_;
    std::vector<Point> homes_;
    std::optional<int> firstPick_;
    bool busy_ = false;
};

}  // namespace

// Each arming copies `start` into a new Attempt, so the puzzle begins again from its first layout.
// The attempt keeps a reference to `object`, which must outlive it.
void SlidingPuzzle::arm(SceneObject& object) const {
    object.clip().attach(std::make_unique<Attempt>(*this, object));
}

}  // namespace brindlecove::level5
