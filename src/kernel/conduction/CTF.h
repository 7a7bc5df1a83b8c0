#pragma once
// Conduction transfer functions of a wall for the hourly time step, by the state-space method. Row j
// multiplies the face temperatures of j hours ago and, from j = 1, the face fluxes of j hours ago:
//   q_inside(t)  = Σ Z_j Tsi(t-j) + Σ Y_j Tso(t-j) - Σ φ_j q_inside(t-j)
//   q_outside(t) = Σ X_j Tso(t-j) + Σ Y_j Tsi(t-j) - Σ φ_j q_outside(t-j)
// with the fluxes entering the wall, W/m².

#include "conduction/ResultCode.h"
#include "math/Matrix.h"

#include <filesystem>
#include <vector>

class WdWall;
class WdTextFile;

struct CTF
{
    double m_Uoutside = 0; ///< X
    double m_Ucross = 0;   ///< Y, with its own sign
    double m_Uinside = 0;  ///< Z
    double m_phi = 0;      ///< φ, 0 in row 0
};

using CTFRows = std::vector<CTF>;

/// The row of a wall without heat capacity, W/(m²K).
constexpr CTF SteadyRow(double uValue)
{
    return {uValue, -uValue, uValue, 0};
}

/// Computes the wall's rows and appends them to its set: Success, NoLayers, or NoTransferFunctions
/// when no acceptable rows result.
ResultCode CalcWallCTF(WdWall& wall);

/// Discretises the layers and fills the state-space model without surface films: A (N x N,
/// tridiagonal, 1/h), B (N x 2), C (2 x N), D (2 x 2). Inputs are the inside and outside face
/// temperatures, outputs the fluxes entering at those faces. The matrices stay as they were when the
/// stack has no layers or no nodes. With a file, the layer table and the matrices go there.
template <class T>
void SetUpStateSpaceMatrices(WdWall& wall, WdMatrixT<T>& a, WdMatrixT<T>& b, WdMatrixT<T>& c, WdMatrixT<T>& d,
                             double targetSpacing, WdTextFile* file = nullptr);

/// Empties the rows, then fills them from the model for inputs that change at a constant rate within
/// each step of delta hours. False when A is unusable, the exponential or the inverse fails, or the
/// coefficient matrices are not symmetric.
template <class T>
bool calcTransferCoefficients(const WdMatrixT<T>& a, const WdMatrixT<T>& b, const WdMatrixT<T>& c,
                              const WdMatrixT<T>& d, CTFRows& rows, double delta, WdTextFile* file = nullptr);

/// |Σ X_j| / (1 + Σ φ_j), W/(m²K); 0 for no rows.
double GetCTFUValue(const CTFRows& rows);

/// Writes one line per layer of the wall: thickness, conductivity, capacity, density, spacing, nodes.
void WriteLayerTable(WdTextFile& file, const WdWall& wall);

/// Cuts the rows before the first one whose four coefficients all lie below the tolerance in
/// magnitude; true when rows remain.
bool TrimCTFRows(CTFRows& rows, double tolerance);

/// Computes a two-layer wall of known U-value and writes "CTFUnitTest.txt" into the folder; true when
/// the transfer functions give the layers' U-value.
bool RunCTFUnitTest(const std::filesystem::path& folder);
