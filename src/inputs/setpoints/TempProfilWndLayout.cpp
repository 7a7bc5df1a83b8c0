// The set-point editor's controls: building them, the source and preset lists, texts, enable
// states and which rows show.

#include "TempProfilWnd.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ControlIds.h"
#include "DialogItems.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "elements/Ancestors.h"
#include "loads/CInternalInfLoad.h"
#include "records/KXBauteilDaten.h"
#include "settings/TemperatureSourceTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

/// A preset's hours at the upper bound: calculation hours, inclusive.
struct PresetHours
{
    int from, to;
};
// The order is fixed by use: position i is m_presets[i] and list entry i + 1. Two ranges leave a
// gap between them: {8, 12} and {14, 17} keep hour 13 at the lower bound.
const std::vector<std::vector<PresetHours>> kPresetHours = {
    {{0, 23}}, {{6, 17}}, {{6, 19}}, {{8, 17}}, {{8, 19}}, {{8, 12}, {14, 17}}, {{8, 12}, {14, 19}},
};

/// The letters a list shows at least; a longer entry shows whole in the open list.
constexpr int kListLetters = 16;

} // namespace

QComboBox* TempProfilWnd::Combo(int id) const
{
    return FindControlAs<QComboBox>(*this, id);
}

// The widgets are made without a parent; they get one when the caller adds the row to the frame's
// layout.
QLayout* TempProfilWnd::BuildLimitRow(int editId, int pickId, int unitId)
{
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit;
    SetControlId(*edit, editId);
    // Measured in the font in use: the longest expected value plus some slack.
    edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-273,15____")));
    // Brings the field's events to eventFilter, which handles leaving the field and its keys.
    edit->installEventFilter(this);
    row->addWidget(edit);
    row->addWidget(MakePickButton(*this, pickId));
    auto* unit = new QLabel(QStringLiteral("°C"));
    SetControlId(*unit, unitId);
    row->addWidget(unit);
    row->addStretch(1);
    return row;
}

// Builds the rows from top to bottom: source, flag and preset, then the upper limit, then the
// lower. Both the constant row and the curve of each limit are made here; UpdateVisibility later
// shows the one that applies.
void TempProfilWnd::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(QStringLiteral("Solltemperatureinstellung"), this);
    SetControlId(*frame, kSetpointFrame);
    outer->addWidget(frame);
    auto* rows = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    for (const int id : {kSourceList, kEditableBelowBox, kPresetList}) {
        QWidget* control = id == kEditableBelowBox ? static_cast<QWidget*>(new QCheckBox) : new QComboBox;
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // Takes the width from a fixed number of letters, so that a long preset description
            // does not widen the whole editor.
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            list->setMinimumContentsLength(kListLetters);
        }
        SetControlId(*control, id);
        top->addWidget(control, 1);
    }
    rows->addLayout(top);
    const auto addBox = [&](int id) {
        auto* box = new QCheckBox;
        SetControlId(*box, id);
        rows->addWidget(box);
    };
    for (TempVerlaufWnd* curve : {&m_upperCurve, &m_lowerCurve})
        curve->Create(); // before the layout takes them in
    addBox(kUpperExtendedBox);
    rows->addLayout(BuildLimitRow(kUpperEdit, kUpperPick, kUpperUnit));
    // The curves have the only stretch factors among the rows, so a visible curve gets the spare
    // height.
    rows->addWidget(&m_upperCurve, 1);
    addBox(kLowerActiveBox);
    addBox(kLowerExtendedBox);
    rows->addLayout(BuildLimitRow(kLowerEdit, kLowerPick, kLowerUnit));
    rows->addWidget(&m_lowerCurve, 1);
    // Takes up the spare height while both curves are hidden, which keeps the rows together at the
    // top.
    rows->addStretch(0);
    for (TempVerlaufWnd* curve : {&m_upperCurve, &m_lowerCurve})
        curve->setMinimumHeight(curve->NeededHeight());
    SetDlgItemTextChecked(this, kEditableBelowBox, QStringLiteral("Editierbar auf Unterebene"));
    UpdateLimitTexts();
    // Comes last because it finds the controls by id: they must exist and already belong to this
    // window.
    ConnectControls();
}

