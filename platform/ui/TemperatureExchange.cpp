/*
 * Moves a temperature between a line edit and its CTemperatur, in the direction of the exchange.
 * Load writes the text and records it as a property of the edit; Save compares with that record,
 * so an unchanged text stores nothing. A changed text is tried as a variable name, then as a
 * number, and its store is deferred to the end of the exchange.
 */
#include "TemperatureExchange.h"

#include "CQnDocument.h"
#include "CTemperatur.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "TranslateWindow.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

/// What loading last wrote into the edit, so that saving can tell an untouched value.
constexpr const char* kShownTemperature = "coolloadShownTemperature";
constexpr const char* kRangeMessage = "Geben Sie eine Temperatur zwischen %s und %s%s ein.";
constexpr NumberFormat kBoundFormat{"%.2f"};

QString ShownText(const CTemperatur& value)
{
    return value.IsBound() ? QString::fromStdString(value.GetVariable()) : DisplayNumber(value.GetCelsius());
}

void Load(QLineEdit& edit, const CTemperatur& value)
{
    const QString text = ShownText(value);
    if (edit.text() != text) {
        const QSignalBlocker blocker(edit);
        // setText moves the caret to the end; the old place is restored, cut to the new length:
        // caret 5 in "21,50" becomes 2 in "18".
        const int caret = edit.cursorPosition();
        edit.setText(text);
        if (edit.hasFocus())
            edit.setCursorPosition(std::min(caret, int(text.size())));
    }
    // Recorded even when the text already matched, since the user may have typed just this text
    // after the last load.
    edit.setProperty(kShownTemperature, text);
}

void Save(DataExchange& exchange, int id, QLineEdit& edit, CTemperatur& value, const CQnDocument& document,
          TemperatureRange range)
{
    const QString text = edit.text().trimmed();
    if (text == edit.property(kShownTemperature).toString())
        return; // only tabbed through
    const std::string typed = text.toStdString();
    if (const Variable* variable = document.FindVariable(typed, kTemperatureVariable)) {
        // `value` and `document` are held by reference and must outlive Finish; the name is
        // copied.
        exchange.Defer([&value, &document, name = variable->name] { value.BindToVariable(document, name); });
        return;
    }
    const std::optional<double> celsius = ReadDisplayNumber(text);
    // An unreadable text gives no number and fails like one out of range; with the default range
    // "300" is refused.
    if (exchange.Require(celsius && *celsius >= range.minimum && *celsius <= range.maximum, id,
                         TemperatureRangeMessage(range)))
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Require passes only a number in range
        exchange.Defer([&value, read = *celsius] { value.SetCelsius(read); });
}

} // namespace

std::string TemperatureRangeMessage(TemperatureRange range)
{
    return FormatText(Tr(kRangeMessage).toStdString(),
                      {DisplayNumber(range.minimum, kBoundFormat).toStdString(),
                       DisplayNumber(range.maximum, kBoundFormat).toStdString(), Tr("°C").toStdString()});
}

void ExchangeTemperature(DataExchange& exchange, int id, CTemperatur& value, const CQnDocument& document,
                         TemperatureRange range)
{
    if (exchange.Failed())
        return;
    auto* edit = qobject_cast<QLineEdit*>(exchange.Control(id));
    if (!edit)
        return;
    if (exchange.IsLoading())
        Load(*edit, value);
    else
        Save(exchange, id, *edit, value, document, range);
}
