#include "KXExtensionModule.h"

#include "ComponentModifiers.h"

#include "CDataTree.h"
#include "HostRegistry.h"
#include "HostTypes.h"
#include "KXRaumPage.h"
#include "ModuleTranslation.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/RecordClasses.h"
#include "records/ZoneLevels.h"

namespace {

/// The module's title, which the host shows over the module's pages and options.
void RegisterTitle(HostRegistry& registry, CQnExtensionModule& module)
{
    module.shortTitle = TranslateText("Kühllast dynamisch");
    module.title = module.shortTitle + "\n" + TranslateText("ASHRAE");
    module.titleModuleId = kCoolingLoadModuleId;
    module.self = &module;
    registry.RegisterTitle(module.title);
}

/// The navigation pages, by level: the room page for rooms.
void RegisterPages(HostRegistry& registry, CQnExtensionModule&)
{
    PageRegistration room;
    room.moduleId = kCoolingLoadModuleId;
    room.level = int(ElementType::Room);
    room.text = TranslateText("Kühllast dynamisch");
    room.shortText = room.text;
    room.pageClass = std::make_shared<FormViewClassOf<KXRaumPage>>();
    room.isRoomPage = true;
    registry.RegisterPage(std::move(room));
}

/// What the module registers with the host, in the host's order: the navigation pages, the title,
/// the option page, the record classes and the bulk modifiers of component data.
using Registration = void (*)(HostRegistry&, CQnExtensionModule&);
constexpr Registration kRegistrations[] = {
    RegisterPages,
    RegisterTitle,
    RegisterRecordClass<KXGebDaten, DataClassLevel::Building, KX_BUILDING>,
    RegisterRecordClass<KXAbschnittDaten, DataClassLevel::Section, KX_BAUAB>,
    RegisterRecordClass<KXGeschossDaten, DataClassLevel::Storey, KX_GESCH>,
    RegisterRecordClass<KXWohnungDaten, DataClassLevel::Dwelling, KX_WOHN>,
    RegisterRecordClass<KXRaumDaten, DataClassLevel::Room, KX_RAUM>,
    RegisterRecordClass<KXBauteilDaten, DataClassLevel::Component, KX_BT_DATEN>,
    [](HostRegistry& registry, CQnExtensionModule&) { RegisterElementDataModifiers(registry); },
};

} // namespace

KXExtensionModule::KXExtensionModule() : m_printMenu(kCoolingLoadReports, kCoolingBalanceReport)
{
    SetPrintDataKeeper(this); // the room-by-room report's trees
}

KXExtensionModule::~KXExtensionModule()
{
    ForgetPrintDataKeeper(this);
}

void KXExtensionModule::ReleasePrintData()
{
    FreePrintDataTrees();
}

void KXExtensionModule::RegisterPrintEntries(HostRegistry& registry)
{
    m_printMenu.RegisterEntries(registry);
}

void KXExtensionModule::RegisterWithHost(HostRegistry& registry)
{
    secondId = kSecondModuleId;
    for (const Registration registration : kRegistrations)
        registration(registry, *this);
}

void KXExtensionModule::InitProjectDefaults(CQnDocument& document)
{
    ::InitProjectDefaults(document);
}

void KXExtensionModule::AddPrintDataTree(std::unique_ptr<CDataTree> tree)
{
    m_printData.push_back(std::move(tree));
}

void KXExtensionModule::FreePrintDataTrees()
{
    while (!m_printData.empty())
        m_printData.pop_back();
}

KXExtensionModule& TheModule()
{
    static KXExtensionModule module;
    return module;
}