// Qt sends clicked and activated for the user's actions, not for setChecked or setCurrentIndex, so
// loading values into the controls does not call these handlers.
void TempProfilWnd::ConnectControls()
{
    const auto onClick = [this](int id, void (TempProfilWnd::*handler)()) {
        connect(FindControlAs<QCheckBox>(*this, id), &QCheckBox::clicked, this, handler);
    };
    onClick(kEditableBelowBox, &TempProfilWnd::OnFlagClicked);
    onClick(kLowerActiveBox, &TempProfilWnd::OnFlagClicked);
    onClick(kUpperExtendedBox, &TempProfilWnd::OnUpperExtendedClicked);
    onClick(kLowerExtendedBox, &TempProfilWnd::OnLowerExtendedClicked);
    connect(Combo(kSourceList), &QComboBox::activated, this, &TempProfilWnd::OnSourceSelected);
    connect(Combo(kPresetList), &QComboBox::activated, this, &TempProfilWnd::OnPresetSelected);
    // The button's id is passed on; OnPickVariable accepts it as well as the id of the field.
    for (const int id : {kUpperPick, kLowerPick})
        connect(FindControlAs<QToolButton>(*this, id), &QToolButton::clicked, this,
                [this, id] { OnPickVariable(id); });
}

// The first caption names the upper limit only while a lower one is active. That is why both a
// load and a save call this again.
void TempProfilWnd::UpdateLimitTexts()
{
    SetDlgItemTextChecked(
        this, kUpperExtendedBox,
        Tr(m_lowerActive ? "obere Temperaturgrenze erweitern" : "Temperaturgrenze erweitern",
           Translations()));
    SetDlgItemTextChecked(this, kLowerActiveBox, Tr("untere Temperaturgrenze aktivieren", Translations()));
    SetDlgItemTextChecked(this, kLowerExtendedBox, Tr("untere Temperaturgrenze erweitern", Translations()));
}

// Offers the sources that fit the record. A project has just the building, a zone gets the levels
// from the building down to the room, and a load or component gets outside air and its own value
// as well.
void TempProfilWnd::BuildSourceList()
{
    QComboBox* list = Combo(kSourceList);
    if (!list)
        return;
    // Clearing and filling move the current index, which would otherwise send signals.
    const QSignalBlocker blocker(list);
    list->clear();
    const auto add = [&](SettingSource source) {
        list->addItem(Tr(kTemperatureSourceTexts[std::size_t(source)], Translations()), int(source));
    };
    SetpointAccess access(m_record, m_load);
    const CProElement* element = m_record ? m_record->GetElement() : nullptr;
    // Gives two answers: whether the level exists above the element, and whether it is offered. It
    // is offered if its source is not 0 or if it is the edited record itself.
    const auto offered = [&](const ZoneLevel& level) {
        auto* zone = dynamic_cast<KXZoneDaten*>(GetAncestorData(element, level.type, level.key));
        return std::pair{zone != nullptr, zone && (zone->m_setpointSource != 0 || zone == m_record)};
    };
    if (!m_load && !access.IsComponent()) {
        if (access.IsProject()) {
            add(SettingSource::Building);
            // With a single entry there is nothing to choose.
            list->setEnabled(false);
        } else if (access.Zone()) {
            add(SettingSource::Building);
            // Leaving early in this branch skips SelectSource at the end; the load that showEvent
            // runs next makes the selection.
            for (const ZoneLevel& level : kLevelsAboveRooms) {
                const auto [exists, offer] = offered(level);
                if (!exists)
                    return; // the list ends here
                if (offer)
                    add(level.source);
            }
            if (!GetAncestorData(element, ElementType::Room, KX_RAUM))
                return;
            add(SettingSource::Room);
        }
    } else {
        // The order is the reverse of the zone list: the room first, then the levels above it
        // walked backwards, and the building last.
        for (const SettingSource source :
             {SettingSource::OutsideAir, SettingSource::Individual, SettingSource::Room})
            add(source);
        // A shared load does not look at ancestors: the storey is always offered, dwellings and
        // sections only where the document uses them.
        if (access.IsSharedLoad()) {
            const CQnDocument& document = CurrentDocument();
            if (document.DwellingsInUse())
                add(SettingSource::Dwelling);
            add(SettingSource::Storey);
            if (document.SectionsInUse())
                add(SettingSource::Section);
        } else
            for (auto level = kLevelsAboveRooms.rbegin(); level != kLevelsAboveRooms.rend(); ++level)
                if (offered(*level).second)
                    add(level->source);
        add(SettingSource::Building);
    }
    SelectSource();
}

