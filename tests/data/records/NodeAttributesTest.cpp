/*
 * Checks how a node's attributes are offered to a record: those the record accepts are taken off
 * the node, the others stay in their order. A small record with one attribute of four fields
 * stands in for the module's own. Its ReadFromNode passes the node to OfferNodeAttributes, which
 * calls back into ReadAttribute, and WriteToNode produces the text that the last test reads again.
 */
#include "records/NodeAttributes.h"

#include "settings/RecordKeys.h"

#include "CProElex.h"
#include "DataTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A zone-like record with one stored attribute of four fields, written and read as the module's
/// records do.
class ZoneRecord : public CProElex
{
public:
    int level = 0;
    double setPoint = 0.0;
    std::string name;
    int count = 0;

    bool ReadAttribute(const std::string& attributeName, const std::string& value, int) override
    {
        // The return value decides what happens to the attribute: false leaves it on the node,
        // true lets it be removed.
        if (attributeName != KX_ZONE)
            return false;
        CProAttBase attribute(attributeName, value);
        // The reset goes before the first field. The fields carry no names, so they must be read
        // in exactly the order in which WriteToNode sets them.
        attribute.getSubStringReset();
        attribute.getSubString(level);
        attribute.getSubString(setPoint);
        attribute.getSubString(name);
        attribute.getSubString(count);
        return true;
    }

    bool ReadFromNode(CProNodeBase& node, int version) override
    {
        OfferNodeAttributes(*this, node, version);
        return true;
    }

    std::unique_ptr<CProNodeBase> WriteToNode() const override
    {
        auto node = std::make_unique<CProNodeBase>(std::string(KX_GESCH));
        CProAttBase& attribute = node->AddAttr(std::string(KX_ZONE));
        attribute.setSubStringReset();
        attribute.setSubString(level);
        attribute.setSubString(setPoint);
        attribute.setSubString(name);
        attribute.setSubString(count);
        // The flush closes the row of fields and has to come after the last one.
        attribute.setSubStringFlush();
        return node;
    }
};

std::vector<std::pair<std::string, std::string>> AttributesOf(const CProNodeBase& node)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i)
        attributes.emplace_back(node.GetAttr(i).GetName(), node.GetAttr(i).GetValue());
    return attributes;
}

TEST(NodeAttributes, UnreadAttributesStayInTheirOrder)
{
    CProNodeBase node{std::string(KX_GESCH)};
    node.AddAttr("OTHER_A", "1:x:");
    node.AddAttr(std::string(KX_ZONE), "2:21.5:Flur:4:");
    node.AddAttr("OTHER_B", "y:");
    ZoneRecord storey;

    storey.ReadFromNode(node, 0);

    EXPECT_EQ(storey.name, "Flur");
    EXPECT_EQ(storey.count, 4);
    const std::vector<std::pair<std::string, std::string>> left = {{"OTHER_A", "1:x:"}, {"OTHER_B", "y:"}};
    EXPECT_EQ(AttributesOf(node), left);
}

TEST(NodeAttributes, ANodeThatNoReaderKnowsStaysWhole)
{
    CProNodeBase node("KX_OTHER");
    node.AddAttr("A", "1:");
    // The same name twice and an empty value: neither may be merged or dropped when no reader
    // takes them.
    node.AddAttr("A", "2:");
    node.AddAttr("B", "");
    const auto before = AttributesOf(node);
    ZoneRecord record;

    record.ReadFromNode(node, 0);

    EXPECT_EQ(AttributesOf(node), before);
}

TEST(NodeAttributes, NamesAndEmptyFieldsReadBackThroughTheStoredText)
{
    // A name with ":" must not shift the fields after it.
    for (const char* name : {"Büro: Nord", "", "::", "C:\\Projekte\\", "Raum \\: 3", "Küche 1.OG"}) {
        SCOPED_TRACE(name);
        ZoneRecord written;
        written.level = 3;
        // Has no exact binary form, so the exact comparison below holds only if the text keeps
        // enough digits.
        written.setPoint = -0.1;
        written.name = name;
        written.count = 7;
        const std::string text = written.WriteToNode()->WriteToString();

        CProNodeBase stored;
        // An empty result means that the text was read; a value would be the error.
        ASSERT_FALSE(stored.ReadFromString(text).has_value());
        ZoneRecord read;
        read.ReadFromNode(stored, 0);

        EXPECT_EQ(read.level, 3);
        EXPECT_EQ(read.setPoint, -0.1);
        EXPECT_EQ(read.name, name);
        EXPECT_EQ(read.count, 7);
        EXPECT_EQ(stored.GetAttrCount(), 0u);
    }
}

} // namespace
