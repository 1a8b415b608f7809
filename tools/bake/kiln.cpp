/*
 * Collects orders for pictures, then renders them on several threads. Each order writes out a
 * recipe whose digest picks the job, so equal recipes share one. The caller gets a ticket, an
 * index into the orders and not yet an image number. Firing takes each sprite from the cache or
 * renders it, gives equal images one number, and walks the classes to swap tickets for numbers and
 * boxes. Orders must therefore all come before the firing.
 */
#include "tools/bake/kiln.h"

#include <glib.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "platform/paint/compositing.h"
#include "platform/services/whole_file.h"
#include "tools/bake/canvas.h"

namespace brindlecove::bake {
namespace {

/// Change it with anything that makes the same recipe give another picture.
constexpr std::string_view cacheVersion = "4";
/// A blur at the edge of the window needs what lies beyond it.
constexpr double overscan = 12;
/// Light is soft, so it is worked out at a lower density than what it falls on.
constexpr double lightDensity = 1;
constexpr double longestSide = 8192;

std::string digestOf(const std::string& recipe) {
    const Handle<gchar, g_free> digest(g_compute_checksum_for_string(G_CHECKSUM_SHA256, recipe.c_str(), -1));
    return digest.get();
}

/// The whole pixels that cover an area.
struct Grid {
    Grid(const Rect& area, double density) {
        // The slight shrinking keeps a rounding error from adding a pixel: an edge at
        // 16.0000000001 still ends at 16, not 17.
        const Rect pixels = Matrix::scaling(density, density)(area).grown(-1e-6).rounded();
        // Scales first, then moves the corner to zero: x from 3 to 8 at density 2 covers pixels 6
        // to 16, so 3 maps to 0 and the width is 10.
        toPixels = Matrix::translation({-pixels.x, -pixels.y}) * Matrix::scaling(density, density);
        fromPixels = toPixels.inverse().value_or(Matrix{});
        width = static_cast<int>(pixels.width);
        height = static_cast<int>(pixels.height);
    }
    std::string size() const { return std::to_string(width) + 'x' + std::to_string(height); }

