// Takes orders for pictures while the art is being composed, then renders them side by side.
// A picture is known by a digest of all that goes into it, so it is rendered once: in this bake or an earlier one.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/lettering.h"
#include "tools/bake/pieces.h"
#include "tools/bake/sprite.h"

namespace brindlecove::bake {

/// What is baked onto a picture, and the part of the drawing that it is worked out for.
struct Light {
    std::vector<Piece> pieces;
    Rect area;

    friend bool operator==(const Light&, const Light&) = default;
};

/// Pieces that become one picture. Boxes are in the coordinates of the class.
struct Still {
    Element source;
    std::vector<Piece> pieces;
    Light light;
    Rect window;  ///< all that can ever be seen of it
    double density = pixelsPerUnit;
    bool backdrop = false;

    Rect bounds() const;
};

class Kiln {
public:
    explicit Kiln(std::filesystem::path cache) : cache_(std::move(cache)) {}

    /// Each returns a ticket that `fire` turns into the picture. `origin` is that of the node that will show it.
    Picture order(const Still& still, Point origin);
    Picture order(Element source, const Lettering& lettering, const Matrix& matrix, double density, Point origin);

    /// Renders all orders, gives the art its images, and replaces the tickets in its classes.
    void fire(Art& art);

private:
    struct Job {
        std::string place;
        std::string digest;
        std::function<Sprite()> render;
        Sprite sprite;
    };
    struct Order {
        std::size_t job = 0;
        Matrix fromPixels;
    };
    using Lighting = std::shared_future<Bitmap>;

    Picture take(Element source, const std::string& recipe, const Matrix& fromPixels, std::function<Sprite()> render);
    Sprite fetchOrRender(const Job& job) const;
    void redeem(Node& node, const std::vector<int>& imageOfJob) const;

    std::filesystem::path cache_;
    std::vector<Job> jobs_;
    std::map<std::string, std::size_t> jobByDigest_;
    std::vector<Order> orders_;
    std::map<std::string, Lighting> lightings_;
};

}  // namespace brindlecove::bake
