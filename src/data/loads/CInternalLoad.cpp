/*
 * Holds what the load types share: the stored base fields, the choice of the usage profile that
 * applies, and the checks of the inputs. A usage source names either the load's own profile or a
 * setting level, which is reached through the owner list and its room; without a room the own
 * profile serves. Reading, writing and the editability test follow that same source. Validate
 * joins the virtual Check with CheckStoredValues and posts the result through the owner, so a
 * derived class replaces only its own part of the checks.
 */
#include "loads/CInternalLoad.h"

#include "loads/CInternalLoads.h"

#include "Checks.h"
#include "DataTree.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "NumberText.h"

#include <array>

namespace {

/// The usage sources in their stored order, 0 building ... 5 own.
constexpr std::array<std::string_view, 6> kUsageSourceTexts = {
    "Nutzungsprofil (Projekt)", "Nutzungsprofil (Bauabschnitt)", "Nutzungsprofil (Geschoss)",
    "Nutzungsprofil (Wohnung)", "Nutzungsprofil (Raum)",         "Nutzungsprofil (Individuell)",
};

// Accepts the level sources and the own profile; a number outside these must not be cast and
// passed to GetSettingLevel.
bool IsUsageSource(int source)
{
    return IsLevelSource(source) || source == int(SettingSource::Individual);
}

} // namespace

