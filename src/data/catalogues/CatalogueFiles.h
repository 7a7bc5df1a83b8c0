#pragma once
// The catalogue files that the module opens, each read from the support folder and then from the
// user-standards folder.

#include <string_view>

inline constexpr std::string_view kWindowCatalogue = "Fenster.cld";          ///< windows and glazings
inline constexpr std::string_view kInteriorShadingCatalogue = "IAC2005.cld"; ///< interior shading
inline constexpr std::string_view kGroundReflectanceCatalogue = "Bodenreflexion.cld"; ///< ground
inline constexpr std::string_view kGlazingOpticsCatalogue = "SHGC.cld"; ///< angle-dependent optics
inline constexpr std::string_view kPeopleCatalogue = "Personen.cld";
inline constexpr std::string_view kLightingCatalogue = "Beleuchtung.cld";
inline constexpr std::string_view kEquipmentCatalogue = "Geraete.cld";

inline constexpr std::string_view kCatalogueFiles[] = {
    kWindowCatalogue, kInteriorShadingCatalogue, kGroundReflectanceCatalogue, kGlazingOpticsCatalogue,
    kPeopleCatalogue, kLightingCatalogue,        kEquipmentCatalogue,
};
