/*
 * Checks what the extension module gives its host: the record classes for the levels and the
 * default shading configurations of a project. The module registers with a HostRegistry first, and
 * a CQnDocument built on that registry then creates elements whose records come from the
 * registered classes.
 */
#include "KXExtensionModule.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CQnDocument.h"
#include "HostRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordRegistration, EveryLevelGetsItsRecordClassInTheHostsOrder)
{
    KXExtensionModule module;
    HostRegistry registry;
    module.RegisterWithHost(registry);
    std::vector<std::pair<int, std::string>> classes;
    for (const HostRegistry::DataClass& dataClass : registry.DataClasses())
        classes.emplace_back(dataClass.level, dataClass.key);
    // Compares the whole sequence, so a swapped order fails just as a wrong key does.
    EXPECT_EQ(classes, (std::vector<std::pair<int, std::string>>{{1, "KX_BUILDING"},
                                                                 {2, "KX_BAUAB"},
                                                                 {3, "KX_GESCH"},
                                                                 {4, "KX_WOHN"},
                                                                 {5, "KX_RAUM"},
                                                                 {6, "KX_BT_DATEN"}}));

    CQnDocument document(registry);
    CProElement& dwelling = *document.GetElementsOfType(ElementType::Dwelling).front();
    CProElement& room = document.AddElement(dwelling, ElementType::Room);
    // The cast checks the concrete class of the record, which the key alone would not prove.
    EXPECT_NE(dynamic_cast<KXRaumDaten*>(room.GetRecord(KX_RAUM)), nullptr);
}

TEST(RecordRegistration, ANewProjectGetsTheTwoShadingConfigurationsOnce)
{
    KXExtensionModule module;
    HostRegistry registry;
    module.RegisterWithHost(registry);
    CQnDocument document(registry);
    KXGebDaten& building = *KXGebDaten::Of(document);
    module.InitProjectDefaults(document);
    EXPECT_EQ(building.m_shadingConfigs.GetCount(), 2u);
    module.InitProjectDefaults(document);
    EXPECT_EQ(building.m_shadingConfigs.GetCount(), 2u);

    // One configuration remains, fewer than the two defaults. The count staying at 1 shows that
    // the defaults go into an empty list and do not top up an existing one.
    building.m_shadingConfigs.RemoveAll();
    building.m_shadingConfigs.AddNew();
    module.InitProjectDefaults(document);
    EXPECT_EQ(building.m_shadingConfigs.GetCount(), 1u);
}

} // namespace
