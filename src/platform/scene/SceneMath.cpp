/*
 * Implements rotation, projection and inversion for matrices that act on column vectors, so in a
 * product the right factor applies first. Affine matrices, with bottom row 0 0 0 1, go through
 * transformPoint and transformVector, which skip that row; a perspective matrix needs project,
 * which divides by w. perspective and lookAt both take -Z as the viewing direction and must keep
 * agreeing on it for their product to work.
 */
#include "platform/scene/SceneMath.h"

#include <numbers>

namespace scene {

Vec3 rotated(const Vec3& v, const Vec3& k, float degrees) {
    // k must have unit length, or the result is distorted. Example: (0, 0, 1) about (0, 1, 0) by
    // 90 degrees gives (1, 0, 0).
    const double a = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(a));
    const float s = static_cast<float>(std::sin(a));
    // Rodrigues: v cos a + (k x v) sin a + k (k . v)(1 - cos a)
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1.0f - c));
}

Mat4 Mat4::translation(const Vec3& t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::fromAxes(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& origin) {
    Mat4 r;
    const Vec3 cols[4] = {x, y, z, origin};
    for (int c = 0; c < 4; ++c) {
        r.at(0, c) = cols[c].x;
        r.at(1, c) = cols[c].y;
        r.at(2, c) = cols[c].z;
        r.at(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return r;
}

Mat4 Mat4::perspective(float l, float r, float b, float t, float n, float f) {
    Mat4 p;
    // Clears the default identity; a 1 left at (3, 3) would spoil w = -z.
    p.m.fill(0);
    p.at(0, 0) = 2 * n / (r - l);
    p.at(0, 2) = (r + l) / (r - l);
    p.at(1, 1) = 2 * n / (t - b);
    p.at(1, 2) = (t + b) / (t - b);
    // After the division by w, z = -n maps to -1 and z = -f to 1. With n = 1 and f = 3 the two
    // entries are -2 and -3, so z = -3 gives 3 / 3 = 1. n and f must differ.
    p.at(2, 2) = -(f + n) / (f - n);
    p.at(2, 3) = -2 * f * n / (f - n);
    p.at(3, 2) = -1;
    return p;
}

Mat4 Mat4::lookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    const Vec3 f = normalized(target - eye);
    Vec3 s = cross(f, up);
    // An up vector along the view line gives no side vector; a world axis that cannot be parallel
    // to f replaces it.
    if (length(s) < 1e-6f) s = cross(f, std::abs(f.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
    s = normalized(s);
    const Vec3 u = cross(s, f);
    Mat4 v;
    v.at(0, 0) = s.x, v.at(0, 1) = s.y, v.at(0, 2) = s.z, v.at(0, 3) = -dot(s, eye);
    v.at(1, 0) = u.x, v.at(1, 1) = u.y, v.at(1, 2) = u.z, v.at(1, 3) = -dot(u, eye);
    v.at(2, 0) = -f.x, v.at(2, 1) = -f.y, v.at(2, 2) = -f.z, v.at(2, 3) = dot(f, eye);
    return v;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::transformVector(const Vec3& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Vec3 Mat4::project(const Vec3& p) const {
    const Vec3 q = transformPoint(p);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // A point with w near zero has no finite image, so it comes back undivided.
    return std::abs(w) > 1e-20f ? q * (1.0f / w) : q;
}

Mat4 Mat4::transposed() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r.at(row, col) = at(col, row);
    return r;
}

float Mat4::determinant3() const {
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
           at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
           at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

Mat4 Mat4::inverted() const {
    // Gauss-Jordan elimination with partial pivoting in double precision.
    double a[4][8];
    // The right half starts as the identity and holds the inverse once the left half has been
    // reduced to the identity.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            a[r][c] = c < 4 ? at(r, c) : (c - 4 == r ? 1.0 : 0.0);
    for (int c = 0; c < 4; ++c) {
        // The largest remaining entry of the column becomes the pivot, which limits rounding
        // errors and copes with a zero on the diagonal.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        if (std::abs(a[pivot][c]) < 1e-30) {
            Mat4 zero;
            zero.m.fill(0);
            return zero; // singular (a zero scale): nothing can be mapped back
        }
        if (pivot != c)
            for (int k = 0; k < 8; ++k)
                std::swap(a[c][k], a[pivot][k]);
        const double inv = 1.0 / a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Saved first, because the loop overwrites a[r][c].
            const double f = a[r][c];
            for (int k = 0; k < 8; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r.at(row, col) = static_cast<float>(a[row][col + 4]);
    return r;
}

} // namespace scene
