// The stored forms of the climate records, and the texts that need the common library.

#include "climate/ClimateSetting.h"

#include "climate/ClimateData.h"

#include "DataTree.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Translation.h"

namespace {

using namespace ClimateStorage;

/// Writes one attribute of sub-strings.
class FieldWriter
{
public:
    // Reset comes before the first field and flush after the last, so the attribute is to be used
    // only once the writer is destroyed.
    explicit FieldWriter(CProAttBase& attribute) : m_attribute(attribute) { m_attribute.setSubStringReset(); }
    ~FieldWriter() { m_attribute.setSubStringFlush(); }
    template <class... Fields> void operator()(const Fields&... fields)
    {
        (m_attribute.setSubString(fields), ...);
    }

private:
    // A reference to the node's own attribute, which has to outlive the writer because the
    // destructor still calls it.
    CProAttBase& m_attribute;
};

/// Reads one attribute of sub-strings; a missing trailing sub-string leaves its field.
class FieldReader
{
public:
    explicit FieldReader(const CProAttBase& attribute) : m_attribute(attribute)
    {
        // Rewinds the copy, so reading starts at the first sub-string wherever the source's cursor
        // stood.
        m_attribute.getSubStringReset();
    }
    // The fold over the comma runs from left to right, so the order of the arguments is the order
    // of the stored sub-strings.
    template <class... Fields> void operator()(Fields&... fields) { (m_attribute.getSubString(fields), ...); }

private:
    CProAttBase m_attribute; // a copy: reading moves its cursor
};

// One field list serves FieldWriter and FieldReader, so the two directions cannot drift apart;
// Self is const when writing. The order is the stored format. A new field belongs at the end,
// where an older text simply lacks it and the reader leaves the member as it is.
template <class Self, class Fields> void VisitLocationFields(Self& site, Fields& fields)
{
    fields(site.m_elevation, site.m_latitude, site.m_longitude, site.m_country, site.m_city, site.m_region,
           site.m_timeZone, site.m_ownName);
}

void WriteAttribute(CProNodeBase& node, std::string_view name, auto&& write)
{
    CProAttBase& attribute = node.AddAttr(std::string(name));
    // Lives until the function returns, so the flush in its destructor follows everything the
    // callback writes.
    FieldWriter fields(attribute);
    write(fields);
}

void ReadAttribute(const CProNodeBase& node, std::string_view name, auto&& read)
{
    // An absent attribute is no error: the callback does not run, and the variables it would fill
    // keep their values.
    if (const CProAttBase* attribute = node.findAttr(name)) {
        FieldReader fields(*attribute);
        read(fields);
    }
}

/// The day's date, optical depths and kind as stored.
struct DayData
{
    // Plain variables that a FieldReader can bind by reference, which the getters and setters of
    // ClimateDay do not offer.
    int month;
    int day;
    float tauBeam;
    float tauDiffuse;
    int kind;
};

DayData DataOf(const ClimateDay& day)
{
    // Takes the stored optical depths, not GetTauBeam and GetTauDiffuse, so that a -1 is written
    // back as -1 and not as 0.
    return {day.GetMonth(), day.GetDay(), day.GetStoredTauBeam(), day.GetStoredTauDiffuse(),
            int(day.GetKind())};
}

void Apply(const DayData& data, ClimateDay& day)
{
    day.SetMonth(data.month);
    day.SetDay(data.day);
    day.SetTauBeam(data.tauBeam);
    day.SetTauDiffuse(data.tauDiffuse);
    day.SetKind(DesignDayKind(data.kind));
}

} // namespace

void ClimateDay::WriteToNode(CProNodeBase& node) const
{
    const ClimateDay& day = *this;
    DayData data = DataOf(day);
    // The order here must match the branch for the same attribute in ReadFromNode.
    WriteAttribute(node, kDayData, [&](FieldWriter& f) {
        f(data.month, data.day, data.tauBeam, data.tauDiffuse, data.kind);
    });
    WriteAttribute(node, kDryBulbs, [&](FieldWriter& f) { f(day.GetDryBulbText()); });
    WriteAttribute(node, kDewPoints, [&](FieldWriter& f) { f(day.GetDewPointText()); });
}

