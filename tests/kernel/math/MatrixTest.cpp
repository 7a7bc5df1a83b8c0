/*
 * Checks the matrix class and the free solvers and elimination helpers beside it against results
 * worked out by hand. Matrices are built row by row with a small helper, passed through an
 * operation, and compared through IsEqual, with tolerance 0 where the arithmetic is exact.
 * Operations report failure in two ways: products and sums return a matrix whose IsValid is false,
 * while the solvers, the inverses and the exponential return false and deliver their result
 * through an output argument. The last test ties two solvers together by demanding equal digits
 * from both.
 */
#include "math/Matrix.h"

#include "math/MatrixElimination.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The first row fixes the column count, so the list needs at least one row and no later row may be
// longer than the first.
WdMatrix FromRows(std::initializer_list<std::initializer_list<double>> rows)
{
    WdMatrix m(int(rows.size()), int(rows.begin()->size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const double value : row)
            m.SetAt(r, c++, value);
        ++r;
    }
    return m;
}

} // namespace

// A request for 0 x 0 is raised to a valid 1 x 1 zero matrix, so only Clear leads to 0 rows here.
// A copy carries that invalid state along.
TEST(Matrix, IsAtLeastOneByOne)
{
    const WdMatrix m(0, 0);
    EXPECT_TRUE(m.IsValid());
    EXPECT_EQ(m.GetRows(), 1);
    EXPECT_EQ(m.GetCols(), 1);
    EXPECT_EQ(m.GetAt(0, 0), 0.0);

    WdMatrix cleared(3, 3);
    cleared.Clear();
    const WdMatrix copy = cleared;
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.GetRows(), 0);
}

// A 1 x 1 operand acts as a scalar on either side, so {{3}} times a 2 x 2 matrix is valid although
// the shapes do not chain. Otherwise the first element is 1*5 + 2*7 = 19.
TEST(Matrix, MultipliesByTheRulesOfShape)
{
    const WdMatrix a = FromRows({{1, 2}, {3, 4}});
    const WdMatrix b = FromRows({{5, 6}, {7, 8}});
    EXPECT_TRUE((a * b).IsEqual(FromRows({{19, 22}, {43, 50}}), 0.0));
    EXPECT_TRUE((FromRows({{3}}) * a).IsEqual(FromRows({{3, 6}, {9, 12}}), 0.0));
    EXPECT_TRUE((a * FromRows({{3}})).IsEqual(FromRows({{3, 6}, {9, 12}}), 0.0));

    const WdMatrix wide(2, 3);
    // 2 x 3 times 2 x 3 does not chain. The result is invalid but still reports a size, so callers
    // have to ask IsValid and not look at the dimensions.
    const WdMatrix mismatch = wide * wide;
    EXPECT_FALSE(mismatch.IsValid());
    EXPECT_EQ(mismatch.GetRows(), 2);
    EXPECT_EQ(mismatch.GetCols(), 3);
    EXPECT_FALSE((a + wide).IsValid());

    WdMatrix square = a;
    // A plain 2 x 2 by 2 x 3 product would fit, but in place it would change the shape. The call
    // marks the matrix invalid and keeps its old elements, which IsEqual still compares.
    square.MultiplyInPlace(wide);
    EXPECT_FALSE(square.IsValid());
    EXPECT_TRUE(square.IsEqual(a, 0.0));
}

// A difference equal to the tolerance passes: |2.5 - 2| = 0.5 is accepted at 0.5 and refused at
// 0.49. The magnitude variant drops the signs first, so 2.5 and -2.5 differ by 0 there but by 5 in
// the plain check.
TEST(Matrix, ComparesWithAnInclusiveTolerance)
{
    const WdMatrix m = FromRows({{1, 2.5}, {2, 1}});
    EXPECT_TRUE(m.IsSymmetric(0.5));
    EXPECT_FALSE(m.IsSymmetric(0.49));
    EXPECT_TRUE(FromRows({{1, 2.5}, {-2, 1}}).IsSymmetricInMagnitude(0.5));
    EXPECT_FALSE(FromRows({{1, 2.5}, {-2.5, 1}}).IsSymmetric(4.9));
    EXPECT_TRUE(FromRows({{1, 2.5}, {-2.5, 1}}).IsSymmetricInMagnitude(0.0));
}

