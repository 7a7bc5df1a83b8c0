/*
 * Lets the user edit a storey, or the number and name of a section, dwelling or project, on copies
 * taken in the constructor. DoDataExchange moves the values between the copies and the controls,
 * and OK only closes the dialog. The element changes when the caller then calls Apply, which also
 * reports what differed. The storey dialog shows a floor elevation that follows the slab thickness
 * while it is being typed.
 */
#include "LevelDialogs.h"

#include "CProElement.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogParts.h"
#include "FormatText.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These limits hold for each field alone; OnOK checks the slab against the height.
const NumberRange kStoreyHeightRange = TypedRange(StoredRanges::kStoreyHeight);
const NumberRange kSlabRange = TypedRange(StoredRanges::kSlabThickness);
constexpr const char* kSlabMessage = "Die Deckendicke muss kleiner als die Geschosshöhe sein.";

const char* LevelTitle(ElementType type)
{
    switch (type) {
    case ElementType::Section:
        return "Bauabschnitt";
    case ElementType::Dwelling:
        return "Wohnung";
    default:
        return "Projekt";
    }
}

} // namespace

// Sums the heights in child order up to the storey itself, so the children must be listed from the
// bottom upwards. With a lowest slab of 0.3 m and heights of 3.0 m and 2.8 m, the floors lie at
// 0.3 m, 3.3 m and 6.1 m. A storey without a parent gets the slab alone.
double FloorElevation(const Storey& storey, double lowestSlab)
{
    const CProElement* section = storey.GetParent();
    if (!section)
        return lowestSlab;
    double elevation = lowestSlab;
    for (const CProElement* below : section->GetChildrenOfType(ElementType::Storey)) {
        if (below == &storey)
            break;
        // The cast holds because the list contains only children of type Storey.
        elevation += static_cast<const Storey*>(below)->GetHeight();
    }
    return elevation;
}

StoreyDialog::StoreyDialog(Storey& storey, QWidget* parent)
    : CDialog(kStoreyTemplate, parent), m_storey(storey), m_number(storey.GetNumber()),
      m_name(storey.GetName()), m_height(storey.GetHeight()), m_slab(storey.GetSlabThickness())
{}

void StoreyDialog::BuildControls()
{
    setWindowTitle("Geschoss");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddTextRow(*form, kNumberEdit, "Nummer:");
    AddTextRow(*form, kNameEdit, "Bezeichnung:");
    AddNumberRow(*form, kHeightEdit, "Geschosshöhe:", "m");
    QLineEdit* slab = AddNumberRow(*form, kSlabEdit, "Deckendicke:", "m");
    auto* elevation = new QLabel(this);
    SetControlId(*elevation, kElevationLabel);
    form->addRow("Höhenlage des Fußbodens:", elevation);
    layout->addLayout(form);
    auto* hint = new QLabel("Die Höhenlage folgt aus den Geschossen darunter.", this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    AddOkCancel(*this, *layout);
    // Only the slab is connected: a storey's own height does not enter the elevation of its floor.
    // textEdited reports typing but not setText, so loading has to refresh the label itself.
    connect(slab, &QLineEdit::textEdited, this, &StoreyDialog::ShowElevation);
}

void StoreyDialog::DoDataExchange(DataExchange& exchange)
{
    exchange.Text(kNumberEdit, m_number);
    exchange.Text(kNameEdit, m_name);
    exchange.Number(kHeightEdit, m_height, kStoreyHeightRange);
    exchange.Number(kSlabEdit, m_slab, kSlabRange);
    if (exchange.IsLoading())
        ShowElevation();
}

void StoreyDialog::OnOK()
{
    // Reads the controls into the copies; if that fails, the dialog stays open.
    if (!UpdateData(true))
        return;
    // Equal values are refused too: 3.0 m of slab in a 3.0 m storey would leave no room height.
    if (m_slab >= m_height) {
        CurrentUserDialogs().ShowMessage(windowTitle().toStdString(), Tr(kSlabMessage).toStdString(),
                                         MessageIcon::Warning);
        GetDlgItem(kSlabEdit)->setFocus();
        return;
    }
    EndDialog(QDialog::Accepted);
}

/// The lowest storey's own slab lifts its floor; the storeys above keep theirs.
void StoreyDialog::ShowElevation()
{
    const CProElement* section = m_storey.GetParent();
    const auto storeys =
        section ? section->GetChildrenOfType(ElementType::Storey) : std::vector<CProElement*>{};
    // A storey without a section counts as the lowest, so its typed slab is used.
    const bool lowest = storeys.empty() || storeys.front() == &m_storey;
    // While the text cannot be read as a number, for instance when the field is empty, the last
    // exchanged thickness stands in.
    const double typedSlab =
        ReadDisplayNumber(FindControlAs<QLineEdit>(*this, kSlabEdit)->text()).value_or(m_slab);
    const double lowestSlab =
        lowest ? typedSlab : static_cast<const Storey*>(storeys.front())->GetSlabThickness();
    FindControlAs<QLabel>(*this, kElevationLabel)
        ->setText(DisplayNumber(FloorElevation(m_storey, lowestSlab), {"%.3f"}) + " m");
}

// The comparisons must come before the setters, or nothing would ever differ. A new height or slab
// sets both flags, a new number or name only any.
StoreyDialog::Changes StoreyDialog::Apply()
{
    Changes changes;
    changes.calculation = m_height != m_storey.GetHeight() || m_slab != m_storey.GetSlabThickness();
    changes.any = changes.calculation || m_number != m_storey.GetNumber() || m_name != m_storey.GetName();
    m_storey.SetNumber(m_number);
    m_storey.SetName(m_name);
    m_storey.SetHeight(m_height);
    m_storey.SetSlabThickness(m_slab);
    return changes;
}

LevelDialog::LevelDialog(CProElement& element, QWidget* parent)
    : CDialog(kLevelTemplate, parent), m_element(element), m_number(element.GetNumber()),
      m_name(element.GetName())
{}

bool LevelDialog::HasNumber() const
{
    // The project has no number row, and DoDataExchange has to skip the number under the same
    // condition because the control does not exist.
    return m_element.GetType() != ElementType::Project;
}

void LevelDialog::BuildControls()
{
    setWindowTitle(LevelTitle(m_element.GetType()));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    if (HasNumber())
        AddTextRow(*form, kNumberEdit, "Nummer:");
    QLineEdit* name = AddTextRow(*form, kNameEdit, HasNumber() ? "Bezeichnung:" : "Projektname:");
    // Makes the field wide enough for about 40 average characters.
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 40);
    layout->addLayout(form);
    AddOkCancel(*this, *layout);
}

void LevelDialog::DoDataExchange(DataExchange& exchange)
{
    if (HasNumber())
        exchange.Text(kNumberEdit, m_number);
    exchange.Text(kNameEdit, m_name);
}

bool LevelDialog::Apply()
{
    // For the project m_number is never exchanged, so it stays equal here and is written back
    // unchanged.
    const bool changed = m_number != m_element.GetNumber() || m_name != m_element.GetName();
    m_element.SetNumber(m_number);
    m_element.SetName(m_name);
    return changed;
}
