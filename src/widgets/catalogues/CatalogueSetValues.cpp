#include "catalogues/CatalogueSetValues.h"

#include "catalogues/ExtData.h"
#include "catalogues/LeadingNumbers.h"

#include "Checks.h"
#include "FormatText.h"
#include "solar/SHGCData.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kFullPercent = 100;

/// The SHGC at one angle of incidence (degrees) in a set of version 1.
struct AnglePoint
{
    std::string_view key;
    double angle;
};
constexpr AnglePoint kVersion1Points[] = {
    {"SHGC_0°", 0}, {"SHGC_40°", 40}, {"SHGC_50°", 50}, {"SHGC_60°", 60}, {"SHGC_70°", 70}, {"SHGC_80°", 80},
};
constexpr std::string_view kDiffuseShgcKey = "SHGC_Diff";

/// One optical quantity of a set of version 2: a curve of angle:value pairs and a diffuse value.
struct Quantity
{
    std::string_view curveKey;
    std::string_view diffuseKey;
    SHGCCurve SHGCData::*curve;
    int SHGCData::*diffuse;
    bool required; ///< without it the set is no glazing; the others keep their 100 % default
};
constexpr Quantity kVersion2Quantities[] = {
    {"SHGC_DIR", kDiffuseShgcKey, &SHGCData::shgcCurve, &SHGCData::shgcDiffuse, true},
    {"T_DIR", "T_Diff", &SHGCData::tCurve, &SHGCData::tDiffuse, false},
    {"RF_DIR", "RF_Diff", &SHGCData::rfCurve, &SHGCData::rfDiffuse, false},
    {"RB_DIR", "RB_Diff", &SHGCData::rbCurve, &SHGCData::rbDiffuse, false},
};
constexpr const char* kLayerDiffuseKey = "AF%d_DIFF";
constexpr const char* kLayerCurveKey = "AF%d_DIR";

/// The value of a key that the set must hold; null after a report when it lacks it.
const std::string* RequiredValue(const DATA_SET& set, std::string_view key,
                                 std::source_location where = std::source_location::current())
{
    const std::string* value = set.FindValue(key);
    ReportNullPointer(value, where);
    return value;
}

/// "0:86:40:84:..." as the points (angle in degrees, value in %) of a curve, which is emptied first.
void ReadCurve(std::string_view pairs, SHGCCurve& curve)
{
    curve.reset();
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= pairs.size();) {
        const std::size_t end = std::min(pairs.find(':', start), pairs.size());
        parts.push_back(pairs.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        curve.Add(LeadingNumber(parts[i]), LeadingNumber(parts[i + 1]));
}

void CopyVersion1(const DATA_SET& set, SHGCData& optics)
{
    optics.shgcCurve.reset();
    for (const AnglePoint& point : kVersion1Points)
        if (const std::string* value = RequiredValue(set, point.key))
            optics.shgcCurve.Add(point.angle, LeadingNumber(*value));
    CopyInteger(set, kDiffuseShgcKey, optics.shgcDiffuse);
}

void CopyQuantity(const DATA_SET& set, const Quantity& quantity, SHGCData& optics)
{
    const std::string* curve =
        quantity.required ? RequiredValue(set, quantity.curveKey) : set.FindValue(quantity.curveKey);
    if (curve)
        ReadCurve(*curve, optics.*quantity.curve);
    const std::string* diffuse =
        quantity.required ? RequiredValue(set, quantity.diffuseKey) : set.FindValue(quantity.diffuseKey);
    if (diffuse)
        optics.*quantity.diffuse = LeadingInteger(*diffuse);
}

/// Layers 1, 2, ... until the first without a diffuse absorptance; a layer without its curve is
/// a fault of the catalogue and is left out.
void CopyLayers(const DATA_SET& set, SHGCData& optics)
{
    for (int layer = 1;; ++layer) {
        const std::string* diffuse = set.FindValue(FormatText(kLayerDiffuseKey, {layer}));
        if (!diffuse)
            return;
        const std::string* curve = RequiredValue(set, FormatText(kLayerCurveKey, {layer}));
        if (!curve)
            continue;
        GlassLayer& glass = optics.layers.emplace_back();
        glass.diffuseAbsorptance = LeadingInteger(*diffuse);
        ReadCurve(*curve, glass.absorptance);
    }
}

void CopyVersion2(const DATA_SET& set, SHGCData& optics)
{
    for (const Quantity& quantity : kVersion2Quantities)
        CopyQuantity(set, quantity, optics);
    CopyLayers(set, optics);
}

} // namespace

void CopyInternalLoad(const DATA_SET& set, InternalLoadValues& values)
{
    values.name = set.name;
    values.convectiveShare = kFullPercent;
    values.usageFactor = kFullPercent;
    values.vapourRelease = 0.0f;
    if (const std::string* count = set.FindValue("CNT_ABS")) {
        values.count = static_cast<float>(LeadingNumber(*count));
        values.countPerArea = 0.0f;
    } else if (const std::string* perArea = set.FindValue("CNT_SPZ")) {
        values.countPerArea = static_cast<float>(LeadingNumber(*perArea));
        values.count = 0.0f;
    }
    if (const std::string* load = set.FindValue("HEAT_S")) {
        values.loadPerUnit = static_cast<float>(LeadingNumber(*load));
    } else if (const std::string* perArea = set.FindValue("HEAT_M")) {
        values.loadPerArea = static_cast<float>(LeadingNumber(*perArea));
        values.loadPerUnit = 0.0f;
    }
    if (const std::string* radiant = set.FindValue("FRAC_R"))
        values.convectiveShare = kFullPercent - LeadingInteger(*radiant);
    else if (const std::string* convective = set.FindValue("FRAC_C"))
        values.convectiveShare = LeadingInteger(*convective);
    if (const std::string* usage = set.FindValue("FRAC_U"))
        values.usageFactor = LeadingInteger(*usage);
    if (const std::string* vapour = set.FindValue("VAP"))
        values.vapourRelease = static_cast<float>(LeadingNumber(*vapour));
}

void CopyWindowShgc(const DATA_SET& set, SHGCData& optics)
{
    // Nothing of the glazing before may survive: its layers and the points of its curves would
    // otherwise stand beside the new ones.
    optics.Reset();
    optics.layers.clear();
    ReportUnintendedRoutine(!set.name.empty());
    optics.name = set.name;
    if (set.version == 1)
        return CopyVersion1(set, optics);
    ReportUnintendedRoutine(set.version == 2);
    CopyVersion2(set, optics);
}

void CopyNumber(const DATA_SET& set, std::string_view key, float& field)
{
    if (const std::string* value = RequiredValue(set, key))
        field = static_cast<float>(LeadingNumber(*value));
}

void CopyInteger(const DATA_SET& set, std::string_view key, int& field)
{
    if (const std::string* value = RequiredValue(set, key))
        field = LeadingInteger(*value);
}
