#pragma once
// The pickers of a catalogue: each runs the selection dialog on the loaded catalogue and, after OK,
// copies the chosen set's values into the caller's fields (CatalogueSetValues.h). After Cancel the
// fields are as they were. The catalogue stays data; only its pickers know windows.

#include "catalogues/CatalogueSetValues.h"

#include <string_view>

class QWidget;
class SHGCData;
struct DATA_CONTAINER;

/// The help ids of the pickers' dialogs.
namespace CatalogueHelp {
inline constexpr int kInternalLoad = 30325;
inline constexpr int kWindowShgc = 30326;
inline constexpr int kGroundReflectance = 30327;
inline constexpr int kConvectiveFraction = 30328;
inline constexpr int kInteriorAttenuation = 30329;
} // namespace CatalogueHelp

/// A load of people, lighting or machines; the set named as the load is preselected.
bool PickInternalLoad(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                      InternalLoadValues& values);

/// A glazing's optics in place of the old ones; the set of the glazing's name is preselected.
bool PickWindowSHGC(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                    SHGCData& optics);

/// The ground's solar reflectance, 0..1 ("RHOG").
bool PickGroundReflectance(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                           float& reflectance);

/// a(konv), the convective share of a window's solar gain in % ("AKON").
bool PickConvectiveFraction(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                            int& percent);

/// The interior attenuation coefficient IAC in % ("IAC").
bool PickInteriorAttenuation(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                             int& percent);
