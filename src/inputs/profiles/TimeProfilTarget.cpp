// What the usage-profile editor edits, by its kind and its record or load: the profile it reads and
// writes, the source that the object takes its profile from, the editable-on-sub-level flag, the
// sources that it offers and which of its controls may be used.

#include "profiles/TimeProfilWnd.h"

#include "elements/Ancestors.h"
#include "loads/CInternalLoad.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "QnHost.h"
#include "TranslateWindow.h"

#include <QComboBox>
#include <QSlider>

#include <array>
#include <optional>

namespace {

/// The texts of the sources 0 (project) to 5 (individual).
constexpr std::array<std::string_view, 6> kSourceTexts = {
    "Nutzungsprofil (Projekt)", "Nutzungsprofil (Bauabschnitt)", "Nutzungsprofil (Geschoss)",
    "Nutzungsprofil (Wohnung)", "Nutzungsprofil (Raum)",         "Nutzungsprofil (Individuell)",
};

// Source modes double as indices into kSourceTexts, so the SettingSource values and the order of
// those texts have to agree.
constexpr int kBuildingSource = int(SettingSource::Building);

} // namespace

// The document comes from the record's element, or from the host when there is no record or
// element. Null when there is no document or its project element has no building record; callers
// then skip the hour shift.
KXGebDaten* TimeProfilWnd::Building() const
{
    CQnDocument* document = m_record && m_record->GetElement() ? &m_record->GetElement()->GetDocument()
                                                               : QnHost::Instance().GetDocument();
    return document ? dynamic_cast<KXGebDaten*>(document->GetProjectElement().GetRecord(KX_BUILDING))
                    : nullptr;
}

// Picks the profile by kind first, then by the type of the record. Where the kind finds no fitting
// record or load, the working profile comes back, so the editor keeps what it shows.
operatingTime TimeProfilWnd::GetTarget() const
{
    auto* building = dynamic_cast<KXGebDaten*>(m_record);
    auto* zone = dynamic_cast<KXZoneDaten*>(m_record);
    switch (m_kind) {
    case ProfileKind::PlantOperation:
        if (building)
            return building->m_operatingProfile;
        if (auto* room = dynamic_cast<KXRaumDaten*>(m_record))
            return room->GetOperatingProfile();
        break;
    case ProfileKind::RoomLoad:
    case ProfileKind::GroupLoad:
        if (m_load)
            return m_load->GetUsageProfile();
        break;
    case ProfileKind::LevelUsage:
        if (zone)
            return zone->GetUsageProfile();
        if (building)
            return building->GetUsageProfile();
        ReportUnintendedRoutine(!m_record);
        break;
    }
    return m_working;
}

// The counterpart of GetTarget: the two must pick the same object for a kind, or a save would land
// elsewhere than the next load reads. Without a fitting object nothing is written.
void TimeProfilWnd::WriteTarget(const operatingTime& profile)
{
    auto* building = dynamic_cast<KXGebDaten*>(m_record);
    auto* zone = dynamic_cast<KXZoneDaten*>(m_record);
    switch (m_kind) {
    case ProfileKind::PlantOperation:
        if (building)
            building->m_operatingProfile = profile;
        else if (auto* room = dynamic_cast<KXRaumDaten*>(m_record))
            room->SetOperatingProfile(profile);
        return;
    case ProfileKind::RoomLoad:
    case ProfileKind::GroupLoad:
        if (m_load)
            m_load->SetUsageProfile(profile);
        return;
    case ProfileKind::LevelUsage:
        if (zone)
            zone->SetUsageProfile(profile);
        else if (building)
            building->SetUsageProfile(profile);
        return;
    }
}

// A load takes precedence over the record, so with both set the mode is the load's. A building has
// no stored source and answers with the project's.
int TimeProfilWnd::GetSourceMode() const
{
    if (m_load)
        return m_load->m_usageSource;
    if (auto* zone = dynamic_cast<KXZoneDaten*>(m_record))
        return zone->m_usageSource;
    ReportUnintendedRoutine(!m_record || dynamic_cast<KXGebDaten*>(m_record));
    return kBuildingSource;
}

void TimeProfilWnd::SetSourceMode(int mode)
{
    if (m_load)
        m_load->m_usageSource = mode;
    else if (auto* zone = dynamic_cast<KXZoneDaten*>(m_record))
        zone->m_usageSource = mode;
}

/// A zone owns its profile when its source names its own level.
bool TimeProfilWnd::ZoneOwnsProfile() const
{
    auto* zone = dynamic_cast<KXZoneDaten*>(m_record);
    // The zone's key tells its level. A zone whose key is not in the table, or a record that is no
    // zone, owns nothing.
    for (const ZoneLevel& level : kZoneLevels)
        if (zone && zone->GetKey() == level.key)
            return zone->m_usageSource == int(level.source);
    return false;
}

// Gives the state of the check box, not whether the sliders may be moved; ShowEditableBox decides
// that.
bool TimeProfilWnd::IsEditable() const
{
    const int source = m_load ? m_load->m_usageSource : kBuildingSource;
    switch (m_kind) {
    case ProfileKind::PlantOperation:
        return true;
    case ProfileKind::RoomLoad:
        return !m_load || m_load->IsUsageProfileEditable();
    case ProfileKind::GroupLoad:
        // A group load that follows a storey, say, gives false whatever the load itself answers.
        return (source == kBuildingSource || source == int(SettingSource::Individual)) &&
               (!m_load || m_load->IsUsageProfileEditable());
    case ProfileKind::LevelUsage:
        if (auto* zone = dynamic_cast<KXZoneDaten*>(m_record))
            return zone->IsUsageProfileEditable() != 0;
        if (auto* building = dynamic_cast<KXGebDaten*>(m_record))
            return building->m_usageProfileEditableBelow != 0;
        return true;
    }
    return true;
}

