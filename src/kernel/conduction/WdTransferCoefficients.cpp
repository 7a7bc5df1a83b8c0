// Conduction transfer functions by the state-space method: the layers are discretised into nodes, the
// model dx/dt = A x + B u, y = C x + D u is solved exactly for inputs that change at a constant rate
// within each time step, and the characteristic polynomial of exp(A δ) (Leverrier-Faddeev) turns the
// solution into rows of coefficients.

#include "conduction/CTF.h"

#include "Checks.h"
#include "conduction/TiledProduct.h"
#include "conduction/WdTextFile.h"
#include "conduction/WdWall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kTargetSpacing = 0.01; ///< m between nodes
constexpr double kTimeStep = 1.0;       ///< h
constexpr int kMostNodes = 300;         ///< beyond this a stack is refused unbuilt
constexpr int kMostNodesForRetry = 100; ///< up to this, a failed symmetry is retried in long double
constexpr double kExponentialTolerance = 1e-8;
constexpr double kPivotTolerance = 1e-16;
constexpr double kInverseTolerance = 1e-8; ///< of each element of A⁻¹·A against the identity
constexpr double kSymmetryTolerance = 1e-8;
constexpr double kTrimTolerance = 1e-14;
constexpr double kUValueTolerance = 1e-5; ///< W/(m²K) between the rows and the layers

enum class Outcome
{
    Rows,
    Failed,
    Asymmetric,
};

template <class T> T Resistance(const WdWall& wall, T x1, T x2)
{
    return layer_stack::SumOverRange<T, false>(wall, x1, x2);
}

template <class T> T Capacity(const WdWall& wall, T x1, T x2)
{
    return layer_stack::SumOverRange<T, true>(wall, x1, x2);
}

/// Fills one row of A for node k at depth x, coupled to its left neighbour over `reach` and to its
/// right one over the layer's spacing, with the capacity of the half spacings around it.
template <class T>
void FillNodeRow(const WdWall& wall, WdMatrixT<T>& a, int k, int count, T x, T reach, T spacing)
{
    const T left = Resistance(wall, x - reach, x);
    const T right = Resistance(wall, x, x + spacing);
    const T capacity = Capacity(wall, x - reach / 2, x + spacing / 2);
    const T aLeft = 1 / (left * capacity);
    const T aRight = 1 / (right * capacity);
    if (k > 0)
        a.At(k, k - 1) = aLeft;
    a.At(k, k) = -(aLeft + aRight);
    if (k < count - 1)
        a.At(k, k + 1) = aRight;
}

/// True when inverse · a is the identity within the tolerance in every element and the inverse is
/// finite. As a is tridiagonal, an element sums three products at most, in the order of a full product.
template <class T> bool IsInverseOfTridiagonal(const WdMatrixT<T>& inverse, const WdMatrixT<T>& a, T tol)
{
    const int n = a.GetRows();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            T sum = 0;
            for (int k = std::max(0, j - 1); k <= std::min(n - 1, j + 1); ++k)
                sum += inverse.GetAt(i, k) * a.GetAt(k, j);
            if (!std::isfinite(inverse.GetAt(i, j)) || !(std::abs(sum - T(i == j)) <= tol))
                return false;
        }
    return true;
}

/// The coefficient matrix S_k of row k as C (R_{k-1} (Int1 - Int2) + R_k Int2) + e_k D, given the
/// products of the residual matrices with the integrals.
template <class T>
WdMatrixT<T> CoefficientMatrix(const WdMatrixT<T>& c, const WdMatrixT<T>& d, const WdMatrixT<T>& previous,
                               const WdMatrixT<T>& current, T e)
{
    return c * (previous + current) + d * e;
}

/// True when the coupling of the two faces is the same both ways, as it is for any layer stack.
template <class T> bool IsSymmetric(const WdMatrixT<T>& s)
{
    return std::abs(s.GetAt(0, 1) - s.GetAt(1, 0)) <= T(kSymmetryTolerance);
}

