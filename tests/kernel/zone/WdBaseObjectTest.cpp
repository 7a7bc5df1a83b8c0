/*
 * Checks the object tree of the kernel and the texts of its result codes. Small probe objects
 * share one counter, which shows when a parent deletes its children and which of them go. The text
 * tests need no tree: they ask a lone object for known codes, unknown codes and a translated one.
 */
#include "conduction/WdBaseObject.h"

#include "ModuleTranslation.h"
#include "TestDialogs.h"
#include "Translation.h"

#include <gtest/gtest.h>

namespace {

/// Counts its own destruction, so that a test sees which objects a parent deleted.
class Probe final : public WdBaseObject
{
public:
    // Keeps a reference to the test's counter, so the counter must be declared before the probes
    // and outlive them.
    Probe(KernelType type, int& deleted) : WdBaseObject(type), m_deleted(deleted) {}
    ~Probe() override { ++m_deleted; }

private:
    int& m_deleted;
};

} // namespace

TEST(KernelObjectTree, FindsTheNearestAncestorButNeverItself)
{
    int deleted = 0;
    Probe zone(KernelType::Zone, deleted);
    auto* surface = zone.AddChild(std::make_unique<Probe>(KernelType::Surface, deleted));
    auto* slab = surface->AddChild(std::make_unique<Probe>(KernelType::Slab, deleted));

    EXPECT_EQ(slab->GetParent(), surface);
    EXPECT_EQ(slab->FindAncestorOfType(KernelType::Zone), &zone);
    // The slab is itself of the type sought, so a search that began at the object instead of its
    // parent would return it here.
    EXPECT_EQ(slab->FindAncestorOfType(KernelType::Slab), nullptr);
    EXPECT_EQ(zone.FindAncestorOfType(KernelType::Zone), nullptr);
}

TEST(KernelObjectTree, DeletesItsChildrenWithItself)
{
    int deleted = 0;
    {
        Probe zone(KernelType::Zone, deleted);
        zone.AddChild(std::make_unique<Probe>(KernelType::Surface, deleted))
            ->AddChild(std::make_unique<Probe>(KernelType::Slab, deleted));
        zone.AddChild(std::make_unique<Probe>(KernelType::Surface, deleted));
        // The last child is the second surface, which has no children, so the count is 1; deleting
        // the first would also take its slab and give 2. The end of the scope then adds the zone,
        // the first surface and the slab, which makes 4.
        zone.DeleteLastChild();
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 4);
}

TEST(KernelObjectTree, NamesEveryKnownCodeAndReportsAnUnknownOne)
{
    const WdBaseObject object;
    EXPECT_EQ(object.GetResultText(ResultCode::Success), "ASHRAE Kernel: Berechnung erfolgreich.");
    EXPECT_EQ(object.GetResultText(ResultCode::NoRoomArea),
              "Keine Raumfläche definiert. Bitte Raumfläche hinzufügen.");
    for (int code = -100; code <= -79; ++code)
        EXPECT_NE(object.GetResultText(ResultCode(code)), "Unbekannter Fehler...") << code;

    ExpectSupportReports expected;
    // -101 and -78 lie just outside the range of known codes tested above. Each of the five codes
    // must file its own report.
    for (const int code : {0, 2, -101, -78, -1})
        EXPECT_EQ(object.GetResultText(ResultCode(code)), "Unbekannter Fehler...") << code;
    EXPECT_EQ(Dialogs().reports.size(), 5u);
}

TEST(KernelObjectTree, ShowsTheTranslationOfACode)
{
    // The German text is the key under which the translation is found, so it must match the
    // kernel's wording exactly.
    CTranslationManager::GetInstance()
        .AddModule(kModuleTranslationName)
        .AddTranslation("Matrixinversion nicht erfolgreich.", "Matrix inversion failed.");
    EXPECT_EQ(WdBaseObject().GetResultText(ResultCode::InversionFailed), "Matrix inversion failed.");
}
