/*
 * Dense row-major matrix arithmetic in double and long double, with linear solving, inversion,
 * text output and the matrix exponential. Sizes that do not fit throw nothing: sums and products
 * clear m_valid, while Solve, Inverse and the two free functions return false. Elimination works
 * on copies of the caller's matrices and relies on matrix_detail for substitution. In the wall
 * calculation the exponential and the tridiagonal inverse come first, and products and the trace
 * then turn them into coefficients.
 */
#include "math/Matrix.h"

#include "math/MatrixElimination.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Sizes below 1 are raised to 1, so a request for 0 × 5 gives 1 × 5. The elements start at zero,
// which Identity and Multiply depend on: one sets only the diagonal, the other adds into the
// result.
template <class T>
WdMatrixT<T>::WdMatrixT(int rows, int cols)
    : m_rows(std::max(rows, 1)), m_cols(std::max(cols, 1)), m_data(std::size_t(m_rows) * std::size_t(m_cols))
{}

template <class T> WdMatrixT<T> WdMatrixT<T>::Identity(int n)
{
    WdMatrixT identity(n, n);
    identity.SetDiagonal(1);
    return identity;
}

template <class T> void WdMatrixT<T>::Fill(T value)
{
    std::fill(m_data.begin(), m_data.end(), value);
}

template <class T> void WdMatrixT<T>::SetDiagonal(T value)
{
    for (int i = 0; i < std::min(m_rows, m_cols); ++i)
        At(i, i) = value;
}

template <class T> void WdMatrixT<T>::Clear()
{
    m_data.clear();
    m_rows = m_cols = 0;
    m_valid = false;
}

template <class T> bool WdMatrixT<T>::IsSymmetric(T tol) const
{
    if (!IsSquare())
        return false;
    // The comparison is written as a negated <= so that a NaN difference counts as asymmetric; a
    // plain > would let it pass. IsSymmetricInMagnitude and IsEqual do the same.
    for (int i = 0; i < m_rows; ++i)
        for (int j = i + 1; j < m_cols; ++j)
            if (!(std::abs(GetAt(i, j) - GetAt(j, i)) <= tol))
                return false;
    return true;
}

template <class T> bool WdMatrixT<T>::IsSymmetricInMagnitude(T tol) const
{
    if (!IsSquare())
        return false;
    // Opposite signs are accepted here: 3 facing -3 passes, while IsSymmetric would see a
    // difference of 6.
    for (int i = 0; i < m_rows; ++i)
        for (int j = i + 1; j < m_cols; ++j)
            if (!(std::abs(std::abs(GetAt(i, j)) - std::abs(GetAt(j, i))) <= tol))
                return false;
    return true;
}

template <class T> bool WdMatrixT<T>::IsEqual(const WdMatrixT& other, T tol) const
{
    if (m_rows != other.m_rows || m_cols != other.m_cols)
        return false;
    for (std::size_t i = 0; i < m_data.size(); ++i)
        if (!(std::abs(m_data[i] - other.m_data[i]) <= tol))
            return false;
    return true;
}

// One loop serves both Add and Subtract through the sign. On a size mismatch the result has the
// size of a, holds zeros and is marked invalid.
template <class T> WdMatrixT<T> WdMatrixT<T>::Elementwise(const WdMatrixT& a, const WdMatrixT& b, T sign)
{
    WdMatrixT result(a.m_rows, a.m_cols);
    if (a.m_rows != b.m_rows || a.m_cols != b.m_cols) {
        result.m_valid = false;
        return result;
    }
    for (std::size_t i = 0; i < a.m_data.size(); ++i)
        result.m_data[i] = a.m_data[i] + sign * b.m_data[i];
    return result;
}

template <class T> WdMatrixT<T> WdMatrixT<T>::Add(const WdMatrixT& a, const WdMatrixT& b)
{
    return Elementwise(a, b, 1);
}

template <class T> WdMatrixT<T> WdMatrixT<T>::Subtract(const WdMatrixT& a, const WdMatrixT& b)
{
    return Elementwise(a, b, -1);
}

template <class T> WdMatrixT<T> WdMatrixT<T>::Multiply(const WdMatrixT& a, const WdMatrixT& b)
{
    // A 1 × 1 operand acts as a scalar, but only when the inner sizes differ. When they agree, as
    // for 1 × 1 times 1 × 4, the ordinary product gives the same values.
    if (a.m_cols != b.m_rows) {
        if (a.m_rows == 1 && a.m_cols == 1)
            return Scale(b, a.GetAt(0, 0));
        if (b.m_rows == 1 && b.m_cols == 1)
            return Scale(a, b.GetAt(0, 0));
        WdMatrixT invalid(a.m_rows, b.m_cols);
        invalid.m_valid = false;
        return invalid;
    }
    WdMatrixT result(a.m_rows, b.m_cols);
    for (int i = 0; i < a.m_rows; ++i) {
        T* out = result.Row(i);
        // The order i, k, j runs along whole rows of b and the result, which suits row-major
        // storage. Skipping zero factors saves work on banded matrices and also means that a zero
        // in a never meets an infinity in b to form NaN.
        for (int k = 0; k < a.m_cols; ++k) {
            const T factor = a.GetAt(i, k);
            if (factor == 0)
                continue;
            const T* row = b.Row(k);
            for (int j = 0; j < b.m_cols; ++j)
                out[j] += factor * row[j];
        }
    }
    return result;
}