template <class T>
Outcome TransferCoefficients(const WdMatrixT<T>& a, const WdMatrixT<T>& b, const WdMatrixT<T>& c,
                             const WdMatrixT<T>& d, CTFRows& rows, T delta, WdTextFile* file)
{
    rows.clear();
    const int n = a.GetCols();
    if (!a.IsValid() || n < 1)
        return Outcome::Failed;
    const WdMatrixT<T> identity = WdMatrixT<T>::Identity(n);
    WdMatrixT<T> phi;
    WdMatrixT<T> inverse;
    if (!calcExponentialMatrix(a * delta, phi, T(kExponentialTolerance)) ||
        !inverseMatrixTridiagonal(a, inverse, T(kPivotTolerance)))
        return Outcome::Failed;
    // Layers of extreme contrast (a film of a micrometre beside a heavy layer) leave A so badly scaled
    // that rounding spoils its inverse: rows built on it would be wrong, so the stack gets none.
    if (!IsInverseOfTridiagonal(inverse, a, T(kInverseTolerance)))
        return Outcome::Failed;

    const WdMatrixT<T> int1 = inverse * (phi - identity) * b;
    const WdMatrixT<T> int2 = inverse * (int1 / delta - b);
    const WdMatrixT<T> difference = int1 - int2;
    if (file) {
        file->WriteText("Phi = exp(A delta):", true);
        file->WriteMatrix(phi, 8);
    }

    // Leverrier-Faddeev: R_0 = I; M = Φ R_{k-1}, e_k = -trace(M)/k, R_k = M + e_k I. A row that is not
    // symmetric ends the computation at once: the stack is refused whatever the later rows hold, and
    // a thick one would take O(n) more products of n × n matrices to find that out.
    WdMatrixT<T> residual = identity;
    WdMatrixT<T> previousPart = residual * difference; // R_{k-1} (Int1 - Int2)
    std::vector<WdMatrixT<T>> s{c * int2 + d};
    std::vector<T> e{0};
    for (int k = 1; k <= n && IsSymmetric(s.back()); ++k) {
        const WdMatrixT<T> m = MultiplyTiled(phi, residual);
        const T ek = -m.Trace() / T(k);
        e.push_back(ek);
        if (k == n) {
            s.push_back(c * previousPart + d * ek);
            break;
        }
        residual = m;
        for (int i = 0; i < n; ++i)
            residual.At(i, i) += ek;
        s.push_back(CoefficientMatrix(c, d, previousPart, residual * int2, ek));
        previousPart = residual * difference;
    }
    if (!IsSymmetric(s.back()))
        return Outcome::Asymmetric;

    for (std::size_t j = 0; j < s.size(); ++j) {
        const WdMatrixT<T>& sj = s[j];
        rows.push_back({double(sj.GetAt(1, 1)), double((sj.GetAt(0, 1) + sj.GetAt(1, 0)) / 2),
                        double(sj.GetAt(0, 0)), double(e[j])});
    }
    return rows.empty() ? Outcome::Failed : Outcome::Rows;
}

/// The whole computation in the arithmetic T: the model, then its rows.
template <class T> Outcome ComputeRows(WdWall& wall, CTFRows& rows)
{
    WdMatrixT<T> a, b, c, d;
    SetUpStateSpaceMatrices(wall, a, b, c, d, kTargetSpacing);
    return TransferCoefficients(a, b, c, d, rows, T(kTimeStep), nullptr);
}

} // namespace

void WriteLayerTable(WdTextFile& file, const WdWall& wall)
{
    char line[256];
    for (int i = 0; i < wall.GetLayerCount(); ++i) {
        const WdSlab& layer = wall.GetLayer(std::size_t(i));
        std::snprintf(
            line, sizeof line,
            "Slabnumber %d | Thickness %.3f | Conductivity %.3f | Capacity %.3f | Density %.3f | dx %.6f | "
            "cntNodes %d",
            i + 1, layer.thickness, layer.conductivity, layer.specificHeat, layer.density, layer.dx,
            layer.nodeCount);
        file.WriteText(line, true);
    }
}

template <class T>
void SetUpStateSpaceMatrices(WdWall& wall, WdMatrixT<T>& a, WdMatrixT<T>& b, WdMatrixT<T>& c, WdMatrixT<T>& d,
                             double targetSpacing, WdTextFile* file)
{
    const int layerCount = wall.GetLayerCount();
    const int count = wall.DiscretiseLayers(std::max(targetSpacing, 1e-6));
    if (layerCount == 0 || count == 0)
        return;
    a = WdMatrixT<T>(count, count);
    b = WdMatrixT<T>(count, 2);
    c = WdMatrixT<T>(2, count);
    d = WdMatrixT<T>(2, 2);

    int k = 0;
    T x = 0;
    T previousSpacing = 0;
    for (int s = 0; s < layerCount; ++s) {
        const WdSlab& layer = wall.GetLayer(std::size_t(s));
        const T spacing = T(layer.dx);
        for (int node = 0; node < layer.nodeCount; ++node, ++k) {
            T reach = spacing;
            if (s == 0 && node == 0) {
                x = spacing / 2;
            } else if (node == 0) {
                ReportUnintendedRoutine(double(T(layer.depthOffset) - (x + previousSpacing)) < 1e-6);
                x = T(layer.depthOffset);
                reach = previousSpacing;
            } else {
                x += spacing;
            }
            FillNodeRow(wall, a, k, count, x, reach, spacing);
        }
        previousSpacing = spacing;
    }

    const T first = T(wall.GetLayer(0).dx);
    const T last = T(wall.GetLayer(std::size_t(layerCount - 1)).dx);
    const T total = T(wall.GetTotalThickness());
    const T r0 = Resistance(wall, T(0), first / 2);
    const T c0 = Capacity(wall, T(0), first);
    const T rN = Resistance(wall, total - last / 2, total);
    const T cN = Capacity(wall, total - last, total);
    b.At(0, 0) = 1 / (c0 * r0);
    b.At(count - 1, 1) = 1 / (cN * rN);
    c.At(0, 0) = -1 / r0;
    c.At(1, count - 1) = -1 / rN;
    d.At(0, 0) = 1 / r0;
    d.At(1, 1) = 1 / rN;

    if (file) {
        WriteLayerTable(*file, wall);
        for (const auto& [name, matrix] : {std::pair{"A:", &a}, {"B:", &b}, {"C:", &c}, {"D:", &d}}) {
            file->WriteText(name, true);
            file->WriteMatrix(*matrix, 6);
        }
    }
}

