/*
 * Checks that a climate setting survives its way into a project node and back, and that its texts
 * follow the module's translations. ChicagoSetting supplies a filled setting whose values are
 * chosen to strain the storage format; the tests write it, read it into a new setting or read
 * partial nodes over it, and compare. TemporaryTranslation changes the shared translation module
 * for the length of a scope, so its destructor must run before other tests rely on the
 * untranslated texts.
 */
#include "climate/ClimateSetting.h"
#include "climate/ClimateData.h"

#include "DataTree.h"
#include "ModuleTranslation.h"
#include "TestDialogs.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

/// Translations of the module's texts while alive; the keys stand for themselves afterwards.
class TemporaryTranslation
{
public:
    TemporaryTranslation(std::initializer_list<std::pair<std::string, std::string>> texts) : m_texts(texts)
    {
        for (const auto& [key, text] : m_texts)
            Module().AddTranslation(key, text);
    }
    // Maps each key to itself instead of removing it, which makes a lookup give the key again.
    // This holds only for keys that had no other translation before.
    ~TemporaryTranslation()
    {
        for (const auto& [key, text] : m_texts)
            Module().AddTranslation(key, key);
    }

private:
    static CTranslationModule& Module()
    {
        return CTranslationManager::GetInstance().AddModule(kModuleTranslationName);
    }
    // A copy of the pairs, as the destructor needs the keys after the initializer list is gone.
    std::vector<std::pair<std::string, std::string>> m_texts;
};

ClimateSetting ChicagoSetting()
{
    ClimateSetting setting;
    // The path and the own name contain colons, and the path backslashes too. Attributes separate
    // their fields with colons, so these values come back whole only if they are escaped.
    setting.m_path = "C:\\Klima\\USA_IL_Chicago: O'Hare.epw";
    setting.m_site.m_ownName = "Werk: Nord";
    setting.m_site.m_city = "Chicago";
    setting.m_site.m_region = "IL";
    setting.m_site.m_country = "USA";
    setting.m_site.m_latitude = 41.98f;
    setting.m_site.m_longitude = -87.92f;
    setting.m_site.m_timeZone = -6.0f;
    setting.m_site.m_elevation = 201.0f;
    ClimateDay& day = setting.m_designDay;
    day.SetMonth(7);
    day.SetDay(21);
    day.SetKind(DesignDayKind::OwnProfile);
    day.SetTauBeam(0.455f);
    day.SetTauDiffuse(2.05f);
    DayProfile profile{};
    // The third decimals are there to be lost: 20.004 is stored as 20.00, and dew point hour 23,
    // 10.126 + 23, as 33.13.
    std::iota(profile.begin(), profile.end(), 20.004f);
    day.SetDryBulbProfile(profile);
    std::iota(profile.begin(), profile.end(), 10.126f);
    day.SetDewPointProfile(profile);
    return setting;
}

} // namespace

TEST(ClimateSetting, ANewSettingHoldsTheResetSiteAndADefaultDay)
{
    const ClimateSetting setting;
    EXPECT_EQ(setting.m_site, ClimateLocation());
    EXPECT_EQ(setting.m_designDay, ClimateDay());
    EXPECT_TRUE(setting.m_path.empty());
}

TEST(ClimateSetting, WritingAndReadingGivesBackTheSettingWithTwoDecimals)
{
    const ClimateSetting written = ChicagoSetting();
    CProNodeBase project("KX_BUILDING");
    written.WriteToNode(project);
    const CProNodeBase* node = project.findChild("KX_BUILDING_CLIMATE");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetAttrCount(), 5u);

    // Reading must work from the parent node, which contains the climate node, and from the
    // climate node itself.
    for (const CProNodeBase* from : {static_cast<const CProNodeBase*>(&project), node}) {
        ClimateSetting read;
        read.ReadFromNode(*from);
        EXPECT_EQ(read.m_path, written.m_path);
        EXPECT_EQ(read.m_site, written.m_site);
        EXPECT_EQ(read.m_designDay.GetMonth(), 7);
        EXPECT_EQ(read.m_designDay.GetDay(), 21);
        EXPECT_EQ(read.m_designDay.GetKind(), DesignDayKind::OwnProfile);
        EXPECT_FLOAT_EQ(read.m_designDay.GetTauBeam(), 0.455f);
        EXPECT_FLOAT_EQ(read.m_designDay.GetDryBulb(0), 20.0f);
        EXPECT_FLOAT_EQ(read.m_designDay.GetDewPoint(23), 33.13f);
    }
    // ReadFromString returns a value only on failure, so an empty result means the text was
    // parsed. This adds the escaping of the project file on top of that of the attributes.
    CProNodeBase reloaded;
    ASSERT_FALSE(reloaded.ReadFromString(project.WriteToString()).has_value());
    ClimateSetting read;
    read.ReadFromNode(reloaded);
    EXPECT_EQ(read.m_site, written.m_site) << "names with colons survive the project file";
}

