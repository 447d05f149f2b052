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

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);

// Approximate, as the engine compares: column by column with the Vector4 tolerance.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
