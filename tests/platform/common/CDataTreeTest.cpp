/*
 * Tests the data handed to a printout: a tree of named texts with child trees, and the print
 * engine that collects such trees. Numbers become text when they are added, through the format
 * given with them, so readers of the tree see only strings. The engine keeps the addresses of the
 * trees, which must therefore outlive it or be cleared first.
 */
#include "CDataTree.h"
#include "PrintEngine.h"
#include "Translation.h"

#include <gtest/gtest.h>

TEST(CDataTree, HoldsValuesAndChildrenInOrderAndFormatsNumbersWithAPoint)
{
    CDataTree root;
    CDataTree& sheet = root.AddChild();
    sheet.AddValue("VAR_STUNDE", 14);
    sheet.AddValue("RAUM", "Büro: Nord 100%");
    sheet.AddValue("LAST", 1234.56, "%.0f");
    // 26.25 is exact in binary and lies halfway between two results, so it rounds to the even
    // digit and gives 26.2.
    sheet.AddValue("TEMP", 26.25f, "%.1f");
    // A repeated name is appended and does not replace the earlier value: FindValue returns the
    // first, and the second is reached by its index.
    sheet.AddValue("RAUM", "zweiter");
    CDataTree& row = sheet.AddChild();
    row.AddValue("9_TAB", -3);
    root.AddChild();

    ASSERT_EQ(root.GetChildCount(), 2u);
    const CDataTree& first = root.GetChild(0);
    ASSERT_EQ(first.GetValues().size(), 5u);
    EXPECT_EQ(first.GetValues()[0].text, "14");
    EXPECT_EQ(*first.FindValue("RAUM"), "Büro: Nord 100%");
    EXPECT_EQ(*first.FindValue("LAST"), "1235");
    EXPECT_EQ(*first.FindValue("TEMP"), "26.2");
    EXPECT_EQ(first.GetValues()[4].text, "zweiter");
    EXPECT_EQ(*first.GetChild(0).FindValue("9_TAB"), "-3");
    EXPECT_EQ(first.FindValue("FEHLT"), nullptr);

    const CDataTree copy = root;
    root.cleanUp();
    EXPECT_EQ(root.GetChildCount(), 0u);
    EXPECT_TRUE(root.GetValues().empty());
    EXPECT_EQ(*copy.GetChild(0).GetChild(0).FindValue("9_TAB"), "-3") << "a copy is deep";
}

TEST(CPrintEngine, PrintsOnceForEachTreeHandedOver)
{
    const CTranslationModule translation("KXKL");
    const auto engine = CPrintEngine::newInstance(translation);
    CDataTree first, second;
    engine->SetMaskFilePath("XKARaumweise.prx");
    engine->SetDataPtr(&first);
    engine->SetDataPtr(&second);
    // A tree handed over twice and a null pointer both add nothing, so four calls leave two trees
    // in the order of their first arrival.
    engine->SetDataPtr(&first);
    engine->SetDataPtr(nullptr);
    EXPECT_EQ(engine->GetDataTrees(), (std::vector<const CDataTree*>{&first, &second}));
    EXPECT_EQ(engine->GetMaskFilePath(), "XKARaumweise.prx");
    EXPECT_EQ(&engine->GetTranslation(), &translation);
    engine->Clear();
    EXPECT_TRUE(engine->GetDataTrees().empty());
    EXPECT_TRUE(engine->GetMaskFilePath().empty());
}
