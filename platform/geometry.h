// Points, boxes and affine maps, in design units.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace brindlecove {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Corners in the wrong order give a negative size, which empty() reports; operator& relies on
    // that.
    static Rect between(Point low, Point high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Negated so that a NaN size counts as empty too.
    bool empty() const { return !(width > 0 && height > 0); }
    // Low edges belong to the box and high ones do not, so of two boxes side by side just one
    // contains a point on their shared edge.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool covers(const Rect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    bool overlaps(const Rect& other) const { return !(*this & other).empty(); }
    // A negative margin shrinks the box: with -0.5 a width of 4 becomes 3, and a width of 1
    // becomes empty.
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// The smallest box on whole numbers that covers this one.
    Rect rounded() const { return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())}); }

    friend bool operator==(const Rect&, const Rect&) = default;
    friend Rect operator&(const Rect& a, const Rect& b) {
        const Rect shared = between({std::max(a.x, b.x), std::max(a.y, b.y)},
                                    {std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())});
        // Disjoint boxes give a plain Rect{}, not the negative size left over from the corners.
        return shared.empty() ? Rect{} : shared;
    }
    friend Rect operator|(const Rect& a, const Rect& b) {
        // An empty box adds nothing; otherwise Rect{} would stretch a union to the origin.
        if (a.empty()) return b;
        if (b.empty()) return a;
        return between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
    }
};

/// Laid out as in SVG: (x, y) goes to (a x + c y + e, b x + d y + f). `m * n` applies n first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees) {
        const double angle = radians(degrees);
        return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
    }
    // xDegrees pushes x along by y: at 45 degrees, (0, 10) goes to (10, 10).
    static Matrix skewing(double xDegrees, double yDegrees) {
        return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
    }

    Point offset() const { return {e, f}; }
    Matrix linear() const { return {a, b, c, d, 0, 0}; }
    /// The same map, but holding `pivot` still in place of the origin.
    Matrix about(Point pivot) const { return translation(pivot) * *this * translation(pivot * -1); }
    // The root of the growth in area, so scaling(2, 8) gives 4. A mirroring map gives a positive
    // scale as well.
    double meanScale() const { return std::sqrt(std::abs(a * d - b * c)); }

    std::optional<Matrix> inverse() const {
        const double det = a * d - b * c;
        // A map that flattens the plane has no way back. The test is written so that a NaN
        // determinant is turned away too.
        if (!(std::abs(det) > 1e-9)) return std::nullopt;
        // Scaling by 2 with e = 10 has det = 4, so the new e is (0 - 2 * 10) / 4 = -5, and 10 goes
        // back to 10 / 2 - 5 = 0.
        return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The box around the mapped box.
    Rect operator()(const Rect& r) const {
        if (r.empty()) return {};
        // The centre maps as a point, and absolute values keep the half sizes positive under turns
        // and mirrors. A quarter turn makes a 10 by 4 box 4 by 10, since half is (4 / 2, 10 / 2).
        const Point middle = (*this)(r.centre());
        const Point half{(std::abs(a) * r.width + std::abs(c) * r.height) / 2,
                         (std::abs(b) * r.width + std::abs(d) * r.height) / 2};
        return Rect::between(middle - half, middle + half);
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
    friend Matrix operator*(const Matrix& m, const Matrix& n) {
        // The offset of n passes through m as a point: scaling(2, 2) * translation({10, 0}) has an
        // x offset of 20, the reverse order one of 10.
        const Point origin = m(n.offset());
        return {m.a * n.a + m.c * n.b,
                m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d,
                origin.x,
                origin.y};
    }

private:
    static double radians(double degrees) { return degrees * std::acos(-1.0) / 180; }
};

inline constexpr Rect designArea{0, 0, 960, 540};

}  // namespace brindlecove
