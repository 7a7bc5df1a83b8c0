// The stored form of a glazing's optics: the node "SHGC_DATA" with the attributes "D" (version,
// name), "SHGC", "T", "Rf", "Rb" (diffuse percent, then angle and value of every point) and one
// "Af1", "Af2", ... per glass layer in the same form.

#include "solar/SHGCData.h"

#include "DataTree.h"

#include <charconv>
#include <string>

namespace {

constexpr const char* kNodeName = "SHGC_DATA";
constexpr std::size_t kMaxStoredPoints = 101;

std::string LayerAttributeName(std::size_t layer)
{
    return "Af" + std::to_string(layer + 1);
}

void WriteCurve(CProAttBase& attribute, int diffuse, const SHGCCurve& curve)
{
    attribute.setSubStringReset();
    attribute.setSubString(diffuse);
    for (std::size_t i = 0; i < curve.getSize(); ++i) {
        attribute.setSubString(curve.GetAtXArray(i));
        attribute.setSubString(curve.GetAtYArray(i));
    }
    attribute.setSubStringFlush();
}

/// The leading number of a text, or 0 when it has none; the process locale plays no part.
template <class T> T LeadingNumber(const std::string& text)
{
    T value = 0;
    const std::size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos)
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

/// The points after the diffuse value, up to the first empty value text.
void ReadPoints(SubStringReader& reader, SHGCCurve& curve)
{
    std::string angle, value;
    for (std::size_t i = 0; i < kMaxStoredPoints; ++i) {
        reader.Get(angle, true);
        reader.Get(value, true);
        if (value.empty())
            return;
        curve.Add(LeadingNumber<double>(angle), LeadingNumber<double>(value));
    }
}

/// Reads one quantity; false when its attribute is missing.
bool ReadCurve(const CProNodeBase& node, const char* name, int& diffuse, SHGCCurve& curve, bool zeroPastEnd)
{
    const CProAttBase* stored = node.findAttr(name);
    if (!stored)
        return false;
    SubStringReader reader(stored->GetValue());
    curve.reset();
    reader.Get(diffuse, zeroPastEnd);
    ReadPoints(reader, curve);
    return true;
}

} // namespace

void SHGCData::WriteToNode(CProNodeBase& parent) const
{
    CProNodeBase& node = parent.AddChild(kNodeName);
    CProAttBase& identity = node.AddAttr("D");
    identity.setSubStringReset();
    identity.setSubString(version);
    identity.setSubString(std::string_view(name));
    identity.setSubStringFlush();
    WriteCurve(node.AddAttr("SHGC"), shgcDiffuse, shgcCurve);
    WriteCurve(node.AddAttr("T"), tDiffuse, tCurve);
    WriteCurve(node.AddAttr("Rf"), rfDiffuse, rfCurve);
    WriteCurve(node.AddAttr("Rb"), rbDiffuse, rbCurve);
    for (std::size_t i = 0; i < layers.size(); ++i)
        WriteCurve(node.AddAttr(LayerAttributeName(i)), layers[i].diffuseAbsorptance, layers[i].absorptance);
}

void SHGCData::ReadFromNode(const CProNodeBase& parent)
{
    const CProNodeBase* node = parent.findChild(kNodeName);
    if (!node)
        return;
    const CProAttBase* stored = node->findAttr("D");
    if (!stored)
        return;
    SubStringReader identity(stored->GetValue());
    identity.Get(version);
    identity.Get(name);
    if (!ReadCurve(*node, "SHGC", shgcDiffuse, shgcCurve, false) ||
        !ReadCurve(*node, "T", tDiffuse, tCurve, false) ||
        !ReadCurve(*node, "Rf", rfDiffuse, rfCurve, false) ||
        !ReadCurve(*node, "Rb", rbDiffuse, rbCurve, true))
        return;
    layers.clear();
    for (std::size_t i = 0; const CProAttBase* storedLayer = node->findAttr(LayerAttributeName(i)); ++i) {
        SubStringReader reader(storedLayer->GetValue());
        std::string diffuse;
        reader.Get(diffuse);
        GlassLayer layer{LeadingNumber<int>(diffuse), {}};
        ReadPoints(reader, layer.absorptance);
        layers.push_back(std::move(layer));
    }
}