TEST(Matrix, TakesNormsAndTrace)
{
    const WdMatrix m = FromRows({{3, -4}, {0, 1}});
    // The argument selects the norm: 0 is the root of the summed squares (9 + 16 + 0 + 1), 1 the
    // largest magnitude of an element, 2 the largest row sum of magnitudes (3 + 4). The unknown
    // selector 3 gives 0.
    EXPECT_DOUBLE_EQ(m.Norm(0), std::sqrt(26.0));
    EXPECT_DOUBLE_EQ(m.Norm(1), 4.0);
    EXPECT_DOUBLE_EQ(m.Norm(2), 7.0);
    EXPECT_DOUBLE_EQ(m.Norm(3), 0.0);
    EXPECT_DOUBLE_EQ(m.Trace(), 4.0);
}

TEST(Matrix, SolvesAPermutedSystemOnlyWithPivoting)
{
    const WdMatrix a = FromRows({{0, 1}, {1, 0}});
    const WdMatrix b = FromRows({{2}, {3}});
    WdMatrix x;
    // The first pivot is 0, so elimination without row exchange has to give up, and x reads 0
    // afterwards. With the exchange, row 0 gives x1 = 2 and row 1 gives x0 = 3.
    EXPECT_FALSE(WdMatrix::Solve(a, b, x, false, false, 1e-16));
    EXPECT_EQ(x.GetAt(0, 0), 0.0);
    ASSERT_TRUE(WdMatrix::Solve(a, b, x, true, false, 1e-16));
    EXPECT_DOUBLE_EQ(x.GetAt(0, 0), 3.0);
    EXPECT_DOUBLE_EQ(x.GetAt(1, 0), 2.0);
    EXPECT_EQ(a.GetAt(0, 0), 0.0) << "the caller's matrix stays untouched";

    double a2[4] = {0, 1, 1, 0};
    double b2[2] = {2, 3};
    double x2[2];
    ASSERT_TRUE(Solve2x2(a2, b2, x2, 1e-16));
    EXPECT_DOUBLE_EQ(x2[0], 3.0);
    EXPECT_DOUBLE_EQ(x2[1], 2.0);
}

TEST(Matrix, SolvesAScaledSystem)
{
    // The middle row is a million times larger than the others. The exact solution is (1, 1, 1),
    // and the check goes through a * x, where 1e-6 is tiny beside the 5e6 on the right-hand side.
    const WdMatrix a = FromRows({{2, 1, 1}, {1e6, 3e6, 1e6}, {1, 1, 4}});
    const WdMatrix b = FromRows({{4}, {5e6}, {6}});
    WdMatrix x;
    ASSERT_TRUE(WdMatrix::Solve(a, b, x, true, true, 1e-16));
    EXPECT_TRUE((a * x).IsEqual(b, 1e-6));
}

TEST(Matrix, InvertsGeneralAndTridiagonalMatrices)
{
    const WdMatrix a = FromRows({{4, -1, 0}, {-1, 4, -1}, {0, -1, 4}});
    WdMatrix general;
    WdMatrix tridiagonal;
    ASSERT_TRUE(WdMatrix::Inverse(a, general, true, 1e-12));
    ASSERT_TRUE(inverseMatrixTridiagonal(a, tridiagonal, 1e-16));
    EXPECT_TRUE((a * general).IsEqual(WdMatrix::Identity(3), 1e-14));
    EXPECT_TRUE((a * tridiagonal).IsEqual(WdMatrix::Identity(3), 1e-14));

    WdMatrix failed;
    // This matrix has determinant -1 and could be inverted, but the tridiagonal routine fails on
    // the leading 0. The next one is truly singular, its second row being twice its first.
    EXPECT_FALSE(inverseMatrixTridiagonal(FromRows({{0, 1}, {1, 1}}), failed, 1e-16));
    EXPECT_FALSE(WdMatrix::Inverse(FromRows({{1, 2}, {2, 4}}), failed, true, 1e-12));
}

