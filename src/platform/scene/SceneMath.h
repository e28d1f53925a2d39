#pragma once

#include <array>
#include <cmath>

// Small vector and matrix helpers of the 3D scene layer (single precision, like the scene itself).
namespace scene {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    bool operator==(const Vec3&) const = default;
};

// Red, green, blue, alpha in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

inline float dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(const Vec3& v) {
    return std::sqrt(dot(v, v));
}
// Unit vector along v; a vector of (nearly) zero length comes back unchanged.
inline Vec3 normalized(const Vec3& v) {
    const float len = length(v);
    return len > 1e-12f ? v * (1.0f / len) : v;
}

// Rotates v about the unit axis k by the angle (degrees, right-handed).
Vec3 rotated(const Vec3& v, const Vec3& k, float degrees);

// 4x4 matrix, column-major (m[column * 4 + row]), acting on column vectors.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 identity() { return {}; }
    static Mat4 translation(const Vec3& t);
    // Columns: the three axes scaled, then the origin.
    static Mat4 fromAxes(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& origin);
    static Mat4 perspective(float left, float right, float bottom, float top, float nearPlane,
                            float farPlane);
    static Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 transformVector(const Vec3& v) const;
    // Homogeneous transform followed by the division by w.
    Vec3 project(const Vec3& p) const;
    Mat4 inverted() const;
    Mat4 transposed() const;
    float determinant3() const;
};

} // namespace scene
