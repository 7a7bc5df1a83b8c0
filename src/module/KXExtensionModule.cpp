/*
 * Presents the module to the host and answers the calls the host makes on it. The module object is
 * built on first use and makes itself the keeper of print data. Registration walks a fixed table
 * of functions that pass pages, title, option page, record classes and modifiers to the registry,
 * while the print entries go through the print menu in a call of their own. Data trees handed over
 * for a report stay owned here until they are released or the object ends.
 */
#include "KXExtensionModule.h"

#include "ComponentModifiers.h"

#include "CDataTree.h"
#include "HostRegistry.h"
#include "HostTypes.h"
#include "KXEbenenPage.h"
#include "KXProjectPage.h"
#include "KXRaumPage.h"
#include "ModuleTranslation.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/RecordClasses.h"
#include "records/ZoneLevels.h"
#include "settings/KXKonfigPage.h"

namespace {

/// The module's title, which the host shows over the module's pages and options.
void RegisterTitle(HostRegistry& registry, CQnExtensionModule& module)
{
    module.shortTitle = TranslateText("Kühllast dynamisch");
    // Needs the short title set just before; the line break puts the second part on a line of its
    // own.
    module.title = module.shortTitle + "\n" + TranslateText("ASHRAE");
    module.titleModuleId = kCoolingLoadModuleId;
    module.self = &module;
    registry.RegisterTitle(module.title);
}

/// One navigation page for a level (0 project, 2 section, 3 storey, 4 dwelling, 5 room).
template <class Page> void RegisterPage(HostRegistry& registry, ElementType level)
{
    PageRegistration page;
    page.moduleId = kCoolingLoadModuleId;
    // The project is passed as 0 whatever number its enumerator has; the other levels pass theirs
    // unchanged, so a room goes in as 5.
    page.level = level == ElementType::Project ? 0 : int(level);
    page.text = TranslateText("Kühllast dynamisch");
    page.shortText = page.text;
    page.pageClass = std::make_shared<FormViewClassOf<Page>>();
    page.isRoomPage = level == ElementType::Room;
    registry.RegisterPage(std::move(page));
}

/// The navigation pages, by level.
void RegisterPages(HostRegistry& registry, CQnExtensionModule&)
{
    RegisterPage<KXProjectPage>(registry, ElementType::Project);
    RegisterPage<KXBauAbschnittsPage>(registry, ElementType::Section);
    RegisterPage<KXGeschossPage>(registry, ElementType::Storey);
    RegisterPage<KXWohnungsPage>(registry, ElementType::Dwelling);
    RegisterPage<KXRaumPage>(registry, ElementType::Room);
}

/// The module's page in the host's options.
void RegisterOptionPage(HostRegistry& registry, CQnExtensionModule&)
{
    registry.RegisterOptionPage(std::make_shared<FormViewClassOf<KXKonfigPage>>());
}

/// What the module registers with the host, in the host's order: the navigation pages, the title,
/// the option page, the record classes and the bulk modifiers of component data.
using Registration = void (*)(HostRegistry&, CQnExtensionModule&);
// Run from top to bottom, so a row's place decides when the host gets it. The last function takes
// the registry alone; a lambda without captures adapts it, since only such a lambda converts to
// this function pointer.
constexpr Registration kRegistrations[] = {
    RegisterPages,
    RegisterTitle,
    RegisterOptionPage,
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
    // The destructor's body runs before the members are destroyed, so the keeper is withdrawn
    // while the list of trees still exists.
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

// The leading :: in the call picks the free function; without it the name would find this method,
// which would call itself without end.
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
    // Popped one by one because the standard fixes no order of destruction for clear(): trees
    // added as A, B, C go as C, B, A. An empty list is left as it is.
    while (!m_printData.empty())
        m_printData.pop_back();
}

KXExtensionModule& TheModule()
{
    static KXExtensionModule module;
    return module;
}