CInternalLoad::CInternalLoad(CInternalLoads* owner) : m_owner(owner)
{
    CInternalLoad::ResetDefaults();
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copying each member onto itself changes nothing
CInternalLoad& CInternalLoad::operator=(const CInternalLoad& other)
{
    m_name = other.m_name;
    m_count = other.m_count;
    m_usageFactor = other.m_usageFactor;
    m_convectiveShare = other.m_convectiveShare;
    m_usageSource = other.m_usageSource;
    m_usageProfile = other.m_usageProfile;
    // The mark travels with the values, so a copy of a load with unreadable fields gives the same
    // finding.
    m_unreadFields = other.m_unreadFields;
    return *this;
}

// Leaves the name as it is; a derived class that wants a default name sets it after this call.
void CInternalLoad::ResetDefaults()
{
    m_count = 1.0f;
    m_usageFactor = 100;
    m_convectiveShare = 100;
    m_usageSource = int(SettingSource::Building);
    m_usageProfile.Reset(100);
    m_id = 0;
    m_unreadFields = false;
}

std::string CInternalLoad::GetName() const
{
    return m_name.empty() ? TranslateText("<Unbenannt>") : m_name;
}

void CInternalLoad::ReadFromText(CProAttBase& attribute)
{
    // Only the mark is cleared here. The other fields keep what they held when their text is
    // absent or unreadable, so the load has to be reset before reading.
    m_unreadFields = false;
    std::string profile;
    if (attribute.getSubString(profile))
        m_usageProfile.FromString(profile);
    attribute.getSubString(m_count);
    // A field that stands but holds no whole number keeps the reset's value and marks the load.
    const auto whole = [&attribute, this](int& field) {
        std::string text;
        if (attribute.getSubString(text) && !ParseNumber(text, field))
            m_unreadFields = true;
    };
    whole(m_usageFactor);
    whole(m_convectiveShare);
    // A damaged file's unknown source keeps the reset's.
    int source = m_usageSource;
    // Read into a local first, so that an unknown number never reaches m_usageSource. A stored 9,
    // for example, parses well but is no usage source: the previous source stays and the load is
    // marked.
    whole(source);
    if (IsUsageSource(source))
        m_usageSource = source;
    else
        m_unreadFields = true;
    attribute.getSubString(m_name);
}

// The order must match ReadFromText, since fields carry no names. Derived classes append theirs
// after the name.
void CInternalLoad::WriteToText(CProAttBase& attribute) const
{
    attribute.setSubString(m_usageProfile.ToString());
    attribute.setSubString(m_count);
    attribute.setSubString(m_usageFactor);
    attribute.setSubString(m_convectiveShare);
    attribute.setSubString(m_usageSource);
    attribute.setSubString(m_name);
}

std::string CInternalLoad::GetUsageSourceText(int source) const
{
    if (source == -1)
        source = m_usageSource;
    // Also catches an unknown number taken from m_usageSource, which would otherwise index past
    // the table.
    if (source < 0 || source >= int(kUsageSourceTexts.size())) {
        ReportUnintendedRoutine(false);
        return {};
    }
    return TranslateText(kUsageSourceTexts[source]);
}

bool CInternalLoad::SetUsageSourceFromText(std::string_view text)
{
    // Compares with the translated texts, so the text must be in the language now in use. The
    // index found is the stored source number; without a match the source stays unchanged.
    for (std::size_t source = 0; source < kUsageSourceTexts.size(); ++source)
        if (text == TranslateText(kUsageSourceTexts[source])) {
            m_usageSource = int(source);
            return true;
        }
    return false;
}

std::string CInternalLoad::GetTemperatureSourceText(int) const
{
    // Reached only for load types that have no temperature source and so do not override this.
    ReportUnintendedRoutine(false);
    return {};
}

bool CInternalLoad::SetTemperatureSourceFromText(std::string_view)
{
    ReportUnintendedRoutine(false);
    return false;
}

int CInternalLoad::GetType() const
{
    return m_owner ? m_owner->GetType() : -1;
}

LoadRoom* CInternalLoad::GetRoom() const
{
    return m_owner ? m_owner->GetRoom() : nullptr;
}

int CInternalLoad::CheckedUsageSource() const
{
    const bool known = IsUsageSource(m_usageSource);
    ReportUnintendedRoutine(known);
    return known ? m_usageSource : int(SettingSource::Individual);
}

const operatingTime& CInternalLoad::GetUsageProfile() const
{
    const int source = CheckedUsageSource();
    LoadRoom* room = GetRoom();
    if (source == int(SettingSource::Individual) || !room)
        return m_usageProfile;
    // The level is looked up at each call, so a changed setting takes effect without any update of
    // the load.
    LoadSettingLevel* level = room->GetSettingLevel(SettingSource(source));
    if (!level) {
        // A missing building record is a fault; a missing section, storey or dwelling is not.
        if (source == int(SettingSource::Building))
            ReportNullPointer(level);
        return m_usageProfile;
    }
    return level->GetUsageProfile();
}

void CInternalLoad::SetUsageProfile(const operatingTime& profile)
{
    // The two differ only for an unknown source. A 9 is checked as 5, so the load switches to its
    // own profile before the new one is stored.
    if (m_usageSource != CheckedUsageSource())
        m_usageSource = int(SettingSource::Individual);
    LoadRoom* room = GetRoom();
    if (m_usageSource == int(SettingSource::Individual) || !room) {
        m_usageProfile = profile;
        return;
    }
    // The profile goes to the level and not into the load, so it changes for whatever else uses
    // that level's profile.
    if (LoadSettingLevel* level = room->GetSettingLevel(SettingSource(m_usageSource)))
        level->SetUsageProfile(profile);
}

bool CInternalLoad::IsUsageProfileEditable() const
{
    const int source = CheckedUsageSource();
    LoadRoom* room = GetRoom();
    if (source == int(SettingSource::Individual) || !room)
        return true;
    LoadSettingLevel* level = room->GetSettingLevel(SettingSource(source));
    // A level decides for itself whether its profile may be edited.
    return level ? level->IsUsageProfileEditable() : true;
}

bool CInternalLoad::ResolvesUsageSourceTo(int mode) const
{
    // Building and own profile are end points and compare directly. A section, storey, dwelling or
    // room may pass on to another level, so it is asked where it ends up. An unknown source, or a
    // load without a room, resolves to nothing and gives false.
    if (m_usageSource == int(SettingSource::Building) || m_usageSource == int(SettingSource::Individual))
        return mode == m_usageSource;
    LoadRoom* room = GetRoom();
    LoadSettingLevel* level =
        room && IsLevelSource(m_usageSource) ? room->GetSettingLevel(SettingSource(m_usageSource)) : nullptr;
    return level && level->ResolvesUsageSourceTo(mode);
}

double CInternalLoad::UsageShare(int hour) const
{
    return GetUsageProfile().GetHour(hour) * 0.01;
}

std::vector<LoadFinding> CInternalLoad::Check() const
{
    std::vector<LoadFinding> findings;
    if (m_name.empty())
        findings.push_back({MessageKind::Warning, 4, TranslateText("Innere Last hat keinen Namen.")});
    // Written as a negation so that a negative count and a NaN are caught along with 0.
    if (!(m_count > 0.0f))
        findings.push_back({MessageKind::Error, 0, NamedText("Innere Last \"1!%s\" hat eine Anzahl von 0.")});
    return findings;
}

std::vector<LoadFinding> CInternalLoad::CheckStoredValues() const
{
    std::vector<LoadFinding> findings;
    if (!IsStoredPercent(m_usageFactor) || !IsStoredPercent(m_convectiveShare))
        findings.push_back(
            {MessageKind::Error, 0,
             NamedText("Innere Last \"1!%s\" hat einen Prozentwert außerhalb von 0 bis 100.")});
    if (m_unreadFields)
        findings.push_back(
            {MessageKind::Error, 0,
             NamedText("Innere Last \"1!%s\" hat gespeicherte Werte, die keine ganzen Zahlen sind.")});
    // The own profile matters only while it is the source; otherwise its values are not used and
    // give no finding here.
    if (m_usageSource == int(SettingSource::Individual) && m_usageProfile.HasImpossibleValues())
        findings.push_back(
            {MessageKind::Error, 0, NamedText("Innere Last \"1!%s\" hat ein ungültiges Nutzungsprofil.")});
    return findings;
}

bool CInternalLoad::Validate(int row) const
{
    bool anyError = false;
    std::vector<LoadFinding> findings = Check();
    for (LoadFinding& finding : CheckStoredValues())
        findings.push_back(std::move(finding));
    for (const LoadFinding& finding : findings) {
        // The loop does not stop at the first error, so all findings get posted. Warnings are
        // posted too but leave the result false, and a load without an owner still returns the
        // right result.
        anyError = anyError || finding.kind == MessageKind::Error;
        if (m_owner)
            m_owner->PostFinding(finding, row);
    }
    return anyError;
}

std::string CInternalLoad::NamedText(std::string_view key) const
{
    // Takes the raw name and not GetName, so an unnamed load appears with an empty name in the
    // message.
    return FormatText(TranslateText(key), {FmtPar(m_name)});
}
