// New, open, save and save as. A load that fails leaves the open project as it was and says why;
// a question comes before unsaved changes are lost.

#include "CQnDocument.h"
#include "HostWindow.h"
#include "ProjectFile.h"
#include "QnHost.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr const char* kProjectFilter = "coolload-Projekte (*.clproj)";
// Kept with its dot; SaveProjectAs cuts the dot off, because the dialog there is given the bare
// suffix.
constexpr const char* kProjectSuffix = ".clproj";

QString FileDialogFilter()
{
    // Qt separates the filters of a file dialog by two semicolons.
    return Tr(kProjectFilter) + ";;" + Tr("Alle Dateien (*)");
}

} // namespace

bool HostWindow::MayDiscardChanges()
{
    const CQnDocument* document = GetDocument();
    // Without a document or without changes nothing can be lost, so the answer is yes and no box
    // appears.
    if (!document || !document->IsModified())
        return true;
    QMessageBox box(QMessageBox::Question, Tr("Änderungen speichern"),
                    Tr("Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?"),
                    QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(Tr("Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Tr("Verwerfen"), QMessageBox::DestructiveRole);
    box.addButton(Tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    // Saving answers with its own result: when the save fails or its file dialog is cancelled,
    // this returns false and the caller keeps the project. Cancel or Escape ends in the last line
    // and gives false too.
    if (box.clickedButton() == save)
        return SaveProject();
    return box.clickedButton() == discard;
}

bool HostWindow::NewProject()
{
    if (!MayDiscardChanges())
        return false;
    // The views point into the document, so they let go before the host replaces it and take up
    // the new one afterwards.
    DetachViews();
    m_host.NewProject();
    // Cleared before AttachViews, whose refresh builds the window title from m_file; the empty
    // path also makes the next save ask for a name.
    m_file.clear();
    AttachViews();
    Recalculate();
    return true;
}

bool HostWindow::OpenProjectFromDialog()
{
    // Asked before the file dialog opens; LoadProjectFile itself does not ask, so each caller must
    // have done so.
    if (!MayDiscardChanges())
        return false;
    const QString file = QFileDialog::getOpenFileName(this, Tr("Projekt öffnen"), {}, FileDialogFilter(),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return false;
    return LoadProjectFile(file.toStdString());
}

bool HostWindow::OpenProject(const std::filesystem::path& file)
{
    return MayDiscardChanges() && LoadProjectFile(file);
}

bool HostWindow::LoadProjectFile(const std::filesystem::path& file)
{
    // Kept as an id, since DetachViews empties the tree and the selection with it; 0 stands for
    // nothing selected.
    const int selected = SelectedElement() ? SelectedElement()->GetId() : 0;
    DetachViews();
    std::optional<ProjectFileError> error;
    {
        // The inner block ends the wait cursor before an error box can appear.
        WaitCursor wait; // the project is calculated once loaded
        error = m_host.OpenProject(file);
    }
    // Set only on success and before AttachViews, which shows the file name in the title.
    if (!error)
        m_file = file;
    AttachViews();
    if (!error)
        return true;
    // AttachViews has selected the project element; after a failed load the earlier selection is
    // put back if its id is still found.
    if (const CProElement* element = GetDocument()->FindElement(selected))
        Select(*element);
    ShowLoadError(error->ToText());
    return false;
}

void HostWindow::ShowLoadError(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, Tr("Projekt öffnen"),
                    Tr("Das Projekt konnte nicht geöffnet werden. Das geöffnete Projekt bleibt unverändert."),
                    QMessageBox::Ok, this);
    box.setInformativeText(QString::fromStdString(text));
    box.exec();
}

bool HostWindow::SaveProject()
{
    return m_file.empty() ? SaveProjectAs() : SaveProjectTo(m_file);
}

bool HostWindow::SaveProjectAs()
{
    QFileDialog dialog(this, Tr("Projekt speichern unter"), {}, FileDialogFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this to a name typed without a suffix: ".clproj" becomes "clproj", and "haus" is
    // saved as "haus.clproj".
    dialog.setDefaultSuffix(QString(kProjectSuffix).mid(1));
    if (!m_file.empty())
        dialog.selectFile(QString::fromStdString(m_file.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return SaveProjectTo(dialog.selectedFiles().front().toStdString());
}

bool HostWindow::SaveProjectTo(const std::filesystem::path& file)
{
    // The leading :: is needed, because the member SaveProject would otherwise hide the free
    // function of that name.
    if (auto error = ::SaveProject(*GetDocument(), file)) {
        QMessageBox box(QMessageBox::Warning, Tr("Projekt speichern"),
                        Tr("Das Projekt konnte nicht gespeichert werden."), QMessageBox::Ok, this);
        box.setInformativeText(QString::fromStdString(error->ToText()));
        box.exec();
        return false;
    }
    // Reached only after a successful write: on failure the old path and the modified flag stay,
    // so the question about unsaved changes comes again.
    m_file = file;
    GetDocument()->SetModified(false);
    UpdateTitle();
    return true;
}
