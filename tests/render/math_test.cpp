#include "render/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void expectNear(const Mat4& a, const Mat4& b, float tolerance) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}
}  // namespace

TEST(Mat4, RotationsTurnTheAxesAsTheConventionsSay) {
  const float t = 0.3f;
  const Vec3 x = transformPoint(Mat4::rotationX(t), {0, 1, 0});
  EXPECT_NEAR(x.y, std::cos(t), 1e-7f);
  EXPECT_NEAR(x.z, std::sin(t), 1e-7f);
  const Vec3 y = transformPoint(Mat4::rotationY(t), {0, 0, 1});
  EXPECT_NEAR(y.x, std::sin(t), 1e-7f);
  EXPECT_NEAR(y.z, std::cos(t), 1e-7f);
  const Vec3 z = transformPoint(Mat4::rotationZ(t), {1, 0, 0});
  EXPECT_NEAR(z.x, std::cos(t), 1e-7f);
  EXPECT_NEAR(z.y, std::sin(t), 1e-7f);
}

TEST(Mat4, ProductsApplyRightToLeftWithTranslationsInTheFourthColumn) {
  const Mat4 m = Mat4::translation({1, 2, 3}) * Mat4::scale(2.0f);
  EXPECT_EQ(m.m[12], 1.0f);
  EXPECT_EQ(m.m[14], 3.0f);
  const Vec3 p = transformPoint(m, {1, 1, 1});
  EXPECT_EQ(p, (Vec3{3, 4, 5}));
}

TEST(Mat4, InverseUndoesTheAntTransformsAndNeedsAPivot) {
  const Mat4 m = Mat4::translation({3, -1, 7}) * Mat4::rotationX(1.1f) * Mat4::rotationY(kPi) *
                 Mat4::translation({0.09f, 0.08f, 0.04f}) * Mat4::rotationZ(-0.4f) * Mat4::scale(0.02f);
  expectNear(m * inverse(m), Mat4::identity(), 1e-4f);  // the 1/0.02 scale costs digits
  expectNear(inverse(m) * m, Mat4::identity(), 1e-4f);

  Mat4 swap = Mat4::zero();  // a zero on the diagonal: only row exchanges invert it
  swap.at(0, 1) = swap.at(1, 0) = swap.at(2, 2) = swap.at(3, 3) = 1.0f;
  EXPECT_EQ(inverse(swap), swap);
  EXPECT_EQ(inverse(Mat4::zero()), Mat4::zero());
}

TEST(Vec3, LengthSumsInSinglePrecisionAndRootsInDouble) {
  EXPECT_EQ(length({3, 4, 0}), 5.0f);
  // 4097^2 = 16785409 is no float: the single-precision sum is 16789504, the exact one 16789505,
  // and their roots round to neighbouring floats, 4097.5 - 2^-11 and 4097.5.
  EXPECT_EQ(length({4097, 64, 0}), 4097.49951171875f);
  EXPECT_EQ(static_cast<float>(std::sqrt(4097.0 * 4097.0 + 64.0 * 64.0)), 4097.5f);
  // (The double root of a float rounds to the same float as a single-precision root would, so only
  // the sum's precision shows in the result.)
  EXPECT_EQ(cross({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
}
