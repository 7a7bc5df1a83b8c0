// The tiled product against the plain one, element for element and bit for bit: the transfer
// functions of a wall must not move by a rounding when their products are computed faster.

#include "conduction/TiledProduct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

template <class T> WdMatrixT<T> Random(int rows, int cols, std::mt19937& random)
{
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    std::uniform_int_distribution<int> pick(0, 5);
    WdMatrixT<T> m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m.At(i, j) = pick(random) == 0 ? T(0) : T(value(random)) / T(7); // zeros on every sixth
    return m;
}

/// Same value, same sign of zero, NaN where the other has NaN.
template <class T> bool SameBits(T x, T y)
{
    return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
}

template <class T> void ExpectSameAsPlain(const WdMatrixT<T>& a, const WdMatrixT<T>& b)
{
    const WdMatrixT<T> plain = a * b;
    const WdMatrixT<T> tiled = MultiplyTiled(a, b);
    ASSERT_EQ(tiled.GetRows(), plain.GetRows());
    ASSERT_EQ(tiled.GetCols(), plain.GetCols());
    EXPECT_EQ(tiled.IsValid(), plain.IsValid());
    for (int i = 0; i < plain.GetRows(); ++i)
        for (int j = 0; j < plain.GetCols(); ++j)
            ASSERT_TRUE(SameBits(tiled.GetAt(i, j), plain.GetAt(i, j)))
                << i << ", " << j << ": " << double(tiled.GetAt(i, j)) << " vs " << double(plain.GetAt(i, j));
}

struct Shape
{
    int rows, inner, cols;
};

// Whole tiles, ragged edges in rows and columns, a single row or column, and a wall's size.
const Shape kShapes[] = {{1, 1, 1},    {1, 7, 1},   {3, 5, 2},     {4, 4, 8},   {5, 9, 9},
                         {13, 11, 17}, {2, 290, 2}, {290, 290, 2}, {97, 97, 97}};

} // namespace

TEST(TiledProduct, GivesThePlainProductsBits)
{
    std::mt19937 random(14);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.rows << "x" << shape.inner << "x" << shape.cols);
        ExpectSameAsPlain(Random<double>(shape.rows, shape.inner, random),
                          Random<double>(shape.inner, shape.cols, random));
        ExpectSameAsPlain(Random<long double>(shape.rows, shape.inner, random),
                          Random<long double>(shape.inner, shape.cols, random));
    }
}

TEST(TiledProduct, SkipsZeroFactorsAsThePlainProductDoes)
{
    // A zero factor in front of an infinite or NaN element adds nothing; any other factor spreads it.
    std::mt19937 random(3);
    WdMatrix a = Random<double>(9, 6, random);
    WdMatrix b = Random<double>(6, 10, random);
    for (int i = 0; i < 9; ++i)
        a.At(i, 2) = i % 2 == 0 ? 0.0 : a.GetAt(i, 2) + 1;
    b.At(2, 3) = std::numeric_limits<double>::infinity();
    b.At(2, 9) = std::numeric_limits<double>::quiet_NaN();
    ExpectSameAsPlain(a, b);
    EXPECT_TRUE(std::isfinite(MultiplyTiled(a, b).GetAt(0, 3)));
    EXPECT_TRUE(std::isnan(MultiplyTiled(a, b).GetAt(1, 9)));

    // Shapes that do not fit give the plain product's answer, scalar or invalid.
    ExpectSameAsPlain(WdMatrix(1, 1), Random<double>(3, 4, random));
    ExpectSameAsPlain(Random<double>(3, 4, random), Random<double>(3, 4, random));
}
