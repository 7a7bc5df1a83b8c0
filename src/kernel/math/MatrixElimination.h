#pragma once
// Gaussian elimination on row-major buffers, shared by the dense matrix and by the hot loop's 2x2
// surface balance, which must not allocate.

#include <cmath>
#include <utility>

namespace matrix_detail {

/// Pivot step at column k: without pivoting |a(k,k)| must reach tol; with pivoting the first row of the
/// largest magnitude below k is swapped up (in a and in the companion b) when it reaches tol.
template <class T> bool PivotStep(T* a, int n, T* b, int bCols, int k, bool pivoting, T tol)
{
    if (!pivoting)
        return std::abs(a[k * n + k]) >= tol;
    int best = k;
    T largest = 0;
    for (int r = k; r < n; ++r)
        if (std::abs(a[r * n + k]) > largest) {
            largest = std::abs(a[r * n + k]);
            best = r;
        }
    if (!(largest >= tol))
        return false;
    if (best != k) {
        for (int j = 0; j < n; ++j)
            std::swap(a[best * n + j], a[k * n + j]);
        for (int j = 0; j < bCols; ++j)
            std::swap(b[best * bCols + j], b[k * bCols + j]);
    }
    return true;
}

/// Back substitution of column c of b into column c of x, for an upper-triangular a.
template <class T> bool BackSubstitute(const T* a, int n, const T* b, T* x, int bCols, int c, T tol)
{
    for (int i = n - 1; i >= 0; --i) {
        T sum = 0;
        for (int j = i + 1; j < n; ++j)
            sum += a[i * n + j] * x[j * bCols + c];
        if (std::abs(a[i * n + i]) < tol)
            return false;
        x[i * bCols + c] = (b[i * bCols + c] - sum) / a[i * n + i];
    }
    return true;
}

/// Eliminates below the diagonal of a (n x n), carrying b (n x bCols) along, and back-substitutes
/// every column of b into x (n x bCols, zero on entry). Stops at the first failure.
template <class T> bool EliminateAndSolve(T* a, int n, T* b, int bCols, T* x, bool pivoting, T tol)
{
    for (int k = 0; k + 1 < n; ++k) {
        if (!PivotStep(a, n, b, bCols, k, pivoting, tol) || std::abs(a[k * n + k]) < tol)
            return false;
        for (int i = k + 1; i < n; ++i) {
            const T f = a[i * n + k] / a[k * n + k];
            for (int j = k; j < n; ++j)
                a[i * n + j] -= f * a[k * n + j];
            for (int j = 0; j < bCols; ++j)
                b[i * bCols + j] -= f * b[k * bCols + j];
        }
    }
    for (int c = 0; c < bCols; ++c)
        if (!BackSubstitute(a, n, b, x, bCols, c, tol))
            return false;
    return true;
}

} // namespace matrix_detail

/// Solves the 2x2 system a x = b with partial pivoting, without scaling, on the stack. x is zeroed
/// first and keeps what the back substitution reached when it fails.
inline bool Solve2x2(double a[4], double b[2], double x[2], double tol)
{
    x[0] = x[1] = 0.0;
    return matrix_detail::EliminateAndSolve(a, 2, b, 1, x, true, tol);
}

/// A 2x2 system whose matrix stays while its right-hand side changes: the pivot step and the
/// elimination are done once, and each solve repeats exactly the operations of Solve2x2 on the
/// right-hand side, so that both give the same digits.
class Eliminated2x2
{
public:
    void Prepare(const double a[4], double tol)
    {
        double m[4] = {a[0], a[1], a[2], a[3]};
        m_swapped = std::abs(m[2]) > std::abs(m[0]);
        if (m_swapped) {
            std::swap(m[0], m[2]);
            std::swap(m[1], m[3]);
        }
        m_usable = std::abs(m[0]) >= tol;
        m_factor = m[2] / m[0];
        m_a00 = m[0];
        m_a01 = m[1];
        m_a11 = m[3] - m_factor * m[1];
    }

    bool Solve(double b0, double b1, double x[2], double tol) const
    {
        x[0] = x[1] = 0.0;
        if (!m_usable)
            return false;
        if (m_swapped)
            std::swap(b0, b1);
        b1 -= m_factor * b0;
        if (std::abs(m_a11) < tol)
            return false;
        x[1] = b1 / m_a11;
        if (std::abs(m_a00) < tol)
            return false;
        x[0] = (b0 - m_a01 * x[1]) / m_a00;
        return true;
    }

private:
    bool m_usable = false;
    bool m_swapped = false;
    double m_factor = 0;
    double m_a00 = 0;
    double m_a01 = 0;
    double m_a11 = 0;
};
