/*
 * Sets up the building record with its own shading cache and one set of transfer functions, which
 * it passes to every calculation context made here. BeginCalculation replaces the context, so the
 * functions outlive a single run. Counts, areas and volumes are summed anew from the project's
 * sections on each call, and the set points are handed out as copies in the form that applies.
 */
#include "records/KXGebDaten.h"

#include "records/CalculationContext.h"
#include "records/KXZoneDaten.h"
#include "records/RoomSizes.h"
#include "records/StoredSetpoint.h"

#include "CQnDocument.h"
#include "CShadowManager.h"
#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"
#include "QnHost.h"

KXGebDaten::KXGebDaten()
    : m_diagnostic(QN_GLOBAL_DATA::CheckBetaCode() ? 1 : 0),
      m_shadingCache(std::make_unique<CShadowManager>()),
      m_transferFunctions(std::make_shared<KnownTransferFunctions>())
{
    SetKey(std::string(KX_BUILDING));
    SetModuleId(kCoolingLoadModuleId);
}

KXGebDaten::~KXGebDaten() = default;

void KXGebDaten::BeginCalculation()
{
    // Destroys the context of the previous run; a reference taken earlier from
    // GetCalculationContext must not be used after this.
    m_context = std::make_unique<CalculationContext>(m_transferFunctions);
}

CalculationContext& KXGebDaten::GetCalculationContext()
{
    if (!m_context)
        m_context = std::make_unique<CalculationContext>(m_transferFunctions);
    return *m_context;
}

float KXGebDaten::GetInternalLoadCount(int loadType) const
{
    float count = 0.0f;
    for (const CProElement* section : Sections())
        if (const auto* record = dynamic_cast<const KXZoneDaten*>(section->GetRecord(KX_BAUAB)))
            count += record->GetInternalLoadCount(loadType);
    return count;
}

double KXGebDaten::SumSectionAreas() const
{
    double area = 0.0;
    for (const CProElement* section : Sections())
        area += SumUsableRoomSizes(*section).floorArea;
    return area;
}

double KXGebDaten::SumSectionVolumes() const
{
    double volume = 0.0;
    for (const CProElement* section : Sections())
        volume += SumUsableRoomSizes(*section).volume;
    return volume;
}

std::vector<CProElement*> KXGebDaten::Sections() const
{
    const CProElement* project = GetElement();
    // A record without an element has no sections, so the sums above come out as 0.
    return project ? project->GetChildrenOfType(ElementType::Section) : std::vector<CProElement*>{};
}

KXGebDaten* KXGebDaten::Of(const CQnDocument& document)
{
    auto* building = dynamic_cast<KXGebDaten*>(document.GetProjectElement().GetRecord(KX_BUILDING));
    ReportNullPointer(building);
    return building;
}

const std::string& KXGebDaten::GetActivationPrompt() const
{
    // Kept in a member because the caller gets a reference; the next call overwrites the text.
    m_prompt = TranslateText("Möchten Sie die Kühllast dieses Projektes aktivieren oder deaktivieren?");
    return m_prompt;
}

namespace {

temperature AsApplied(temperature setpoint, int extended)
{
    // Changes only the by-value copy: the stored hourly values stay and apply again once the limit
    // is extended.
    if (!extended)
        setpoint.MakeConstant();
    return setpoint;
}

} // namespace

temperature KXGebDaten::GetCoolingSetpoint() const
{
    return AsApplied(m_coolingSetpoint, m_coolingLimitExtended);
}

temperature KXGebDaten::GetHeatingSetpoint() const
{
    return AsApplied(m_heatingSetpoint, m_heatingLimitExtended);
}
