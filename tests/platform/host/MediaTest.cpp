/*
 * Checks that the table of media gives each code from 0 up to kMediumCount a usable short and long
 * name, and that certain codes keep their exact wording.
 */
#include "Media.h"
#include "HostTypes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Media, ShortNamesAreDistinctAndFreeOfBlankDashAndApostrophe)
{
    std::set<std::string> seen;
    for (int code = 0; code < kMediumCount; ++code) {
        const std::string& name = MediumShortName(code);
        SCOPED_TRACE(code);
        EXPECT_FALSE(name.empty());
        // A search that finds none of the three characters returns npos, which is the good case
        // here.
        EXPECT_EQ(name.find_first_of(" -'"), std::string::npos) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_FALSE(MediumLongName(code).empty());
    }
    // One past the last code and one before the first: both sides of the range give an empty text,
    // not an error.
    EXPECT_TRUE(MediumShortName(kMediumCount).empty());
    EXPECT_TRUE(MediumLongName(-1).empty());
}

TEST(Media, TheModulesOwnCodesKeepTheirTexts)
{
    EXPECT_EQ(MediumLongName(int(Medium::OutsideAir)), "grenzt an Außenluft");
    EXPECT_EQ(MediumLongName(int(Medium::Ground)), "grenzt an Erdreich (ground)");
    EXPECT_EQ(MediumLongName(int(Medium::OtherRoom)), "grenzt an einen anderen Raum");
    EXPECT_EQ(MediumLongName(int(Medium::Undefined)), "--");
    EXPECT_EQ(MediumLongName(int(Medium::SameRoom)), "grenzt beidseitig an diesen Raum");
    EXPECT_EQ(MediumShortName(int(Medium::OtherRoom)), "i,j");
    EXPECT_EQ(MediumShortName(int(Medium::SameRoom)), "i,i");
}

} // namespace
