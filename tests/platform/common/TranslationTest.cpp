/*
 * Checks the lookup of translations in a CTranslationModule and the register of modules in
 * CTranslationManager. A key may start with a context between two at-signs; the whole key is
 * looked up, and without a match the text is shown with its context removed.
 */
#include "Translation.h"

#include <gtest/gtest.h>

TEST(Translation, AnUntranslatedTextIsShownWithoutItsContext)
{
    const CTranslationModule module("KXKL");
    const struct
    {
        const char* key;
        // A context needs an at-sign at the very start and a second one after it. "@@leerer
        // Kontext" has an empty context, while a single leading sign or one inside an address
        // stays.
        const char* shown;
    } cases[] = {{"@Diagrammstilauswahl@Balkendiagramm", "Balkendiagramm"},
                 {"Kühllast", "Kühllast"},
                 {"@@leerer Kontext", "leerer Kontext"},
                 {"@nur ein At-Zeichen", "@nur ein At-Zeichen"},
                 {"E-Mail an a@b.de", "E-Mail an a@b.de"},
                 {"@Ausdruck: Überschrift des Charts@Kühllast: Lastverlauf", "Kühllast: Lastverlauf"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(module.TranslateText(c.key), c.shown) << c.key;
}

TEST(Translation, ATranslationIsFoundByItsWholeKey)
{
    CTranslationModule module("KXKL");
    module.AddTranslation("@Diagrammstilauswahl@Balkendiagramm", "Bar chart");
    module.AddUnitTranslation("St", "pcs");
    module.AddDataTranslation("Büro", "Office");
    EXPECT_EQ(module.TranslateText("@Diagrammstilauswahl@Balkendiagramm"), "Bar chart");
    // Same text in another context: the entry for the first context does not apply, so the German
    // text appears.
    EXPECT_EQ(module.TranslateText("@Andere Stelle@Balkendiagramm"), "Balkendiagramm");
    EXPECT_EQ(module.TranslateText("Balkendiagramm"), "Balkendiagramm");
    EXPECT_EQ(module.TranslateUnits("St"), "pcs");
    EXPECT_EQ(module.TranslateUnits("W/(m²K)"), "W/(m²K)");
    EXPECT_EQ(module.TranslateText("St"), "St") << "units and texts are apart";

    CTranslationManager& manager = CTranslationManager::GetInstance();
    EXPECT_EQ(manager.GetDataText("Büro", module), "Office");
    EXPECT_EQ(manager.GetDataText("@Kunde@Labor", module), "@Kunde@Labor")
        << "a catalogue's at-sign is its own";
}

TEST(Translation, AModuleIsRegisteredOnceAndKeptForTheProcess)
{
    CTranslationManager& manager = CTranslationManager::GetInstance();
    CTranslationModule& first = manager.AddModule("TestModuleA");
    CTranslationModule& other = manager.AddModule("TestModuleB");
    // Addresses are compared, since references handed out earlier must still name the same module
    // after further ones are added.
    EXPECT_EQ(&manager.AddModule("TestModuleA"), &first);
    EXPECT_NE(&other, &first);
    EXPECT_EQ(first.GetModuleName(), "TestModuleA");
}