template <class T>
bool calcTransferCoefficients(const WdMatrixT<T>& a, const WdMatrixT<T>& b, const WdMatrixT<T>& c,
                              const WdMatrixT<T>& d, CTFRows& rows, double delta, WdTextFile* file)
{
    return TransferCoefficients(a, b, c, d, rows, T(delta), file) == Outcome::Rows;
}

double GetCTFUValue(const CTFRows& rows)
{
    double sumX = 0;
    double sumPhi = 0;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        sumX += rows[j].m_Uoutside;
        if (j > 0)
            sumPhi += rows[j].m_phi;
    }
    return rows.empty() ? 0.0 : std::abs(sumX) / (1 + sumPhi);
}

bool TrimCTFRows(CTFRows& rows, double tolerance)
{
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const CTF& row = rows[j];
        if (std::abs(row.m_Uoutside) < tolerance && std::abs(row.m_Ucross) < tolerance &&
            std::abs(row.m_Uinside) < tolerance && std::abs(row.m_phi) < tolerance) {
            rows.resize(j);
            break;
        }
    }
    return !rows.empty();
}

ResultCode CalcWallCTF(WdWall& wall)
{
    if (wall.GetLayerCount() == 0)
        return ResultCode::NoLayers;
    const double uValue = wall.GetUValue(0, 0);
    if (wall.CheckCapacities() != ResultCode::Success) {
        wall.ctf.push_back(SteadyRow(uValue));
        return ResultCode::Success;
    }
    // A thickness typed in the wrong unit would take hours to compute and mean nothing.
    const int nodes = wall.DiscretiseLayers(kTargetSpacing);
    if (nodes > kMostNodes)
        return ResultCode::NoTransferFunctions;

    CTFRows rows;
    Outcome outcome = ComputeRows<double>(wall, rows);
    // Thin metal layers (a vapour barrier) spoil the symmetry by rounding alone.
    if (outcome == Outcome::Asymmetric && nodes <= kMostNodesForRetry)
        outcome = ComputeRows<long double>(wall, rows);
    if (outcome != Outcome::Rows)
        return ResultCode::NoTransferFunctions;

    const double uByRows = GetCTFUValue(rows);
    if (!TrimCTFRows(rows, kTrimTolerance) || uByRows < std::numeric_limits<double>::epsilon() ||
        !(std::abs(uByRows - uValue) <= kUValueTolerance))
        return ResultCode::NoTransferFunctions;
    wall.ctf.insert(wall.ctf.end(), rows.begin(), rows.end());
    return ResultCode::Success;
}

template void SetUpStateSpaceMatrices(WdWall&, WdMatrixT<double>&, WdMatrixT<double>&, WdMatrixT<double>&,
                                      WdMatrixT<double>&, double, WdTextFile*);
template void SetUpStateSpaceMatrices(WdWall&, WdMatrixT<long double>&, WdMatrixT<long double>&,
                                      WdMatrixT<long double>&, WdMatrixT<long double>&, double, WdTextFile*);
template bool calcTransferCoefficients(const WdMatrixT<double>&, const WdMatrixT<double>&,
                                       const WdMatrixT<double>&, const WdMatrixT<double>&, CTFRows&, double,
                                       WdTextFile*);
template bool calcTransferCoefficients(const WdMatrixT<long double>&, const WdMatrixT<long double>&,
                                       const WdMatrixT<long double>&, const WdMatrixT<long double>&, CTFRows&,
                                       double, WdTextFile*);
