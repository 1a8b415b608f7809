/*
 * Finds a piece's pose at a frame by blending the two keys around it, then turns the blended
 * values into one matrix and a fade.
 */
#include "platform/art/motion.h"

namespace brindlecove {
namespace {

Key between(const Key& from, const Key& to, int frame) {
    // The easing belongs to the key being approached. From frame 10 to 20, frame 12 gives a share
    // of 0.2, which Smooth turns into 0.04 * 2.6 = 0.104.
    const double t = ease(to.easing, (static_cast<double>(frame) - from.frame) / (1.0 * to.frame - from.frame));
    const auto mix = [t](auto a, auto b) { return a + (b - a) * t; };
    return {.move = mix(from.move, to.move),
            .turn = mix(from.turn, to.turn),
            .scale = mix(from.scale, to.scale),
            .skew = mix(from.skew, to.skew),
            .fade = mix(from.fade, to.fade)};
}

}  // namespace

Pose Motion::at(int frame) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
    // Before the first key and from the last one on, the pose holds still. In between, `next` lies
    // strictly after `frame`, so the division in between() never meets a zero span.
    const Key key = next == keys.begin() ? keys.front()
                    : next == keys.end() ? keys.back()
                                         : between(*std::prev(next), *next, frame);
    const Matrix shape = Matrix::rotation(key.turn) * Matrix::skewing(key.skew.x, key.skew.y) *
                         Matrix::scaling(key.scale.x, key.scale.y);
    // A plain move stays exact, so that a picture at rest lies on whole pixels.
    const Matrix onStage = shape == Matrix{} ? shape : (axes * shape * axes.inverse().value_or(Matrix{})).about(pivot);
    // The move is applied outside the change of axes, so it is not bent by them.
    return {Matrix::translation(key.move) * onStage, key.fade};
}

}  // namespace brindlecove