    Matrix toPixels;
    Matrix fromPixels;
    int width = 0;
    int height = 0;
};

}  // namespace

Rect Still::bounds() const {
    Rect all;
    for (const Piece& piece : pieces) all = all | piece.bounds();
    return all;
}

Picture Kiln::order(const Still& still, Point origin) {
    const Grid grid(still.bounds() & still.window.grown(overscan), still.density);
    if (std::max(grid.width, grid.height) > longestSide) fail(still.source, "the picture is too large");
    // The grid includes the overscan, but the sprite is cut to the window, given here in pixels of
    // that grid.
    const Rect kept = grid.toPixels(still.bounds() & still.window).grown(-1e-6).rounded();
    const std::string svg = svgOf(still.pieces, grid.toPixels);
    std::string recipe = svg + grid.size() + markupOf(Matrix{kept.x, kept.y, kept.width, kept.height, 0, 0});
    if (still.backdrop) recipe += "backdrop";

    Lighting lighting;
    Matrix lightToPixels;
    if (!still.light.pieces.empty()) {
        const Grid lit(still.light.area, lightDensity);
        const std::string lightSvg = svgOf(still.light.pieces, lit.toPixels);
        const std::string lightDigest = digestOf(lightSvg + lit.size());
        if (!lightings_.contains(lightDigest)) {
            // Deferred, so the first job that asks for this light renders it and others that share
            // it wait for the result. If the cache holds all their sprites, the light is not
            // rendered.
            lightings_[lightDigest] = std::async(std::launch::deferred, renderSvg, lightSvg, lit.width, lit.height);
        }
        lighting = lightings_[lightDigest];
        lightToPixels = grid.toPixels * lit.fromPixels;
        // One light may fall on two pictures in different places, so its position belongs to the
        // recipe too.
        recipe += lightDigest + markupOf(lightToPixels);
    }

    // Leads from pixels through the class to the node that shows the picture. It stays out of the
    // recipe, so the same picture under two nodes is one job with two orders.
    return take(still.source, recipe, Matrix::translation(origin * -1) * grid.fromPixels,
                [=, kind = still.backdrop ? Sprite::Kind::Backdrop : Sprite::Kind::Part] {
                    Bitmap bitmap = renderSvg(svg, grid.width, grid.height);
                    if (lighting.valid()) composite(bitmap, kept, lighting.get(), lightToPixels, Blend::Atop);
                    return Sprite::from(bitmap, kept, kind);
                });
}

Picture Kiln::order(Element source, const Lettering& lettering, const Matrix& matrix, double density, Point origin) {
    // Accents and outlines may stand a little outside the box.
    const Grid grid(matrix(lettering.look.box.grown(lettering.look.size / 2)), density);
    const Matrix toPixels = grid.toPixels * matrix;
    return take(source, describe(lettering, toPixels), Matrix::translation(origin * -1) * grid.fromPixels, [=] {
        const Bitmap bitmap = renderLettering(lettering, toPixels, grid.width, grid.height);
        return Sprite::from(bitmap, bitmap.area(), Sprite::Kind::Lettering);
    });
}

Picture Kiln::take(Element source, const std::string& recipe, const Matrix& fromPixels,
                   std::function<Sprite()> render) {
    // If a third order repeats the first, there are still two jobs, the orders point to jobs 0, 1
    // and 0, and the ticket is 2. The job keeps the place of its first source, which is the one a
    // fault names.
    const auto [entry, isNew] = jobByDigest_.emplace(digestOf(std::string(cacheVersion) + recipe), jobs_.size());
    if (isNew) jobs_.push_back({placeOf(source), entry->first, std::move(render)});
    orders_.push_back({entry->second, fromPixels});
    return {.image = static_cast<int>(orders_.size()) - 1};
}

// A cached file that does not decode counts as missing and is written over. Jobs have distinct
// digests, so no two workers write the same file.
Sprite Kiln::fetchOrRender(const Job& job) const {
    const auto file = cache_ / job.digest.substr(0, 2) / job.digest.substr(2);
    if (const auto cached = readWholeFile(file)) {
        try {
            return Sprite::decode(*cached);
        } catch (const ArtError&) {
            // Rendered anew below.
        }
    }
    Sprite sprite = job.render();
    writeWholeFile(file, sprite.encode());
    return sprite;
}

void Kiln::fire(Art& art) {
    lightings_.clear();  // each now lives only as long as a job needs it
    std::atomic<std::size_t> next = 0;
    std::mutex faultsInUse;
    std::set<std::string> faults;
    const auto work = [&] {
        // The counter hands each index to one worker, so the jobs need no lock while none is
        // added.
        for (auto i = next++; i < jobs_.size(); i = next++) {
            try {
                jobs_[i].sprite = fetchOrRender(jobs_[i]);
            } catch (const BakeError& error) {
                const std::lock_guard lock(faultsInUse);
                // The set is sorted, so the message does not depend on which worker failed first.
                faults.insert(jobs_[i].place + ": " + error.what());
            }
            jobs_[i].render = {};
        }
    };
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them. Sprites and faults may be read only after this.
    workers.clear();

    if (!faults.empty()) {
        std::string all;
        for (const std::string& fault : faults) all += (all.empty() ? "" : "\n") + fault;
        throw BakeError(all);
    }

    // Copies of one thing in different places often come out the same to the byte, and need be stored only once.
    std::vector<int> imageOfJob;
    std::map<std::vector<std::string>, int> imageOfFile;
    for (const Job& job : jobs_) {
        if (job.sprite.area.empty()) {
            // Redeeming drops a picture with an empty area, so the -1 does not stay in the art.
            imageOfJob.push_back(-1);
            continue;
        }
        const auto [same, isNew] = imageOfFile.emplace(job.sprite.image.bands, static_cast<int>(art.images.size()));
        imageOfJob.push_back(same->second);
        if (isNew) art.images.push_back(job.sprite.image);
    }
    for (auto& [name, node] : art.classes) redeem(node, imageOfJob);
}

void Kiln::redeem(Node& node, const std::vector<int>& imageOfJob) const {
    for (std::optional<Picture>* picture : {&node.picture, &node.mask}) {
        if (!*picture) continue;
        // Until here the image is a ticket. The assignment below replaces it, so a second visit to
        // the node would look up the wrong order.
        const Order& order = orders_[static_cast<std::size_t>((*picture)->image)];
        const Sprite& sprite = jobs_[order.job].sprite;
        *picture = Picture{imageOfJob[order.job], order.fromPixels(sprite.area), order.fromPixels(sprite.solid)};
        if (!sprite.area.empty()) continue;
        picture->reset();
        if (picture == &node.mask) node.alpha = 0;  // a mask that lets nothing through
    }
    for (Node& child : node.children) redeem(child, imageOfJob);
}

}  // namespace brindlecove::bake
