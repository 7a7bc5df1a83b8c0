#pragma once
// A dense matrix for the kernel's linear algebra: the state-space model of a wall, its transfer
// functions, the radiant exchange of a room. Errors of shape do not throw: they clear the valid flag of
// the result, and the solvers return false. Elements count from 0, row first.
//
// The scalar is double everywhere, except where a wall's transfer functions are computed again in
// long double because rounding spoiled them in double.

#include <string>
#include <vector>

template <class T> class WdMatrixT
{
public:
    /// A 1x1 zero matrix.
    WdMatrixT() : WdMatrixT(1, 1) {}
    /// A zero matrix of at least 1x1.
    WdMatrixT(int rows, int cols);
    virtual ~WdMatrixT() = default;
    WdMatrixT(const WdMatrixT&) = default;
    WdMatrixT& operator=(const WdMatrixT&) = default;
    WdMatrixT(WdMatrixT&&) noexcept = default;
    WdMatrixT& operator=(WdMatrixT&&) noexcept = default;

    static WdMatrixT Identity(int n);

    bool IsValid() const { return m_valid; }
    bool IsSquare() const { return m_rows == m_cols; }
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }
    int GetLastRow() const { return m_rows - 1; }
    int GetLastCol() const { return m_cols - 1; }
    void Invalidate() { m_valid = false; }

    /// No bounds test: callers stay inside the shape.
    T GetAt(int r, int c) const { return m_data[std::size_t(r) * std::size_t(m_cols) + std::size_t(c)]; }
    void SetAt(int r, int c, T value) { At(r, c) = value; }
    T& At(int r, int c) { return m_data[std::size_t(r) * std::size_t(m_cols) + std::size_t(c)]; }
    T* Row(int r) { return &At(r, 0); }
    const T* Row(int r) const { return &m_data[std::size_t(r) * std::size_t(m_cols)]; }

    void Fill(T value);
    void SetDiagonal(T value);
    /// Frees the elements: 0x0 and invalid.
    void Clear();

    /// Tolerances are inclusive: a difference equal to the tolerance passes.
    bool IsSymmetric(T tol) const;
    bool IsSymmetricInMagnitude(T tol) const;
    bool IsEqual(const WdMatrixT& other, T tol) const;

    static WdMatrixT Add(const WdMatrixT& a, const WdMatrixT& b);
    static WdMatrixT Subtract(const WdMatrixT& a, const WdMatrixT& b);
    /// a.cols must equal b.rows; a 1x1 operand of another shape acts as a scalar.
    static WdMatrixT Multiply(const WdMatrixT& a, const WdMatrixT& b);
    static WdMatrixT Scale(const WdMatrixT& a, T factor);
    void AddInPlace(const WdMatrixT& other);
    /// this := this x other, for square matrices of equal size.
    void MultiplyInPlace(const WdMatrixT& other);

    T Trace() const;
    enum NormKind
    {
        Frobenius = 0,
        LargestElement = 1,
        LargestRowSum = 2,
    };
    T Norm(int kind) const;

    /// Gaussian elimination of A x = b with optional partial pivoting and row scaling.
    static bool Solve(WdMatrixT a, WdMatrixT b, WdMatrixT& x, bool pivoting, bool scaling, T tol);
    static bool Inverse(WdMatrixT a, WdMatrixT& inverse, bool pivoting, T tol);

    /// Every element as "%W.Df\t", a line end after each row and one more at the end.
    std::string ToString(int decimals) const;
    std::string TraceText(const std::string& name, int decimals) const;

private:
    static WdMatrixT Elementwise(const WdMatrixT& a, const WdMatrixT& b, T sign);

    int m_rows;
    int m_cols;
    std::vector<T> m_data;
    bool m_valid = true;
};

using WdMatrix = WdMatrixT<double>;

template <class T> WdMatrixT<T> operator*(const WdMatrixT<T>& a, const WdMatrixT<T>& b)
{
    return WdMatrixT<T>::Multiply(a, b);
}
template <class T> WdMatrixT<T> operator+(const WdMatrixT<T>& a, const WdMatrixT<T>& b)
{
    return WdMatrixT<T>::Add(a, b);
}
template <class T> WdMatrixT<T> operator-(const WdMatrixT<T>& a, const WdMatrixT<T>& b)
{
    return WdMatrixT<T>::Subtract(a, b);
}
template <class T> WdMatrixT<T> operator*(const WdMatrixT<T>& a, T factor)
{
    return WdMatrixT<T>::Scale(a, factor);
}
template <class T> WdMatrixT<T> operator*(T factor, const WdMatrixT<T>& a)
{
    return WdMatrixT<T>::Scale(a, factor);
}
template <class T> WdMatrixT<T> operator/(const WdMatrixT<T>& a, T divisor)
{
    return WdMatrixT<T>::Scale(a, T(1) / divisor);
}

/// Inverse of a tridiagonal matrix by forward elimination below the diagonal.
template <class T> bool inverseMatrixTridiagonal(WdMatrixT<T> a, WdMatrixT<T>& inverse, T tol);

/// exp(A) by scaling and squaring of a truncated Taylor series; false for an invalid or non-square A.
template <class T> bool calcExponentialMatrix(const WdMatrixT<T>& a, WdMatrixT<T>& out, T tol);

extern template class WdMatrixT<double>;
extern template class WdMatrixT<long double>;