template <class T> WdMatrixT<T> WdMatrixT<T>::Scale(const WdMatrixT& a, T factor)
{
    WdMatrixT result = a;
    for (T& element : result.m_data)
        element *= factor;
    return result;
}

template <class T> void WdMatrixT<T>::AddInPlace(const WdMatrixT& other)
{
    if (m_rows != other.m_rows || m_cols != other.m_cols) {
        m_valid = false;
        return;
    }
    for (std::size_t i = 0; i < m_data.size(); ++i)
        m_data[i] += other.m_data[i];
}

// Both matrices must be square and of one size, so the shape cannot change. On a mismatch the
// elements stay as they were and only the valid flag falls. Multiply builds a separate result, so
// other may be this same matrix.
template <class T> void WdMatrixT<T>::MultiplyInPlace(const WdMatrixT& other)
{
    if (!IsSquare() || !other.IsSquare() || m_rows != other.m_rows) {
        m_valid = false;
        return;
    }
    *this = Multiply(*this, other);
}

template <class T> T WdMatrixT<T>::Trace() const
{
    T sum = 0;
    for (int i = 0; i < std::min(m_rows, m_cols); ++i)
        sum += GetAt(i, i);
    return sum;
}

// For the rows (1, -2) and (3, 4), LargestRowSum gives 7, LargestElement 4 and Frobenius √30,
// about 5.48. The squares are summed in the loop and the root is taken once at the end.
template <class T> T WdMatrixT<T>::Norm(int kind) const
{
    T norm = 0;
    for (int i = 0; i < m_rows; ++i) {
        T rowSum = 0;
        for (int j = 0; j < m_cols; ++j) {
            const T magnitude = std::abs(GetAt(i, j));
            rowSum += magnitude;
            if (kind == Frobenius)
                norm += magnitude * magnitude;
            else if (kind == LargestElement)
                norm = std::max(norm, magnitude);
        }
        if (kind == LargestRowSum)
            norm = std::max(norm, rowSum);
    }
    return kind == Frobenius ? std::sqrt(norm) : norm;
}

template <class T>
bool WdMatrixT<T>::Solve(WdMatrixT a, WdMatrixT b, WdMatrixT& x, bool pivoting, bool scaling, T tol)
{
    const int n = a.m_rows;
    if (!a.IsSquare() || n < 1 || a.m_data.empty() || b.m_rows != n)
        return false;
    x = WdMatrixT(n, 1);
    // Dividing a row and its right-hand side by the same sum of magnitudes leaves the solution
    // unchanged, but brings the rows to a common scale before tol is applied to them.
    if (scaling)
        for (int i = 0; i < n; ++i) {
            T rowSum = 0;
            for (int j = 0; j < n; ++j)
                rowSum += std::abs(a.GetAt(i, j));
            for (int j = 0; j < n; ++j)
                a.At(i, j) /= rowSum;
            b.At(i, 0) /= rowSum;
        }
    // Only the first column of b is solved for. It is copied out because the elimination is told
    // there is one right-hand side per row, while b may be wider.
    WdMatrixT column(n, 1);
    for (int i = 0; i < n; ++i)
        column.At(i, 0) = b.GetAt(i, 0);
    return matrix_detail::EliminateAndSolve(a.m_data.data(), n, column.m_data.data(), 1, x.m_data.data(),
                                            pivoting, tol);
}

template <class T> bool WdMatrixT<T>::Inverse(WdMatrixT a, WdMatrixT& inverse, bool pivoting, T tol)
{
    const int n = a.m_rows;
    if (!a.IsSquare() || n < 1 || a.m_data.empty())
        return false;
    inverse = WdMatrixT(n, n);
    WdMatrixT identity = Identity(n);
    return matrix_detail::EliminateAndSolve(a.m_data.data(), n, identity.m_data.data(), n,
                                            inverse.m_data.data(), pivoting, tol);
}

template <class T> std::string WdMatrixT<T>::ToString(int decimals) const
{
    T largest = 0;
    bool negative = false;
    for (const T element : m_data) {
        if (std::isfinite(element))
            largest = std::max(largest, std::abs(element));
        negative = negative || element < 0;
    }
    // With a largest magnitude of 123.4 and two decimals, log10 gives 2.09, hence 3 digits and a
    // width of 3 + 2 + 1 = 6, one more if an element is negative. Non-finite elements are left out
    // of the maximum, since they would spoil the digit count.
    const int digits = largest > 1 ? int(std::log10(double(largest))) + 1 : 1;
    const int width = digits + (negative ? 1 : 0) + decimals + 1;
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df\t", width, decimals);
    std::string text;
    char number[512];
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            std::snprintf(number, sizeof number, format, double(GetAt(i, j)));
            text += number;
        }
        text += "\n";
    }
    return text + "\n";
}