void TempProfilWnd::SelectSource()
{
    // Without an entry of the present source none is selected, so that showing the list changes nothing.
    if (QComboBox* list = Combo(kSourceList)) {
        const QSignalBlocker blocker(list);
        // findData gives -1 for a missing source, which clears the selection; OnSourceSelected
        // then leaves the source as it is.
        list->setCurrentIndex(list->findData(m_source));
    }
}

// Runs at each exchange, because the presets take their two values from the bounds of the present
// upper target. Without a target, 19 and 24 stand in.
void TempProfilWnd::BuildPresets()
{
    if (m_presets.size() != kPresetHours.size())
        m_presets.assign(kPresetHours.size(), temperature());
    const CTemperatur low = m_upper ? m_upper->GetLowerBound() : CTemperatur(19.0);
    const CTemperatur high = m_upper ? m_upper->GetUpperBound() : CTemperatur(24.0);
    QComboBox* list = Combo(kPresetList);
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItem(Tr("<Tagesgang Auswahl>", Translations()), 0);
    for (std::size_t i = 0; i < m_presets.size(); ++i) {
        temperature& preset = m_presets[i];
        preset.SetConstant(float(low.GetCelsius()));
        preset.SetLowerBound(low);
        preset.SetUpperBound(high);
        // The whole day is set to the low value first, since a later call would wipe out the
        // raised hours. With bounds 19 and 24 the preset {6, 17} has 24 from hour 6 through 17 and
        // 19 in the others.
        preset.SetRange(0, 23, float(low.GetCelsius()));
        for (const PresetHours& hours : kPresetHours[i])
            preset.SetRange(hours.from, hours.to, float(high.GetCelsius()));
        list->addItem(QString::fromStdString(preset.Describe(true, false)), int(i + 1));
    }
    // Back to the prompt: the list applies a preset once and does not show which one is in use.
    list->setCurrentIndex(0);
}

void TempProfilWnd::UpdateEnableState()
{
    // Without a record the controls keep the state they had.
    if (!m_record)
        return;
    SetpointAccess access(m_record, m_load);
    const bool enabled = access.IsEditable(m_source);
    // This box does not follow IsEditable like the others: it asks whether the record is the
    // project or owns its set points.
    EnableDlgItem(this, kEditableBelowBox, !m_load && (access.IsProject() || access.OwnsSetpoints()));
    for (const int id : {kPresetList, kUpperExtendedBox, kUpperEdit, kUpperPick})
        EnableDlgItem(this, id, enabled);
    // A load uses only the upper controls, so the lower ones stay disabled even when it is
    // editable.
    const bool lowerEnabled = !m_load && enabled;
    for (const int id : {kLowerActiveBox, kLowerExtendedBox, kLowerEdit, kLowerPick})
        EnableDlgItem(this, id, lowerEnabled);
    m_upperCurve.SetEnabledValue(enabled);
    m_lowerCurve.SetEnabledValue(lowerEnabled);
}

// For each limit either the constant row or the curve shows, never both. With an active lower
// limit, a constant upper and an extended lower one, the upper field and the lower curve are
// visible.
void TempProfilWnd::UpdateVisibility()
{
    SetpointAccess access(m_record, m_load);
    const bool own = m_source == int(SettingSource::Individual);
    ShowDlgItem(this, kEditableBelowBox, !(own && (m_load || access.IsComponent())));
    for (const int id : {kUpperEdit, kUpperPick, kUpperUnit})
        ShowDlgItem(this, id, !m_upperExtended);
    ShowDlgItem(this, kPresetList, m_upperExtended);
    m_upperCurve.setVisible(m_upperExtended);
    const bool pair = !m_load && !access.IsComponent();
    ShowDlgItem(this, kLowerActiveBox, pair);
    // The lower rows need both a record with a pair of limits and the box that activates the lower
    // one.
    const bool lower = pair && m_lowerActive;
    ShowDlgItem(this, kLowerExtendedBox, lower);
    for (const int id : {kLowerEdit, kLowerPick, kLowerUnit})
        ShowDlgItem(this, id, lower && !m_lowerExtended);
    m_lowerCurve.setVisible(lower && m_lowerExtended);
    ShowDlgItem(this, kSourceList, true);
    // Makes the layout take in the rows just shown or hidden before the height is measured; the
    // owner sizes its window by that height.
    layout()->activate();
    m_neededHeight = minimumSizeHint().height();
}
