#pragma once
// The usage-profile editor: 24 hour sliders and an all-hours slider over one hourly profile, the
// levels whose profile the edited object may take (its source), preset day profiles and the box
// "Editierbar auf Unterebene". It edits a working copy and writes every change at once into the
// edited object: the usage profile of a load, of the project or of a level, or the plant's operating
// profile. A change is reported once the sliders have rested for 200 ms, or when the editor hides,
// and only when the profile then differs from the one shown before the first change.
//
// It is the child of its container, COperatingTimeDlg, which passes on its record; a load is given
// with SetLoad. The kind says what is edited (ProfileKind).

#include "CDialog.h"

#include "settings/operatingTime.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>

#include <optional>
#include <vector>

class CInternalLoad;
class CProElex;
class KXGebDaten;
class QComboBox;
class QSlider;

/// What the usage-profile editor edits.
enum class ProfileKind : int
{
    RoomLoad = 0,       ///< a load of one room's list
    LevelUsage = 1,     ///< the usage profile of the project or of a building level
    PlantOperation = 2, ///< the plant's operating profile, on or off per hour
    GroupLoad = 3,      ///< a load of the assignment tabs that carries an id
};

/// The editor's report to its parent that the profile changed, with the window that has the focus.
class ProfileChangedEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 4);
    explicit ProfileChangedEvent(QWidget* focus) : QEvent(kType), focus(focus) {}
    QPointer<QWidget> focus;
};

class TimeProfilWnd : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12012;
    // Controls by number
    static constexpr int kFirstHourSlider = 2000; ///< 2000 … 2023, by shown hour
    static constexpr int kAllHoursSlider = 2024;
    static constexpr int kFirstHourLabel = 2100; ///< 2100 … 2123
    static constexpr int kAllHoursLabel = 2124;
    static constexpr int kSourceList = 1049;
    static constexpr int kPresetList = 1048;
    static constexpr int kEditableBox = 1066;
    static constexpr int kFrame = 1203;
    static constexpr int kLabelColumn = 1212;
    static constexpr int kTopScale = 1213;
    static constexpr int kBottomScale = 1175;
    static constexpr int kPresetCount = 7;
    /// The commit timer looks every second whether the sliders have rested for 200 ms.
    static constexpr int kCommitPeriodMs = 1000;
    static constexpr int kIdleDelayMs = 200;

    explicit TimeProfilWnd(QWidget* parent = nullptr);

    /// Before the window exists: the kind, the frame's text and the sliders' range.
    void SetProfileKind(ProfileKind kind);
    ProfileKind GetProfileKind() const { return m_kind; }
    void SetRecord(CProElex* record) { m_record = record; }
    CProElex* GetRecord() const { return m_record; }
    /// The load whose usage profile is edited; its source and profile become the editor's.
    void SetLoad(CInternalLoad* load);
    CInternalLoad* GetLoad() const { return m_load; }
    const operatingTime& GetWorkingCopy() const { return m_working; }
    int GetSourceMode() const;

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The edited object (TimeProfilTarget.cpp).
    operatingTime GetTarget() const;
    void WriteTarget(const operatingTime& profile);
    void SetSourceMode(int mode);
    bool IsEditable() const;
    void SetEditable(bool editable);
    /// The project's or the zone's own stored flag.
    int StoredEditableFlag() const;
    bool ZoneOwnsProfile() const;
    KXGebDaten* Building() const;
    void BuildSourceList();
    void AddSource(int mode);
    std::optional<bool> ShowEditableBox();
    void UpdateEnableState();

    // Sliders and presets (TimeProfilSliders.cpp).
    bool IsPlant() const { return m_kind == ProfileKind::PlantOperation; }
    int ShownValue(int percent) const;
    int StoredValue(int shown) const;
    void UpdateSliders();
    void UpdateCaption();
    void ReadSliders();
    void OnHourSliderMoved();
    void OnAllHoursSliderMoved(int value);
    void BuildPresets();
    void OnPresetSelected(int index);
    void OnSourceSelected();
    void OnEditableClicked();
    void BeginChange();
    void StartCommitTimer();
    void Commit();
    void LayOut();
    QFont FontForColumns(int columnWidth) const;

    ProfileKind m_kind = ProfileKind::LevelUsage;
    CProElex* m_record = nullptr;
    CInternalLoad* m_load = nullptr;
    int m_sourceMode = 0;
    bool m_editable = false; ///< the state of box 1066
    operatingTime m_working;
    operatingTime m_snapshot;
    std::vector<operatingTime> m_presets;
    int m_range = 100;
    int m_largest = 0;      ///< the largest shown value, in slider units
    bool m_filling = false; ///< the sliders are being set, not moved
    QBasicTimer m_commitTimer;
    QElapsedTimer m_sinceChange;

    std::vector<QSlider*> m_hourSliders;
    QSlider* m_allHours = nullptr;
    QComboBox* m_sources = nullptr;
    QComboBox* m_presetList = nullptr;
};