TEST(ClimateSetting, ANodeWithoutTheSettingChangesNothing)
{
    ClimateSetting setting = ChicagoSetting();
    // The node has no climate child, so the filled setting must stay equal to a newly built one.
    setting.ReadFromNode(CProNodeBase("KX_BUILDING"));
    EXPECT_EQ(setting, ChicagoSetting());

    CProNodeBase node("KX_BUILDING_CLIMATE");
    // In the attribute a backslash protects the character after it: "\:" is a colon within the
    // path, "\\" one backslash, and the bare colon at the end closes the field.
    node.AddAttr("CDSD", "D\\:\\\\Wetter\\\\a.epw:");
    setting.ReadFromNode(node);
    EXPECT_EQ(setting.m_path, "D:\\Wetter\\a.epw");
    EXPECT_EQ(setting.m_site, ChicagoSetting().m_site) << "a missing attribute leaves its fields";
    EXPECT_EQ(setting.m_designDay, ChicagoSetting().m_designDay);
}

TEST(ClimateSetting, AnOlderDayAttributeRestoresAllButTheDewPoints)
{
    std::string dryBulbs;
    // Gives 25.50 to 48.50, separated by commas because the colon already separates the fields of
    // the attribute.
    for (int h = 0; h < 24; ++h)
        dryBulbs += (h ? "," : "") + std::to_string(25 + h) + ".50";
    CProNodeBase node("KX_BUILDING_CLIMATE");
    // The fields are month, day, dry bulbs, beam depth, diffuse depth and kind, where 1 is read as
    // OwnProfile.
    node.AddAttr("KX_BUILDING_CLIMDAY", "8:15:" + dryBulbs + ":0.5:2.1:1:");
    // These dew points of 1 °C must not arrive in the day: the last check expects those of
    // ChicagoSetting.
    node.AddAttr("CD_DPTEMPS", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1:");
    ClimateSetting setting = ChicagoSetting();
    setting.ReadFromNode(node);
    const ClimateDay& day = setting.m_designDay;
    EXPECT_EQ(day.GetMonth(), 8);
    EXPECT_EQ(day.GetDay(), 15);
    EXPECT_FLOAT_EQ(day.GetDryBulb(23), 48.5f);
    EXPECT_FLOAT_EQ(day.GetTauBeam(), 0.5f);
    EXPECT_FLOAT_EQ(day.GetTauDiffuse(), 2.1f);
    EXPECT_EQ(day.GetKind(), DesignDayKind::OwnProfile);
    EXPECT_EQ(day.GetDewPoints(), ChicagoSetting().m_designDay.GetDewPoints());
}

TEST(ClimateSetting, TheSiteIsDescribedInFourLines)
{
    ClimateLocation site = ChicagoSetting().m_site;
    // Without an own name the first line falls back to the city.
    site.m_ownName.clear();
    EXPECT_EQ(site.GetDescription(),
              "Chicago  (USA)\r\nHöhe: 201 m (MSL)\r\nBreitengrad: 41.98°, Längengrad: -87.92°\r\n"
              "Zeitzone: -6h (GMT)");
}

TEST(ClimateSetting, NotesMonthsAndErrorsSpeakTheModulesLanguage)
{
    ClimateDay day;
    // The first hour set fills all 24 with 51 °C, and yet there is one note, not one per hour.
    day.SetDryBulb(0, 51.0f);
    const std::vector<ClimateNote> notes = day.GetSkyTemperatureNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(
        notes[0].Text(),
        "Hinweis: Es ist eine Außentemperatur von über 50°C vorhanden.\nDie Himmelstemperatur wird bei der "
        "Berechnung des langwelligen Strahlenaustausches von Außenflächen bei Überschreiten dieser "
        "Temperatur auf 50°C beschränkt.");
    day.SetMonth(7);
    EXPECT_EQ(day.GetMonthName(), "Juli");
    ClimateData data;
    // An empty path makes the load fail and leaves an error whose text can be asked for several
    // times.
    data.LoadClimateFiles("");
    {
        // Neither the day nor the data changes inside this scope, so the new texts show that the
        // translation is looked up at the time of the call.
        const TemporaryTranslation english{{"Juli", "July"}, {"Ungültiger Dateipfad.", "Invalid path."}};
        EXPECT_EQ(day.GetMonthName(), "July");
        EXPECT_EQ(data.GetErrorText(), "Invalid path.");
    }
    EXPECT_EQ(data.GetErrorText(), "Ungültiger Dateipfad.");
}
