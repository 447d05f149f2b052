#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

// 4x4 matrix acting on column vectors. mRC is row R, column C; the fields are column-major,
// so a memcpy of the matrix gives the sixteen floats OpenGL expects.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // Default is all zero, like the engine's.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    // Element by column-major index (row + column * 4), 0..15; else std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    // Element at row, column, each 0..3; else std::out_of_range.
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Index 0..3; else std::out_of_range.
    Vector4 GetColumn(int index) const;
    void SetColumn(int index, const Vector4& column);
    Vector4 GetRow(int index) const;

    // The zero matrix when this one cannot be inverted.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // With the perspective divide by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine: rotation, scale and translation only.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& vector);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& vector);
    // OpenGL-style projection: the view looks down -z and depth maps to -1..1. `fov` is the
    // vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    // The pose of a camera at `from` whose +z looks at `to`, as the engine builds it; the
    // right-handed view matrix is Scale(1, 1, -1) * LookAt(...).inverse().
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));

inline Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

inline Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

inline Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q,
                                const Vector3& scale) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    // Built whole, so the caller's matrix is written once rather than zeroed and then set.
    return {{(1.0f - (yy + zz)) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x, 0.0f},
            {(xy - wz) * scale.y, (1.0f - (xx + zz)) * scale.y, (yz + wx) * scale.y, 0.0f},
            {(xz + wy) * scale.z, (yz - wx) * scale.z, (1.0f - (xx + yy)) * scale.z, 0.0f},
            {position.x, position.y, position.z, 1.0f}};
}

// Each element sums its four products left to right.
inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 m;
    m.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20 + a.m03 * b.m30;
    m.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20 + a.m13 * b.m30;
    m.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20 + a.m23 * b.m30;
    m.m30 = a.m30 * b.m00 + a.m31 * b.m10 + a.m32 * b.m20 + a.m33 * b.m30;
    m.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21 + a.m03 * b.m31;
    m.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
    m.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
    m.m31 = a.m30 * b.m01 + a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
    m.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22 + a.m03 * b.m32;
    m.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
    m.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
    m.m32 = a.m30 * b.m02 + a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
    m.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03 * b.m33;
    m.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
    m.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
    m.m33 = a.m30 * b.m03 + a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
    return m;
}

// a * b for a `b` whose bottom row is exactly (0, 0, 0, 1), as TRS builds it: the same bits as
// operator* for every a, with b's known zeros and one left out of the products. The x * 0
// terms stay, since adding one can turn a -0 sum into +0.
inline Matrix4x4 MultiplyByAffine(const Matrix4x4& a, const Matrix4x4& b) {
    const float z0 = a.m03 * 0.0f, z1 = a.m13 * 0.0f, z2 = a.m23 * 0.0f, z3 = a.m33 * 0.0f;
    Matrix4x4 m;
    m.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20 + z0;
    m.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20 + z1;
    m.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20 + z2;
    m.m30 = a.m30 * b.m00 + a.m31 * b.m10 + a.m32 * b.m20 + z3;
    m.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21 + z0;
    m.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21 + z1;
    m.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21 + z2;
    m.m31 = a.m30 * b.m01 + a.m31 * b.m11 + a.m32 * b.m21 + z3;
    m.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22 + z0;
    m.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22 + z1;
    m.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22 + z2;
    m.m32 = a.m30 * b.m02 + a.m31 * b.m12 + a.m32 * b.m22 + z3;
    m.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03;
    m.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13;
    m.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23;
    m.m33 = a.m30 * b.m03 + a.m31 * b.m13 + a.m32 * b.m23 + a.m33;
    return m;
}

inline Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Approximate, as the engine compares: column by column with the Vector4 tolerance.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
