#pragma once
// Data exchange between a dialog's controls and its fields, in both directions, from one function
// per dialog:
//
//     void SiteDlg::DoDataExchange(DataExchange& exchange)
//     {
//         exchange.Number(kLatitudeEdit, m_latitude, {-90.0, 90.0});
//         exchange.Check(kDaylightSavingBox, m_daylightSaving);
//     }
//
// Loading fills the controls without raising their change signals and without moving a caret.
// Saving reads every control first and stores the values only when all of them passed their checks:
// a failed check shows its message, focuses the control and stores nothing. A number that the user
// left as it was shown is stored unchanged, to the last digit. Exchanges may nest (an edit
// recalculates, the page refreshes, the same dialog loads again): the class holds no shared state.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The allowed range of a number; the message is a FormatText format whose first argument is the
/// lower bound, the second the upper bound, both as shown. Without a message the standard one.
struct NumberRange
{
    NumberRange() = default;
    NumberRange(double low, double high, std::string text = {})
        : minimum(low), maximum(high), message(std::move(text))
    {}

    double minimum = -1.7976931348623157e308;
    double maximum = 1.7976931348623157e308;
    std::string message;
};

/// How a number is shown in an edit: a printf format such as "%.2f", or the shortest exact form.
struct NumberFormat
{
    const char* printf = nullptr;
};

/// The text of a number as the windows show it: the format's digits with a decimal comma.
QString DisplayNumber(double value, NumberFormat format = {});
/// A number as a user typed it (comma or point); nothing for an empty text, NaN or infinity.
std::optional<double> ReadDisplayNumber(const QString& text);

class DataExchange
{
public:
    enum class Direction
    {
        Load, ///< fields to controls
        Save, ///< controls to fields
    };

    DataExchange(QWidget& dialog, Direction direction);
    DataExchange(const DataExchange&) = delete;
    DataExchange& operator=(const DataExchange&) = delete;

    bool IsSaving() const { return m_direction == Direction::Save; }
    bool IsLoading() const { return m_direction == Direction::Load; }
    /// A check failed: every further call does nothing.
    bool Failed() const { return m_failed; }
    QWidget& Dialog() const { return m_dialog; }

    /// An edit (QLineEdit, or a QSpinBox/QDoubleSpinBox) bound to a number.
    void Number(int id, double& value, const NumberRange& range = {}, NumberFormat format = {});
    void Number(int id, float& value, const NumberRange& range = {}, NumberFormat format = {});
    /// An edit bound to a whole number.
    void Integer(int id, int& value, int minimum = -2147483647 - 1, int maximum = 2147483647);
    /// An edit, label or combo box's edit bound to a text (UTF-8); `maxLength` 0 for none.
    void Text(int id, std::string& value, int maxLength = 0);
    /// A check box (or checkable button).
    void Check(int id, bool& value);
    void Check(int id, int& value);
    /// A combo box or list widget bound to the index of its current entry (-1 none).
    void Choice(int id, int& index);
    /// A group of radio buttons with consecutive numbers from `firstId`, bound to the index of the
    /// checked one (-1 none).
    void Radio(int firstId, int& index);

    /// A check of the dialog's own: when `ok` is false, shows the message, focuses the control and
    /// fails the exchange. Returns `ok`.
    bool Require(bool ok, int id, const std::string& message);

    /// The control of the number; null (and reported once) when the dialog has none.
    QWidget* Control(int id);
    /// Keeps a store for the end of a successful save, for exchanges of a dialog's own kinds.
    void Defer(std::function<void()> store) { m_pending.push_back(std::move(store)); }

    /// Stores the read values. Runs at the end of a successful save; called by the dialog bases.
    bool Finish();

private:
    void Fail(QWidget* control, const std::string& message);
    template <class Flag> void CheckFlag(int id, Flag& value);
    std::optional<double> ReadNumber(int id, double current, const NumberRange& range, NumberFormat format);

    QWidget& m_dialog;
    Direction m_direction;
    bool m_failed = false;
    std::vector<std::function<void()>> m_pending;
};

/// Runs one exchange over the dialog: the function, then the stores when saving. False when a check
/// failed.
bool RunDataExchange(QWidget& dialog, bool save, const std::function<void(DataExchange&)>& exchange);