void ClimateDay::ReadFromNode(const CProNodeBase& node)
{
    // Starts from the day's present values, so whatever the attribute lacks is put back unchanged
    // by Apply.
    DayData data = DataOf(*this);
    // Both texts start empty, and SetDryBulbText and SetDewPointText ignore an empty text; a
    // profile that is not stored thus keeps its present values.
    std::string dryBulbs;
    std::string dewPoints;
    // The older attribute wins if both forms are present. It holds the dry bulbs as its third
    // sub-string, before the optical depths, and no dew points, so dewPoints stays empty here.
    if (node.findAttr(kOldDay)) {
        ReadAttribute(node, kOldDay, [&](FieldReader& f) {
            f(data.month, data.day, dryBulbs, data.tauBeam, data.tauDiffuse, data.kind);
        });
    } else {
        ReadAttribute(node, kDayData, [&](FieldReader& f) {
            f(data.month, data.day, data.tauBeam, data.tauDiffuse, data.kind);
        });
        ReadAttribute(node, kDryBulbs, [&](FieldReader& f) { f(dryBulbs); });
        ReadAttribute(node, kDewPoints, [&](FieldReader& f) { f(dewPoints); });
    }
    Apply(data, *this);
    SetDryBulbText(dryBulbs);
    SetDewPointText(dewPoints);
}

void ClimateLocation::WriteToNode(CProNodeBase& node) const
{
    WriteAttribute(node, kLocation, [&](FieldWriter& f) { VisitLocationFields(*this, f); });
}

void ClimateLocation::ReadFromNode(const CProNodeBase& node)
{
    ReadAttribute(node, kLocation, [&](FieldReader& f) { VisitLocationFields(*this, f); });
}

void ClimateLocation::ReadFromText(std::string_view value)
{
    // Wraps the text in a local attribute so that it is split by the same code and in the same
    // field order as a stored site.
    const CProAttBase attribute{std::string(kLocation), std::string(value)};
    FieldReader fields(attribute);
    VisitLocationFields(*this, fields);
}

void ClimateSetting::WriteToNode(CProNodeBase& projectNode) const
{
    CProNodeBase& node = projectNode.AddChild(std::string(kSettingNode));
    // Path, site and day go into the same node as separate attributes, so ReadFromNode can take
    // each one without the others.
    WriteAttribute(node, kPath, [&](FieldWriter& f) { f(m_path); });
    m_site.WriteToNode(node);
    m_designDay.WriteToNode(node);
}

void ClimateSetting::ReadFromNode(const CProNodeBase& node)
{
    // The node's own name is tested first, so a caller may pass the setting's node or its parent.
    const CProNodeBase* own = node.GetName() == kSettingNode ? &node : node.findChild(kSettingNode);
    if (!own)
        return;
    ReadAttribute(*own, kPath, [&](FieldReader& f) { f(m_path); });
    m_site.ReadFromNode(*own);
    m_designDay.ReadFromNode(*own);
}

std::string ClimateLocation::GetDescription() const
{
    const CTranslationModule& translation = ModuleTranslation();
    const ClimateLocation& site = *this;
    const auto text = [&](std::string_view key) { return translation.TranslateText(key); };
    std::string description = site.GetDisplayName();
    if (!site.m_country.empty())
        description += "  (" + site.m_country + ")";
    description += "\r\n" + FormatText("%s: %.0f %s (%s)",
                                       {text("Höhe"), site.m_elevation, translation.TranslateUnits("m"),
                                        text("@Mean Sea Level@MSL")});
    // South and west show as negative numbers here, such as -33.87°, unlike the letters of
    // FormatLatitudeDegMin and FormatLongitudeDegMin.
    description += "\r\n" + FormatText("%s: %.2f°, %s: %.2f°", {text("Breitengrad"), site.m_latitude,
                                                                text("Längengrad"), site.m_longitude});
    description += "\r\n" + FormatText("%s: %+.0f%s (%s)",
                                       {text("Zeitzone"), site.m_timeZone, translation.TranslateUnits("h"),
                                        text("@Greenwich Mean Time@GMT")});
    return description;
}

std::string ClimateNote::Text() const
{
    // Translation has to come before filling, because the key is the text with its placeholders
    // still in it.
    return FormatText(TranslateText(key), {value});
}

std::string ClimateDay::GetMonthName(int month)
{
    // A month outside 1..12, kNotSet included, sends "?" through the translation.
    return TranslateText(GetMonthKey(month));
}

std::string ClimateData::GetErrorText() const
{
    const std::string text = ClimateFileErrorText(int(m_resultCode));
    // An unknown code has an empty text, which is returned as it is, without a lookup under an
    // empty key.
    return text.empty() ? text : TranslateText(text);
}

std::string ClimateData::GetErrorMessage() const
{
    // The place is appended untranslated, as "text (place)". For a code outside the table only the
    // place in its parentheses remains, after a space.
    return m_errorPlace.empty() ? GetErrorText() : GetErrorText() + " (" + m_errorPlace + ")";
}