// A zone that takes its profile from another level is left alone, so saving the box does not
// overwrite the flag stored in that zone.
void TimeProfilWnd::SetEditable(bool editable)
{
    if (auto* building = dynamic_cast<KXGebDaten*>(m_record))
        building->m_usageProfileEditableBelow = editable ? 1 : 0;
    else if (auto* zone = dynamic_cast<KXZoneDaten*>(m_record); zone && ZoneOwnsProfile())
        zone->m_usageProfileEditableBelow = editable ? 1 : 0;
}

// The raw flag, not the effective answer of IsEditable; OnEditableClicked compares it before and
// after the click to see whether stored data changed.
int TimeProfilWnd::StoredEditableFlag() const
{
    if (auto* building = dynamic_cast<KXGebDaten*>(m_record))
        return building->m_usageProfileEditableBelow;
    if (auto* zone = dynamic_cast<KXZoneDaten*>(m_record))
        return zone->m_usageProfileEditableBelow;
    return 0;
}

void TimeProfilWnd::AddSource(int mode)
{
    // The mode travels as item data because it differs from the list index: with neither sections
    // nor dwellings in use, a group load lists project, storey and room at 0, 1 and 2, but their
    // modes are 0, 2 and 4.
    m_sources->addItem(Tr(kSourceTexts[std::size_t(mode)], Translations()), mode);
}

void TimeProfilWnd::BuildSourceList()
{
    m_sources->clear();
    m_sources->setEnabled(true);
    // A group load's choices follow the levels the document uses, not the ancestors of a record.
    if (m_kind == ProfileKind::GroupLoad) {
        const CQnDocument* document = QnHost::Instance().GetDocument();
        AddSource(kBuildingSource);
        if (document && document->SectionsInUse())
            AddSource(int(SettingSource::Section));
        AddSource(int(SettingSource::Storey));
        if (document && document->DwellingsInUse())
            AddSource(int(SettingSource::Dwelling));
        AddSource(int(SettingSource::Room));
    } else if (dynamic_cast<KXGebDaten*>(m_record)) {
        AddSource(kBuildingSource);
        // The project is the top level and has one possible source, so the list is shown but
        // locked.
        m_sources->setEnabled(false);
    } else if (m_record) {
        AddSource(kBuildingSource);
        for (const ZoneLevel& level : kZoneLevels) {
            const auto* found = dynamic_cast<const KXZoneDaten*>(
                GetAncestorData(m_record->GetElement(), level.type, level.key));
            if (!found)
                return; // the levels end here, and with them the list
            // A zone that itself follows the project would offer the same profile as the first
            // entry, so it is left out. The edited record stays in even then, or it could not be
            // switched to a profile of its own.
            if (found->m_usageSource != kBuildingSource || found == m_record)
                AddSource(int(level.source));
        }
    } else {
        return;
    }
    if (m_load)
        AddSource(int(SettingSource::Individual));
}

/// Shows and enables box 1066 by the kind; whether the profile itself may be edited, nothing when
/// the kind lacks its record or load.
std::optional<bool> TimeProfilWnd::ShowEditableBox()
{
    QWidget* box = GetDlgItem(kEditableBox);
    const int source = GetSourceMode();
    switch (m_kind) {
    case ProfileKind::PlantOperation:
        // Plant operation has no source, preset or inheritance flag, so the three controls of the
        // top row disappear and LayOut gives their space to the sliders.
        for (const int id : {kEditableBox, kPresetList, kSourceList})
            GetDlgItem(id)->hide();
        return true;
    case ProfileKind::RoomLoad:
        ReportNullPointer(m_load);
        // The empty result makes UpdateEnableState stop before it changes the sliders.
        if (!m_load)
            return std::nullopt;
        box->setVisible(source != int(SettingSource::Individual));
        // For loads the box is display only: DoDataExchange writes the flag back for LevelUsage
        // alone.
        box->setEnabled(false);
        return m_load->IsUsageProfileEditable();
    case ProfileKind::LevelUsage: {
        ReportNullPointer(m_record);
        if (!m_record)
            return std::nullopt;
        const bool owned = dynamic_cast<KXGebDaten*>(m_record) || ZoneOwnsProfile();
        box->show();
        box->setEnabled(owned);
        auto* zone = dynamic_cast<KXZoneDaten*>(m_record);
        // A zone that does not own its profile can still be edited when its IsUsageProfileEditable
        // allows it.
        return owned || !zone || zone->IsUsageProfileEditable() != 0;
    }
    case ProfileKind::GroupLoad:
        ReportNullPointer(m_load);
        if (!m_load)
            return std::nullopt;
        box->setVisible(source == kBuildingSource);
        box->setEnabled(false);
        // Under a source such as the storey the box is hidden and the sliders are locked, since
        // the profile then belongs to that level.
        return source == kBuildingSource || source == int(SettingSource::Individual);
    }
    return true;
}

void TimeProfilWnd::UpdateEnableState()
{
    OnValueChanged(*this);
    const std::optional<bool> enable = ShowEditableBox();
    if (!enable)
        return;
    // The preset list is hidden for the plant, so its state matters for the other kinds only.
    if (!IsPlant())
        m_presetList->setEnabled(*enable);
    for (QSlider* slider : m_hourSliders)
        slider->setEnabled(*enable);
    m_allHours->setEnabled(*enable);
    UpdateData(false);
}
