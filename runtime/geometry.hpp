/*
 * Supplies the plain values that place things on the stage: points, rectangles, affine matrices
 * and poses. A pose turns into a matrix, matrices multiply from parent to child, and the product
 * maps a rectangle to its bounding box. Rectangles have y growing downwards, and an empty one is
 * an ordinary value, which an intersection may yield and a union skips.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lk {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Rect around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point corner() const { return {x, y}; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them: from 0 with width 10, 0 is in and 10 is not.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    // Needs a width and height of at least 0. The result may lie on the right or bottom edge,
    // which contains() leaves out.
    Point clamp(Point p) const { return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())}; }

    Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
    Rect scaled(double factor) const { return {x * factor, y * factor, w * factor, h * factor}; }
    Rect grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    // Grows about the centre: 20 by 100 at the origin with a side of 72 becomes 72 by 100 at x =
    // 10 - 36 = -26.
    Rect atLeast(double side) const { return around(centre(), std::max(w, side), std::max(h, side)); }

    // Rectangles that lie apart give a negative size, which empty() catches: 0 to 10 and 15 to 25
    // give a width of 10 - 15 = -5.
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    Rect united(const Rect& other) const {
        // Skipping empty ones lets a union start from a default Rect without drawing the origin
        // in.
        if (empty()) return other;
        if (other.empty()) return *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The authoring area, which is stretched over the whole screen.
inline constexpr Rect stageRect{0, 0, 1280, 800};

/// The least width and height of anything that a finger has to hit.
inline constexpr double touchSize = 72;

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// Top left, top right, bottom right, bottom left.
    std::array<Point, 4> corners(const Rect& r) const {
        return {apply(r.corner()), apply(Point{r.right(), r.y}), apply(Point{r.right(), r.bottom()}),
                apply(Point{r.x, r.bottom()})};
    }

    /// The bounding box of the mapped rectangle.
    Rect box(const Rect& r) const {
        // A negative size would otherwise come out of the minimum and maximum below as a positive
        // one.
        if (r.empty()) return {};
        const auto p = corners(r);
        const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
        const auto [top, bottom] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
        return {left, top, right - left, bottom - top};
    }

    Matrix inverse() const {
        // Needs a determinant other than 0, so neither scale of a pose may be 0. Doubling with a
        // shift of 10 inverts to halving with a shift of -2 * 10 / 4 = -5.
        const double det = a * d - b * c;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` is applied first.
    Matrix operator*(const Matrix& inner) const {
        // The inner shift goes through the whole outer map, so it is scaled and turned as well.
        const Point t = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                t.x,
                t.y};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// Where a node stands in its parent, and how solid it is.
struct Pose {
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;

    // Scales first, then turns, then moves. At 90 degrees (1, 0) goes to (0, 1), which is
    // clockwise as y points down.
    Matrix matrix() const {
        const double angle = rotation * std::numbers::pi / 180;
        const double cos = std::cos(angle);
        const double sin = std::sin(angle);
        return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
    }

    // Rotation is blended as a plain number, not by the shorter way round: halfway from 350 to 10
    // is 180.
    static Pose between(const Pose& from, const Pose& to, double t) {
        return {{std::lerp(from.position.x, to.position.x, t), std::lerp(from.position.y, to.position.y, t)},
                std::lerp(from.scaleX, to.scaleX, t),
                std::lerp(from.scaleY, to.scaleY, t),
                std::lerp(from.rotation, to.rotation, t),
                std::lerp(from.alpha, to.alpha, t)};
    }
};

}  // namespace lk
