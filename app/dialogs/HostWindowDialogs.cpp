/*
 * Answers the modules' requests for a choice or an editor with modal windows, and runs the
 * property dialog that fits an element. Requests that need the document fetch it from the host
 * each time and do nothing, or return nothing, when none is open. EditElementProperties is the
 * common path for properties: the dialog applies its copies, reports what changed, and the
 * document is marked accordingly.
 */
#include "HostWindowDialogs.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Choosers.h"
#include "ComponentDialog.h"
#include "LevelDialogs.h"
#include "QnHost.h"
#include "RoomDialog.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QApplication>

namespace {

constexpr const char* kMeasureCaption = "Messen";
constexpr const char* kMeasureMessage =
    "Das Messen in einer Zeichnung ist in diesem Programm nicht verfügbar. Geben Sie den Wert bitte ein.";

QString Shown(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A recalculation is requested only on top of the modified mark, never instead of it.
void MarkPropertiesChange(CQnDocument& document, bool calculation)
{
    document.SetModified();
    if (calculation)
        document.RequestRecalculation();
}

// Apply runs only after OK. Cancelling yields a value-initialised result of the same type, which
// for ElementChanges means that nothing changed; the decltype only names the type and does not
// call Apply.
template <class Dialog, class Element> auto RunProperties(QWidget& parent, Element& element)
{
    Dialog dialog(element, &parent);
    return dialog.DoModal() == QDialog::Accepted ? dialog.Apply() : decltype(dialog.Apply()){};
}

} // namespace

WindowHostDialogs::WindowHostDialogs(QWidget& window, QnHost& host) : m_window(window), m_host(host) {}

// A request can come from within an open modal dialog. The new window must then belong to that
// dialog and not to the main window, which the dialog blocks.
QWidget& WindowHostDialogs::Parent() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return *modal;
    return m_window;
}

std::optional<std::string> WindowHostDialogs::ChooseLayeredComponent(std::string_view current)
{
    CQnDocument* document = m_host.GetDocument();
    return document ? ChooseConstruction(Parent(), *document, current) : std::nullopt;
}

std::optional<std::string> WindowHostDialogs::ChooseDesignation(const CProElement& component,
                                                                std::string_view current)
{
    // An element that is not a building component gives the same empty result as a cancelled
    // choice.
    const auto* bauteil = dynamic_cast<const CQnBauteil*>(&component);
    return bauteil ? ChooseDesignationFor(Parent(), *bauteil, current) : std::nullopt;
}

std::optional<double> WindowHostDialogs::ChooseNumber(std::string_view title, double current)
{
    return ChooseNumberIn(Parent(), Shown(title), current);
}

std::optional<int> WindowHostDialogs::ChooseFromList(std::string_view title,
                                                     const std::vector<std::string>& entries, int current)
{
    return ChooseEntry(Parent(), Shown(title), entries, current);
}

std::optional<std::string> WindowHostDialogs::ChooseVariable(std::string_view kind, std::string_view current)
{
    CQnDocument* document = m_host.GetDocument();
    return document ? ChooseVariableOfKind(Parent(), *document, kind, current) : std::nullopt;
}

// Tells the user that measuring is not available and returns nothing, so to the caller it looks
// like a cancelled measurement.
std::optional<double> WindowHostDialogs::MeasureInDrawing(bool)
{
    CurrentUserDialogs().ShowMessage(Tr(kMeasureCaption).toStdString(), Tr(kMeasureMessage).toStdString(),
                                     MessageIcon::Information);
    return std::nullopt;
}

void WindowHostDialogs::OpenConstructionEditor(std::string_view name)
{
    if (CQnDocument* document = m_host.GetDocument())
        EditConstructions(Parent(), *document, name);
}

void WindowHostDialogs::OpenVariableEditor(std::string_view kind)
{
    if (CQnDocument* document = m_host.GetDocument())
        EditVariables(Parent(), *document, kind);
}

bool WindowHostDialogs::EditRoomGeometry(CProElement& room)
{
    return EditElementProperties(Parent(), room.GetDocument(), room);
}

// Picks the dialog by the element's dynamic type and returns whether a value changed. The document
// is marked only in that case, so OK without an edit leaves it unmodified.
bool EditElementProperties(QWidget& parent, CQnDocument& document, CProElement& element)
{
    if (auto* room = dynamic_cast<Raum*>(&element)) {
        const RoomDialog::Changes changes = RunProperties<RoomDialog>(parent, *room);
        if (changes.any)
            MarkPropertiesChange(document, changes.calculation);
        return changes.any;
    }
    if (auto* storey = dynamic_cast<Storey*>(&element)) {
        const StoreyDialog::Changes changes = RunProperties<StoreyDialog>(parent, *storey);
        if (changes.any)
            MarkPropertiesChange(document, changes.calculation);
        return changes.any;
    }
    if (auto* component = dynamic_cast<CQnBauteil*>(&element)) {
        const ComponentDialog::Changes changes = RunProperties<ComponentDialog>(parent, *component);
        // A component's number, name and heating flag do not enter the calculation, hence no new
        // run.
        if (changes.any)
            MarkPropertiesChange(document, false);
        return changes.any;
    }
    // Whatever is neither room, storey nor component ends up in the level dialog, so a new element
    // type with its own dialog needs its branch above this. The result here is a plain yes or no,
    // false after cancelling.
    const bool changed = RunProperties<LevelDialog>(parent, element);
    if (changed)
        MarkPropertiesChange(document, false);
    return changed;
}

void EditConstructions(QWidget& parent, CQnDocument& document, std::string_view select)
{
    RunConstructionEditor(parent, document, select);
}

void EditVariables(QWidget& parent, CQnDocument& document, std::string_view kind)
{
    RunVariableEditor(parent, document, kind);
}
