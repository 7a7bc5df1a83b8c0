#include "records/KXGebDaten.h"

#include "records/KXZoneDaten.h"
#include "records/StoredSetpoint.h"

#include "CQnDocument.h"
#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "conduction/WdWallContainer.h"
#include "solar/WdRadiation.h"

KXGebDaten::KXGebDaten() : m_diagnostic(QN_GLOBAL_DATA::CheckBetaCode() ? 1 : 0)
{
    SetKey(std::string(KX_BUILDING));
    SetModuleId(kCoolingLoadModuleId);
}

// The process-wide calculators go with the project; each is made again on its next use. The shading
// cache joins them when external shading lands.
KXGebDaten::~KXGebDaten()
{
    WdWallContainer::DestroyInstance();
    WdRadiation::DestroyInstance();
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
        area += section->SumOfRoomFloorAreas();
    return area;
}

double KXGebDaten::SumSectionVolumes() const
{
    double volume = 0.0;
    for (const CProElement* section : Sections())
        volume += section->SumOfRoomVolumes();
    return volume;
}

std::vector<CProElement*> KXGebDaten::Sections() const
{
    const CProElement* project = GetElement();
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
    m_prompt = TranslateText("Möchten Sie die Kühllast dieses Projektes aktivieren oder deaktivieren?");
    return m_prompt;
}

temperature& KXGebDaten::GetCoolingSetpoint()
{
    if (!m_coolingLimitExtended)
        m_coolingSetpoint.MakeConstant();
    return m_coolingSetpoint;
}

temperature& KXGebDaten::GetHeatingSetpoint()
{
    if (!m_heatingLimitExtended)
        m_heatingSetpoint.MakeConstant();
    return m_heatingSetpoint;
}

std::unique_ptr<CProNodeBase> KXGebDaten::WriteToNode() const
{
    using namespace BuildingAttributes;
    auto node = std::make_unique<CProNodeBase>(std::string(KX_BUILDING));
    WriteFieldsAttribute(*node, kFields,
                         [this](StoredFieldWriter& fields) { VisitStoredFields(*this, fields); });
    m_calculationKonfig.WriteToNode(*node, kCalculation);
    m_usageProfile.WriteAttr(*node, kUsageProfile);
    m_coolingSetpoint.WriteToNode(*node, kCoolingSetpoint);
    m_heatingSetpoint.WriteToNode(*node, kHeatingSetpoint);
    m_convectionCoefficients.WriteToNode(*node, kConvection);
    m_climateSetting.WriteToNode(*node);
    m_shadingConfigs.WriteToNode(*node);
    m_surfaceResistances.WriteToNode(*node, kResistances);
    m_viewStates.WriteToNode(*node);
    m_operatingProfile.WriteAttr(*node, kOperatingProfile);
    m_humidityKonfig.WriteToNode(node.get());
    m_roomGroups.AddToNode(*node);
    return node;
}

bool KXGebDaten::ReadFromNode(CProNodeBase& node, int version)
{
    using namespace BuildingAttributes;
    // Each attribute is looked up after the one found before it, in the stored order.
    const CProAttBase* found = nullptr;
    const auto read = [&](std::string_view name, const auto& take) {
        if (const CProAttBase* attribute = node.findAttr(name, found)) {
            take(*attribute);
            found = attribute;
        }
    };
    read(kFields, [this](const CProAttBase& a) {
        ReadFieldsAttribute(a.GetValue(),
                            [this](StoredFieldReader& fields) { VisitStoredFields(*this, fields); });
    });
    read(kCalculation, [this](const CProAttBase& a) { m_calculationKonfig.ReadFromText(a.GetValue()); });
    read(kUsageProfile, [this](const CProAttBase& a) { m_usageProfile.ReadAttr(a.GetValue()); });
    read(kCoolingSetpoint,
         [this](const CProAttBase& a) { ReadStoredSetpoint(m_coolingSetpoint, a.GetValue()); });
    read(kHeatingSetpoint,
         [this](const CProAttBase& a) { ReadStoredSetpoint(m_heatingSetpoint, a.GetValue()); });
    read(kConvection, [this](const CProAttBase& a) { m_convectionCoefficients.ReadFromText(a.GetValue()); });
    m_climateSetting.ReadFromNode(node);
    m_shadingConfigs.ReadFromNode(node);
    read(kResistances, [this](const CProAttBase& a) { m_surfaceResistances.ReadFromText(a.GetValue()); });
    m_viewStates.ReadFromNode(node);
    read(kOperatingProfile, [this](const CProAttBase& a) { m_operatingProfile.ReadAttr(a.GetValue()); });
    m_humidityKonfig.ReadFromNode(&node, found);
    m_roomGroups.ReadFromNode(node, version);
    return true;
}