template <class T> std::string WdMatrixT<T>::TraceText(const std::string& name, int decimals) const
{
    char header[256];
    if (name.empty())
        std::snprintf(header, sizeof header, "Tracing Matrix m(s %d,z %d)", m_cols, m_rows);
    else
        std::snprintf(header, sizeof header, "Tracing %.200s \n(m(s %d,z %d))", name.c_str(), m_cols, m_rows);
    return std::string(header) + "\n" + ToString(decimals);
}

// Forward elimination without row exchanges, which would break the tridiagonal shape; a pivot
// below tol therefore ends in failure. Each row has one element to eliminate, so this pass takes
// O(n²) steps. For rows (-2, 1) and (1, -2), f is -0.5, the second pivot becomes -1.5 and the
// second row of e becomes (0.5, 1).
template <class T> bool inverseMatrixTridiagonal(WdMatrixT<T> a, WdMatrixT<T>& inverse, T tol)
{
    const int n = a.GetRows();
    if (!a.IsSquare() || n < 1 || a.GetCols() < 1)
        return false;
    inverse = WdMatrixT<T>(n, n);
    WdMatrixT<T> e = WdMatrixT<T>::Identity(n);
    for (int i = 1; i < n; ++i) {
        const T pivot = a.GetAt(i - 1, i - 1);
        if (!(std::abs(pivot) >= tol))
            return false;
        const T f = a.GetAt(i, i - 1) / pivot;
        a.At(i, i - 1) = f;
        a.At(i, i) -= a.GetAt(i - 1, i) * f;
        for (int j = 0; j < n; ++j)
            e.At(i, j) -= f * e.GetAt(i - 1, j);
    }
    // The loop above tested the pivots up to row n - 2; the last one is first used here. Each call
    // solves one column of the inverse from the reduced a and the transformed identity.
    for (int c = 0; c < n; ++c)
        if (!matrix_detail::BackSubstitute(a.Row(0), n, e.Row(0), inverse.Row(0), n, c, tol))
            return false;
    return true;
}

namespace {

/// The smallest q >= 1 whose Taylor series of degree 2q meets the relative tolerance for a matrix of
/// norm nu: nu / tol < (2q + 1) 2^(2q - 3) ((2q)! / q!)^2.
template <class T> int TaylorHalfDegree(T nu, T tol)
{
    const T ratio = nu / tol;
    // For nu = 1 and tol = 1e-8 the ratio is 1e8. The bounds for q = 1 to 4 are 6, 1440, 806400
    // and about 8.1e8, so q = 4 and the series runs to degree 8.
    for (int q = 1; q < 40; ++q) {
        T bound = T(2 * q + 1) * std::ldexp(T(1), 2 * q - 3);
        for (int i = q + 1; i <= 2 * q; ++i)
            bound *= T(i) * T(i);
        if (ratio < bound)
            return q;
    }
    return 40;
}

} // namespace

template <class T> bool calcExponentialMatrix(const WdMatrixT<T>& a, WdMatrixT<T>& out, T tol)
{
    if (!a.IsValid() || !a.IsSquare())
        return false;
    const int n = a.GetRows();
    const T nu = a.Norm(WdMatrixT<T>::LargestRowSum);
    // Enough halvings to bring the norm to 1/2 or less: for nu = 5, ceil(2.32) + 1 = 4, and 5/16
    // is 0.31. A zero matrix gives minus infinity here, which the next line turns into no
    // halvings.
    const double halvings = std::ceil(std::log(double(nu)) / std::log(2.0)) + 1.0;
    const int s = halvings >= 0 ? int(halvings) : 0;
    const int q = TaylorHalfDegree(nu, tol);

    const WdMatrixT<T> scaled = a * std::ldexp(T(1), -s);
    out = WdMatrixT<T>::Identity(n);
    WdMatrixT<T> term = WdMatrixT<T>::Identity(n);
    for (int k = 1; k <= 2 * q; ++k) {
        // Each term comes from the one before, as X^k/k! = X^(k-1)/(k-1)! · X/k, so no factorial
        // or separate power is formed.
        term = (term * scaled) / T(k);
        out.AddInPlace(term);
    }
    // Undoes the scaling: exp(A) is exp(A/2^s) squared s times, so four squarings restore a matrix
    // divided by 16.
    for (int i = 0; i < s; ++i)
        out = out * out;
    return true;
}

// The template bodies are in this source file, so an element type not instantiated here compiles
// elsewhere but does not link.
template class WdMatrixT<double>;
template class WdMatrixT<long double>;
template bool inverseMatrixTridiagonal(WdMatrixT<double>, WdMatrixT<double>&, double);
template bool inverseMatrixTridiagonal(WdMatrixT<long double>, WdMatrixT<long double>&, long double);
template bool calcExponentialMatrix(const WdMatrixT<double>&, WdMatrixT<double>&, double);
template bool calcExponentialMatrix(const WdMatrixT<long double>&, WdMatrixT<long double>&, long double);
