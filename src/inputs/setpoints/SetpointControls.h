#pragma once
// The numbers of the set-point editors' controls and templates, and what the editors share: the
// document their temperatures are bound in, the project's hour shift, and the owner that hears of a
// change.

#include <QToolButton>
#include <functional>

class QFocusEvent;

class CQnDocument;
class KXGebDaten;

// Templates and help numbers.
inline constexpr int kCurveEditorTemplate = 12041;
inline constexpr int kSetpointEditorTemplate = 12031;
inline constexpr int kSetpointDialogTemplate = 12019;
inline constexpr int kModalSetpointDialogTemplate = 12024;
inline constexpr int kSetpointDialogHelp = 30324;

// The curve editor.
inline constexpr int kFirstHourSlider = 2000; ///< 2000 … 2023, display hours 1 … 24
inline constexpr int kAllHoursSlider = 2024;
inline constexpr int kFirstHourLabel = 2100; ///< 2100 … 2123
inline constexpr int kAllHoursLabel = 2124;
inline constexpr int kCurveCaption = 1212;
inline constexpr int kLowerBandEdit = 1110;
inline constexpr int kUpperBandEdit = 1111;
inline constexpr int kLowerBandUnit = 1211;
inline constexpr int kUpperBandUnit = 1209;
inline constexpr int kBandLabel = 1210;
inline constexpr int kLowerBandPick = 1222;
inline constexpr int kUpperBandPick = 1221;

// The set-point editor.
inline constexpr int kSourceList = 1048;
inline constexpr int kPresetList = 1052;
inline constexpr int kSetpointFrame = 1203;
inline constexpr int kEditableBelowBox = 1066;
inline constexpr int kUpperExtendedBox = 1067;
inline constexpr int kLowerExtendedBox = 1068;
inline constexpr int kLowerActiveBox = 1069;
inline constexpr int kUpperEdit = 1214;
inline constexpr int kLowerEdit = 1215;
inline constexpr int kUpperUnit = 1213;
inline constexpr int kLowerUnit = 1216;
inline constexpr int kUpperPick = 1220;
inline constexpr int kLowerPick = 1221;

/// The close button of both dialogs.
inline constexpr int kCloseButton = 1;

/// Slider positions span the band in this many steps: 0 the upper bound, 1000 the lower.
inline constexpr int kSliderSteps = 1000;

/// What a child editor tells the window that holds it.
class SetpointEditorOwner
{
public:
    virtual ~SetpointEditorOwner() = default;
    /// A change was made (a curve editor's) or committed (the set-point editor's).
    virtual void OnEditorChanged() = 0;
    /// The editor's needed height changed: fit the window to it.
    virtual void OnFitRequest() {}
};

/// The nearest window above the editor that holds it (its frame lies between); null when none does.
SetpointEditorOwner* FindEditorOwner(const QWidget& editor);

/// The open project; an empty one when none is open, so that an edit can still show its value.
const CQnDocument& CurrentDocument();
/// The building record of the open project; null without one (nothing reported).
const KXGebDaten* CurrentBuilding();
/// The calculation hour that the display hour (0 … 23) shows under the project's daylight saving.
int CalcHourOfDisplayHour(int displayHour);

/// Whether a field's focus went to another control of its window, which ends its edit; a message
/// box, a popup or another window taking the focus does not.
bool IsFieldLeft(const QFocusEvent& event);

/// What a temperature field of the editors does on its events.
struct TemperatureFieldActions
{
    std::function<void()> left;          ///< the field lost the focus to another control
    std::function<void()> pick;          ///< double click or F8: choose a variable
    std::function<void(bool save)> take; ///< Enter takes the fields over, Escape loads them again
};
/// Handles a field's focus loss, double click, F8, Enter and Escape; true when the event was taken.
bool HandleTemperatureFieldEvent(QWidget& window, QEvent* event, const TemperatureFieldActions& actions);

/// The small flat button beside a temperature that opens the host's variable chooser.
QToolButton* MakePickButton(QWidget& parent, int id);
