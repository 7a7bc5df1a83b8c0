/*
 * Holds the helpers that the settings pages and dialogs use to tie controls to stored numbers,
 * find help texts, reach the project's record and scale measures to the screen. The combo and
 * radio helpers block signals while they load, so that showing a value is not taken for a change.
 * They also accept missing controls, which lets a window leave some out.
 */
#include "settings/SettingsFields.h"

#include "CQnDocument.h"
#include "Checks.h"
#include "ControlIds.h"
#include "QnHost.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "records/KXGebDaten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

/// The catalogue bitmap at 96 dpi, pixels.
constexpr int kPickBitmapSize = 20;

/// A closed book with a list on its cover, on a transparent ground.
QIcon PickIcon()
{
    // Drawn larger than it is shown; QIcon scales it down to the size that the button asks for.
    constexpr int size = 64;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2f, 0x4f, 0x75), 3));
    painter.setBrush(QColor(0xe4, 0xee, 0xf8));
    painter.drawRoundedRect(QRectF(12, 6, 40, 52), 4, 4);
    painter.drawLine(QPointF(20, 6), QPointF(20, 58));
    painter.setPen(QPen(QColor(0x2f, 0x4f, 0x75), 4, Qt::SolidLine, Qt::RoundCap));
    for (const int y : {20, 31, 42})
        painter.drawLine(QPointF(27, y), QPointF(45, y));
    return QIcon(pixmap);
}

} // namespace

void FillComboEntries(QComboBox* combo, std::initializer_list<ComboEntry> entries,
                      const CTranslationModule& translations)
{
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    const int selected = combo->currentIndex();
    combo->clear();
    for (const ComboEntry& entry : entries)
        combo->addItem(Tr(entry.text, translations), entry.data);
    // Keeps the index, not the stored number: index 3 survives a refill with four entries, but
    // falls back to 0 when two are left.
    combo->setCurrentIndex(selected >= 0 && selected < combo->count() ? selected : 0);
}

void SelectComboData(QComboBox* combo, int data)
{
    if (!combo || combo->count() == 0)
        return;
    const int index = combo->findData(data);
    // An unknown number gives -1 and leaves the selection as it was.
    if (index >= 0 && index != combo->currentIndex()) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

int SelectedComboData(const QComboBox* combo, int fallback)
{
    if (!combo || combo->currentIndex() < 0)
        return fallback;
    bool ok = false;
    const int data = combo->currentData().toInt(&ok);
    // Entry data that is no number also ends in the fallback.
    return ok ? data : fallback;
}

void ExchangeRadios(DataExchange& exchange, std::initializer_list<int> ids, int& index)
{
    if (exchange.Failed())
        return;
    int position = 0;
    // Stays -1 when no button of the group is checked, and that is then stored.
    int checked = -1;
    for (const int id : ids) {
        if (auto* button = qobject_cast<QAbstractButton*>(exchange.Control(id))) {
            if (exchange.IsLoading()) {
                const QSignalBlocker blocker(button);
                button->setChecked(position == index);
            } else if (button->isChecked()) {
                checked = position;
            }
        }
        // Counts missing buttons too, so the index keeps following the list: for the second of
        // three numbers it is 1 even if the first has no control.
        ++position;
    }
    // The assignment is handed to the exchange instead of being made at once. It holds `index` by
    // reference, so the caller's variable must still exist when it runs.
    if (exchange.IsSaving())
        exchange.Defer([&index, checked] { index = checked; });
}

bool FindHelpText(std::span<const HelpEntry> table, int controlId, std::string& text,
                  const CTranslationModule& translations)
{
    for (const HelpEntry& entry : table) {
        // Unused places in an entry are 0; without the first test, a control without a number
        // would match them.
        if (controlId != 0 && std::find(entry.ids.begin(), entry.ids.end(), controlId) != entry.ids.end()) {
            text = Tr(entry.text, translations).toStdString();
            return true;
        }
    }
    return false;
}

void ShowHelpTexts(QWidget& window, std::span<const HelpEntry> table, const CTranslationModule& translations)
{
    for (const HelpEntry& entry : table)
        for (const int id : entry.ids)
            if (QWidget* control = id != 0 ? FindControl(window, id) : nullptr)
                control->setToolTip(Tr(entry.text, translations));
}

int PickButtonSize()
{
    return ScaledRound(kPickBitmapSize);
}

QToolButton* MakeCatalogueButton(QWidget& parent, int id)
{
    auto* button = new QToolButton(&parent);
    SetControlId(*button, id);
    // Made on the first call and shared by later buttons; a pixmap needs the running application,
    // so it cannot be a global.
    static const QIcon icon = PickIcon();
    button->setIcon(icon);
    button->setAutoRaise(true);
    // A tool button takes the focus by Tab only unless told otherwise. Taking it on a click too
    // makes an edit that is being typed in lose it, and so end, before the click is handled.
    button->setFocusPolicy(Qt::StrongFocus);
    const int size = PickButtonSize();
    button->setIconSize(QSize(size - 4, size - 4));
    button->resize(size, size);
    return button;
}

KXGebDaten* ProjectRecord(std::source_location where)
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    // Null without a document, and also when the record found is of another type; callers have to
    // test for it.
    auto* building =
        document ? dynamic_cast<KXGebDaten*>(document->GetProjectElement().GetRecord(KX_BUILDING)) : nullptr;
    ReportNullPointer(building, where);
    return building;
}

int ScaledDown(double pixels)
{
    // At a factor of 1.25, 23 pixels become 28.75 and so 28; ScaledRound gives 29.
    return int(pixels * ScaleHelper().GetFactor());
}

int ScaledRound(double pixels)
{
    return int(std::lround(pixels * ScaleHelper().GetFactor()));
}

RowMeasures MeasureRows(const QWidget& window, int digits)
{
    // What the window's font and style need, measured on controls of the kinds in question.
    const auto heightOf = [&window](auto&& control) {
        control.setFont(window.font());
        return control.sizeHint().height();
    };
    const int edit = std::max(heightOf(QLineEdit()), heightOf(QComboBox()));
    const int check =
        std::max(heightOf(QCheckBox(QStringLiteral("Xg"))), heightOf(QRadioButton(QStringLiteral("Xg"))));
    QLineEdit field;
    field.setFont(window.font());
    const int digitsWidth = field.fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0')));
    // At a factor of 1.25 the design gives 28, 21 and 56 pixels. A larger font raises each of them
    // on its own, so text is not cut off.
    return {std::max(ScaledDown(23), edit), std::max(ScaledDown(17), check),
            std::max(ScaledDown(45), digitsWidth + 14)};
}
