/*
 * Checks the matrix class against results reached another way: by scaling and rotating vectors
 * directly, by multiplying single-purpose matrices, or by hand. A table of poses drives the round
 * trip through a matrix and its inverse, while the other tests build their own inputs. The pose
 * and camera tests allow a tolerance, but the affine product must match the general one bit for
 * bit, apart from NaNs.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

bool NearIdentity(const Matrix4x4& m, float tolerance) {
    const Matrix4x4 identity = Matrix4x4::identity();
    for (int i = 0; i < 16; ++i)
        if (std::fabs(m[i] - identity[i]) > tolerance) return false;
    return true;
}

// The three arguments of TRS, with the rotation as Euler angles in degrees.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Beyond the identity and a plain pose, these cover uneven scale with a far translation, a
// mirroring scale with x at 90 degrees, and a scale of 0.01, whose inverse has to magnify by 100.
const Pose kPoses[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                       {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
                       {{-50, 0.5f, 1000}, {-80, 190, 5}, {2, 0.5f, 3}},
                       {{4, -3, 2}, {90, 30, 0}, {-1, 1, 1}},
                       {{0, 10, 0}, {10, 0, -170}, {0.01f, 0.01f, 0.01f}}};

TEST(Matrix4x4Test, TrsAndInverseRoundTrip) {
    const Vector3 probes[] = {{0, 0, 0}, {1, -2, 3}, {10, 5, -7}};
    for (const Pose& pose : kPoses) {
        const Quaternion rotation = Quaternion::Euler(pose.euler);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
        const Matrix4x4 inverse = m.inverse();
        // Matrix products depend on order, so the inverse is checked from both sides.
        EXPECT_TRUE(NearIdentity(m * inverse, 1e-3f)) << ::testing::PrintToString(pose.euler);
        EXPECT_TRUE(NearIdentity(inverse * m, 1e-3f)) << ::testing::PrintToString(pose.euler);
        for (const Vector3& p : probes) {
            const Vector3 world = m.MultiplyPoint3x4(p);
            // The expected point is built without the matrix: scale first, then rotate, then move.
            EXPECT_TRUE(
                Near(pose.position + rotation * Vector3::Scale(pose.scale, p), world, 1e-3f));
            EXPECT_TRUE(Near(p, inverse.MultiplyPoint3x4(world), 1e-3f));
            // The bottom row of a TRS matrix is 0 0 0 1, so w stays 1 and the full point transform
            // must agree with the 3x4 one.
            EXPECT_TRUE(Near(world, m.MultiplyPoint(p), 1e-3f));
            // A direction is scaled and rotated but takes no translation.
            EXPECT_TRUE(Near(rotation * Vector3::Scale(pose.scale, p), m.MultiplyVector(p), 1e-3f));
        }
        // The rightmost factor acts first, so this order scales, rotates and then translates, as
        // TRS does.
        const Matrix4x4 composed = Matrix4x4::Translate(pose.position) *
                                   Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(pose.scale);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed[i], m[i], 1e-4f) << i;
    }
}

TEST(Matrix4x4Test, ColumnMajorLayout) {
    // With no rotation the scale sits alone on the diagonal, so each element can be foretold by
    // hand.
    const Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, Quaternion::identity(), {2, 3, 4});
    EXPECT_EQ(m[12], 7.0f);  // translation is the last column
    EXPECT_EQ(m[13], 8.0f);
    EXPECT_EQ(m[14], 9.0f);
    // Arguments are row, then column, and the flat index is row + 4 * column: 1 + 4 * 3 = 13.
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m.m13, 8.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(2, 0, 0, 7));
    EXPECT_EQ(m.transpose().GetColumn(0), m.GetRow(0));

    Matrix4x4 n = Matrix4x4::identity();
    n.SetColumn(2, {1, 2, 3, 4});
    EXPECT_EQ(n.m02, 1.0f);
    EXPECT_EQ(n.m32, 4.0f);
    // Valid columns are 0 to 3 and valid elements 0 to 15, so both calls ask for the first index
    // past the end.
    EXPECT_THROW(n.GetColumn(4), std::out_of_range);
    EXPECT_THROW(n[16], std::out_of_range);
}

TEST(Matrix4x4Test, ProductWithAnAffineMatrixKeepsEveryBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Signed zeros and non-finite values where the left-out terms could have shown.
    const float pool[] = {0.0f,  -0.0f,   1.0f, -1.0f, 0.5f, -3.25f,
                          1e30f, -1e-30f, 7.0f, inf,   -inf, nan};
    std::mt19937 random(99);
    // Both bounds are inclusive, so 0 to 11 covers the twelve values of the pool.
    auto pick = [&] { return pool[std::uniform_int_distribution<size_t>(0, 11)(random)]; };
    std::uniform_real_distribution<float> spread(-4.0f, 4.0f);
    // About a third of the elements come from the pool, the rest are ordinary numbers.
    auto element = [&] { return random() % 3 == 0 ? pick() : spread(random); };

    // Each product's sums are (-0) + (-0) + (-0) before the translation's x * 0: a positive
    // translation turns the element into +0, a negative one keeps -0.
    Matrix4x4 negativeZeros;
    // Elements 0 to 11 are the first three columns; the translation is set apart below.
    for (int i = 0; i < 12; ++i) negativeZeros[i] = -1.0f;
    negativeZeros.m03 = 2.0f;
    negativeZeros.m13 = -2.0f;
    std::vector<std::pair<Matrix4x4, Matrix4x4>> pairs = {
        {negativeZeros, Matrix4x4::TRS({0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0})}};
    for (int i = 0; i < 2000; ++i) {
        Matrix4x4 a, b;
        for (int e = 0; e < 16; ++e) a[e] = element();
        // Elements 3, 7 and 11 are the bottom row of these columns. Their zeros and the 1 in m33
        // make b affine, which MultiplyByAffine relies on.
        for (int e = 0; e < 12; ++e) b[e] = (e % 4 == 3) ? 0.0f : element();
        b.m33 = 1.0f;
        pairs.push_back({a, b});
        const Quaternion q =
            Quaternion::Euler(spread(random) * 45, spread(random) * 45, spread(random) * 45);
        pairs.push_back({a, Matrix4x4::TRS({element(), element(), element()}, q,
                                           {element(), element(), element()})});
    }
    for (const auto& [a, b] : pairs) {
        // The general product is the reference.
        const Matrix4x4 expected = a * b;
        const Matrix4x4 product = MultiplyByAffine(a, b);
        for (int e = 0; e < 16; ++e)
            ASSERT_TRUE(SameBitsOrBothNaN(product[e], expected[e]))
                << "element " << e << ": " << product[e] << " vs " << expected[e];
    }
    // Row 1 carries the translation -2 and keeps its -0, while row 0 carries 2 and ends as +0.
    // This proves that the first pair really reaches both signs.
    EXPECT_TRUE(std::signbit(MultiplyByAffine(negativeZeros, pairs[0].second).m11));
    EXPECT_FALSE(std::signbit(MultiplyByAffine(negativeZeros, pairs[0].second).m00));
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    // A scale of 0 on y flattens space, so no inverse exists and the zero matrix is returned in
    // its place.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(60, 2, 0.5f, 100);
    // Half of the 60 degree vertical field of view gives a top edge of about 0.289. The aspect of
    // 2 doubles that for the right edge.
    const float top = 0.5f * std::tan(30.0f * Mathf::Deg2Rad);  // at the near plane
    EXPECT_TRUE(Near({0, 0, -1}, p.MultiplyPoint({0, 0, -0.5f})));
    EXPECT_TRUE(Near({0, 0, 1}, p.MultiplyPoint({0, 0, -100}), 1e-4f));
    EXPECT_TRUE(Near({1, 1, -1}, p.MultiplyPoint({2 * top, top, -0.5f})));
    // With this row, w is -z, so the perspective divide shrinks points by their distance along -z.
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
}

TEST(Matrix4x4Test, LookAtIsTheCameraPose) {
    // The offset to the target is (3, 0, -4): length 5, and level, so the camera's up stays the
    // world's up.
    const Vector3 from(1, 2, 3);
    const Vector3 to(4, 2, -1);
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
    EXPECT_TRUE(Near(from, m.MultiplyPoint3x4(Vector3::zero())));
    EXPECT_TRUE(Near((to - from).normalized(), m.MultiplyVector(Vector3::forward())));
    EXPECT_TRUE(Near(Vector3::up(), m.MultiplyVector(Vector3::up())));
    // The right-handed view matrix puts the target straight down -z.
    const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * m.inverse();
    // The target lies 5 units away, hence -5 on z once the view flips that axis.
    EXPECT_TRUE(Near({0, 0, -5}, view.MultiplyPoint3x4(to), 1e-4f));
}

}  // namespace
}  // namespace engine
