#include "render/affine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectNear(const Mat4& a, const Mat4& b, float tolerance) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

Mat4 normalMatrix(const Mat4& m) {
  Mat4 n;
  writeNormalMatrix(loadAffine(m), n.m);
  return n;
}

// Matrices of the kinds the ants are drawn with: turns, moves, the tiny uniform scale, a mirror.
const Mat4 kAffines[] = {
    Mat4::identity(),
    Mat4::translation({3, -1, 7}) * Mat4::rotationX(1.1f) * Mat4::rotationY(kPi),
    Mat4::translation({0.09f, 0.08f, 0.04f}) * Mat4::rotationZ(-0.4f) * Mat4::scale(0.02f),
    Mat4::rotationZ(2.0f) * Mat4::rotationX(-kHalfPi) * Mat4::translation({-5, 0.5f, 12}),
    Mat4::translation({1, 2, 3}) * Mat4::rotationY(0.7f) * swingMatrix(std::cos(0.3f), -std::sin(0.3f)),
};

}  // namespace

TEST(Affine, ProductIsTheMatrixProductForAffineMatrices) {
  const Mat4 right[] = {Mat4::rotationY(kPi), Mat4::scale(0.02f), Mat4::translation({0.0862f, 0.0764f, -0.001f})};
  for (const Mat4& a : kAffines)
    for (const Mat4& b : right) {
      // The left-out terms are exact zeros: the same sums, the same roundings.
      EXPECT_EQ(toMat4(product(loadAffine(a), b)), a * b);
    }
}

TEST(Affine, ProductKeepsTheLastRowExactWhateverTheRightMatrixHoldsThere) {
  Mat4 b = Mat4::translation({1, 2, 3});
  b.at(3, 0) = 5, b.at(3, 3) = 7;  // not affine: the product ignores the row
  const Mat4 r = toMat4(product(loadAffine(Mat4::scale(2.0f)), b));
  EXPECT_EQ(r.at(3, 0), 0.0f);
  EXPECT_EQ(r.at(3, 3), 1.0f);
  EXPECT_EQ(transformPoint(r, {0, 0, 0}), (Vec3{2, 4, 6}));
}

TEST(Affine, NormalMatrixIsTheTransposedInverse) {
  for (const Mat4& m : kAffines) {
    const Mat4 n = normalMatrix(m);
    expectNear(n, transpose(inverse(m)), 2e-4f);
    expectNear(transpose(n) * m, Mat4::identity(), 2e-4f);
  }
  // The ants' own scale: 1/0.02 on the diagonal, exactly representable.
  EXPECT_EQ(normalMatrix(Mat4::scale(0.02f)).at(0, 0), 1.0f / 0.02f);
  const Mat4 mirror = Mat4::rotationY(kPi) * Mat4::scale(0.02f);
  EXPECT_NEAR(normalMatrix(mirror).at(2, 2), -50.0f, 1e-4f);
}

TEST(Affine, SwingMatrixIsRotationXFromItsCosineAndSine) {
  for (float t : {0.0f, 0.3f, -0.45f, kPi / 4, kHalfPi, kPi, -2.5f})
    EXPECT_EQ(swingMatrix(std::cos(t), std::sin(t)), Mat4::rotationX(t)) << "angle " << t;
  // The negative swing of a leg: the cosine and sine of -t.
  EXPECT_EQ(swingMatrix(std::cos(-0.3f), std::sin(-0.3f)), Mat4::rotationX(-0.3f));
}
