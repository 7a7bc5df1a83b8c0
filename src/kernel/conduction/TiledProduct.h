#pragma once
// The product of two dense matrices, element for element the same bits as WdMatrixT::Multiply (every
// element sums a(i, k) b(k, j) for k upwards from 0, skipping the factors a(i, k) that are 0), but
// computed in tiles of a few rows and columns that stay in registers while k runs. The transfer
// functions of a thick wall take n products of n × n matrices; this is where their time goes.

#include "math/Matrix.h"

#include <algorithm>
#include <vector>

namespace tiled_product {

constexpr int kTileRows = 4;
constexpr int kTileCols = 8;

/// The columns of b, padded with zeros to whole tiles: tile t holds, row by row, its kTileCols
/// elements, so that a tile reads its part of b in one stream.
template <class T> std::vector<T> PackColumns(const WdMatrixT<T>& b, int tiles)
{
    const int inner = b.GetRows();
    std::vector<T> packed(std::size_t(tiles) * std::size_t(inner) * kTileCols, T(0));
    for (int t = 0; t < tiles; ++t)
        for (int k = 0; k < inner; ++k)
            for (int c = 0; c < kTileCols && t * kTileCols + c < b.GetCols(); ++c)
                packed[(std::size_t(t) * std::size_t(inner) + std::size_t(k)) * kTileCols + std::size_t(c)] =
                    b.GetAt(k, t * kTileCols + c);
    return packed;
}

/// The tile of `rows` rows from row i and kTileCols columns from column tile t of a · b.
template <class T, int rows>
void Tile(const WdMatrixT<T>& a, const T* packed, WdMatrixT<T>& result, int i, int t)
{
    T sum[rows][kTileCols] = {};
    const int inner = a.GetCols();
    const T* row = packed + std::size_t(t) * std::size_t(inner) * kTileCols;
    for (int k = 0; k < inner; ++k, row += kTileCols) {
        T factor[rows];
        bool anyZero = false;
        for (int r = 0; r < rows; ++r) {
            factor[r] = a.GetAt(i + r, k);
            anyZero = anyZero || factor[r] == 0;
        }
        if (anyZero) {
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < kTileCols && factor[r] != 0; ++c)
                    sum[r][c] += factor[r] * row[c];
            continue;
        }
#pragma GCC unroll 4
        for (int r = 0; r < rows; ++r)
#pragma GCC unroll 8
            for (int c = 0; c < kTileCols; ++c)
                sum[r][c] += factor[r] * row[c];
    }
    const int width = std::min(kTileCols, result.GetCols() - t * kTileCols);
    for (int r = 0; r < rows; ++r)
        std::copy_n(sum[r], width, result.Row(i + r) + t * kTileCols);
}

} // namespace tiled_product

/// a · b with the bits of WdMatrixT::Multiply; shapes that do not fit go to it.
template <class T> WdMatrixT<T> MultiplyTiled(const WdMatrixT<T>& a, const WdMatrixT<T>& b)
{
    using namespace tiled_product;
    if (a.GetCols() != b.GetRows())
        return a * b;
    const int tiles = (b.GetCols() + kTileCols - 1) / kTileCols;
    const std::vector<T> packed = PackColumns(b, tiles);
    WdMatrixT<T> result(a.GetRows(), b.GetCols());
    for (int t = 0; t < tiles; ++t) {
        int i = 0;
        for (; i + kTileRows <= a.GetRows(); i += kTileRows)
            Tile<T, kTileRows>(a, packed.data(), result, i, t);
        for (; i < a.GetRows(); ++i)
            Tile<T, 1>(a, packed.data(), result, i, t);
    }
    return result;
}