TEST(Matrix, ExponentialMatchesKnownValues)
{
    WdMatrix out;
    ASSERT_TRUE(calcExponentialMatrix(WdMatrix(3, 3), out, 1e-8));
    EXPECT_TRUE(out.IsEqual(WdMatrix::Identity(3), 0.0));

    // exp(-1) as the degree-8 Taylor value of -0.5, squared once.
    ASSERT_TRUE(calcExponentialMatrix(FromRows({{-1}}), out, 1e-8));
    // Each pass turns term into (-0.5)^k / k! before adding it: 1, then 0.5, then 0.625. The same
    // degree and the same single squaring are needed to match within a few units in the last
    // place.
    double taylor = 1;
    double term = 1;
    for (int k = 1; k <= 8; ++k)
        taylor += term *= -0.5 / k;
    EXPECT_DOUBLE_EQ(out.GetAt(0, 0), taylor * taylor);

    // A rotation generator: exp([[0, -t], [t, 0]]) = [[cos t, -sin t], [sin t, cos t]]; the series
    // meets its tolerance relative to the norm (2), and squaring twice doubles the error again.
    ASSERT_TRUE(calcExponentialMatrix(FromRows({{0, -2}, {2, 0}}), out, 1e-8));
    EXPECT_NEAR(out.GetAt(0, 0), std::cos(2.0), 5e-8);
    EXPECT_NEAR(out.GetAt(1, 0), std::sin(2.0), 5e-8);
    EXPECT_NEAR(out.GetAt(0, 1), -std::sin(2.0), 5e-8);

    EXPECT_FALSE(calcExponentialMatrix(WdMatrix(2, 3), out, 1e-8));
}

TEST(Matrix, WritesAlignedText)
{
    // The widest number sets the column width: "-12.25" has six characters, so "1.50" gets two
    // leading blanks. A tab follows each element, and one empty line ends the matrix.
    EXPECT_EQ(FromRows({{1.5, -12.25}}).ToString(2), "  1.50\t-12.25\t\n\n");
    EXPECT_EQ(FromRows({{0.5}}).TraceText("", 1), "Tracing Matrix m(s 1,z 1)\n0.5\t\n\n");
    // A name moves the size to a second line. In it z counts the rows and s the columns, so a 2 x
    // 1 matrix reads s 1, z 2.
    EXPECT_EQ(WdMatrix(2, 1).TraceText("E", 0), "Tracing E \n(m(s 1,z 2))\n 0\t\n 0\t\n\n");
    // An element that ran away does not decide the width of the others.
    EXPECT_EQ(FromRows({{1.5, INFINITY}}).ToString(1), "1.5\tinf\t\n\n");
}

// The comparison is exact on purpose: the prepared form must give the same bits as Solve2x2, so
// reordering the arithmetic in either one can break it. Each row holds four coefficients and then
// the two right-hand values.
TEST(Matrix, SolvesAPreparedTwoByTwoSystemToTheSameDigits)
{
    const double systems[][6] = {
        {12.5, -3.25, -3.25, 30.125, 101.7, -55.3},
        {1e-3, 2, 3, 4, 5, 6}, // pivots
        {0, 0, 0, 0, 1, 2},    // singular
        {2, 1, 4, 2, 1, 1},    // singular after elimination
        {7.77, 1e-5, 1e-5, 0.3, 1e6, -1e-6},
    };
    for (const auto& sys : systems) {
        double a[4] = {sys[0], sys[1], sys[2], sys[3]};
        double b[2] = {sys[4], sys[5]};
        double expected[2];
        const bool solved = Solve2x2(a, b, expected, 1e-16);
        Eliminated2x2 prepared;
        // Taken from sys again and not from a, so nothing Solve2x2 might do to a can reach the
        // prepared side.
        const double original[4] = {sys[0], sys[1], sys[2], sys[3]};
        prepared.Prepare(original, 1e-16);
        double x[2];
        EXPECT_EQ(prepared.Solve(sys[4], sys[5], x, 1e-16), solved);
        // Also compared for the singular systems. Both arrays start uninitialised, so both solvers
        // must write the same x even when they return false.
        EXPECT_EQ(x[0], expected[0]);
        EXPECT_EQ(x[1], expected[1]);
    }
}
