/*
 * Provides element access, inversion, projection and comparison for 4x4 matrices. Rows and columns
 * are read through the checked index operator, which maps a column-major index to a field.
 * Translate, Rotate, Scale and LookAt all build on TRS by passing neutral values for the parts
 * they don't use, while Perspective fills its elements directly.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Column-major order, as the fields are declared.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// `what` becomes the exception's message. Callers check before touching kElements, since an index
// outside it would be undefined behaviour.
void CheckIndex(int index, int size, const char* what) {
    if (index < 0 || index >= size) throw std::out_of_range(what);
}

}  // namespace

float Matrix4x4::operator[](int index) const {
    CheckIndex(index, 16, "Invalid matrix index!");
    return this->*kElements[index];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16, "Invalid matrix index!");
    return this->*kElements[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, 4, "Invalid column index!");
    const int i = index * 4;
    return {(*this)[i], (*this)[i + 1], (*this)[i + 2], (*this)[i + 3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, 4, "Invalid column index!");
    const int i = index * 4;
    (*this)[i] = column.x;
    (*this)[i + 1] = column.y;
    (*this)[i + 2] = column.z;
    (*this)[i + 3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "Invalid row index!");
    // Neighbours in a row are four apart in column-major order.
    return {(*this)[index], (*this)[index + 4], (*this)[index + 8], (*this)[index + 12]};
}

Matrix4x4 Matrix4x4::transpose() const {
    // The constructor takes columns, so passing rows swaps the two.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting on [this | identity].
    float elements[16];  // column-major, as the fields are declared
    // Relies on the fields being sixteen contiguous floats, whose total size the header asserts.
    std::memcpy(elements, this, sizeof(elements));
    float left[4][4];
    float right[4][4];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            left[row][column] = elements[row + column * 4];
            right[row][column] = row == column ? 1.0f : 0.0f;
        }
    }
    // After each pass, the columns of `left` handled so far match the identity, and `right` has
    // had the same row operations. When `left` is fully the identity, `right` is the inverse.
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (std::fabs(left[row][column]) > std::fabs(left[pivot][column])) pivot = row;
        // Even the largest candidate is zero, so the matrix is singular.
        if (left[pivot][column] == 0.0f) return zero();
        for (int k = 0; k < 4; ++k) {
            std::swap(left[column][k], left[pivot][k]);
            std::swap(right[column][k], right[pivot][k]);
        }
        // Taken before the loop, which overwrites this element with 1.
        const float scale = 1.0f / left[column][column];
        for (int k = 0; k < 4; ++k) {
            left[column][k] *= scale;
            right[column][k] *= scale;
        }
        // Clears the column above as well as below the pivot, so no back substitution is needed.
        for (int row = 0; row < 4; ++row) {
            if (row == column) continue;
            // Copied first, because the loop changes left[row][column] while the factor is still
            // needed.
            const float factor = left[row][column];
            if (factor == 0.0f) continue;
            for (int k = 0; k < 4; ++k) {
                left[row][k] -= factor * left[column][k];
                right[row][k] -= factor * right[column][k];
            }
        }
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A nearly singular matrix can pass the pivot test yet overflow; it also counts as not
            // invertible.
            if (!std::isfinite(right[row][column])) return zero();
            elements[row + column * 4] = right[row][column];
        }
    }
    Matrix4x4 result;
    std::memcpy(&result, elements, sizeof(elements));
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    const float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    const float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    // For an affine matrix the divisor is 1 and nothing changes. A divisor of 0 gives infinite or
    // NaN coordinates.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return {x * w, y * w, z * w};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
    return TRS(vector, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
    return TRS(Vector3::zero(), Quaternion::identity(), vector);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / Mathf::Tan(fov * Mathf::Deg2Rad * 0.5f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // With zNear 1 and zFar 3, m22 is -2 and m23 is -3. A point at z = -1 gets depth (2 - 3) / 1 =
    // -1, and one at z = -3 gets (6 - 3) / 3 = 1.
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    // Puts -z into w, so the later divide shrinks distant points; m33 stays 0.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // The direction is to - from; reversing it would turn the camera's +z away from `to`.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    return true;
}

}  // namespace engine
