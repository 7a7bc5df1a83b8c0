// The climate dialog's two sources of a design day: a climate file that the user loads, and the day
// of the user's own, which the design-day dialog edits.

#include "CClimateDlg.h"

#include "CCustomDDDataDlg.h"
#include "Checks.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"
#include "climate/ClimateData.h"

#include <QFileDialog>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Descriptions and patterns alternate between the bars; ChooseClimateFile has the translated text
// converted into Qt's name filters.
constexpr const char* kFileFilter =
    "Department of Energy Weather Data (*.epw & *.stat)|*.epw;*.stat|All Files (*.*)|*.*||";
constexpr const char* kAdjustedSuffix = "@Bezeichnungszusatz bei angepasstem Auslegungstag@ (angepasst)";

} // namespace

// The dialog edits a copy, so cancelling leaves m_ownSetting untouched. True means accepted, not
// changed: confirming without an edit also returns true, and then the path is kept as well.
bool CClimateDlg::EditUserDefinedDay()
{
    CCustomDDDataDlg dialog;
    dialog.SetHourShift(m_hourShift);
    dialog.m_ownSetting = m_ownSetting;
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    if (!(dialog.m_ownSetting == m_ownSetting)) {
        m_ownSetting = dialog.m_ownSetting;
        m_ownSetting.m_path.clear(); // a user-defined day refers to no climate file
    }
    return true;
}

// Loaded data counts as valid when the year has days and every annual design day has dry bulbs.
// One incomplete design day is enough to refuse the source, even if the year itself is complete.
bool CClimateDlg::HasValidLoadedData() const
{
    if (!m_pClimateData || m_pClimateData->m_year.m_days.empty())
        return false;
    const auto& days = m_pClimateData->m_designConditions.m_days;
    return std::all_of(days.begin(), days.end(), [](const ClimateDay& day) { return day.HasDryBulbs(); });
}

// Expects the source radio and m_nSource to be set already. It settles which periods are possible
// before OnPeriodChanged runs, so that step meets a period the file can serve.
void CClimateDlg::OnLoadedSource()
{
    if (!UpdateData(true))
        return;
    for (const int id : {kYearPeriod, kMonthPeriod, kDayPeriod})
        EnableDlgItem(this, id, true);
    // Without the statistics file's monthly design tables there are no monthly design days.
    const bool monthly = m_pClimateData && m_pClimateData->m_year.m_hasMonthlyDesignTables;
    EnableDlgItem(this, kMonthPeriod, monthly);
    // Falls back to the year if no period was chosen yet, or if the month was chosen for an
    // earlier file and this one has no monthly tables. Radio and field are set together so that
    // they agree.
    if (m_nPeriod == 0 || (m_nPeriod == kMonthPeriod && !monthly)) {
        CheckRadio(kYearPeriod, true);
        m_nPeriod = kYearPeriod;
    }
    const ClimateDay* annual = m_pClimateData ? &m_pClimateData->m_designConditions.m_days[0] : nullptr;
    // The own day is filled just while it is still empty; a day the user has already made survives
    // the loading of another file.
    if (!m_ownSetting.m_designDay.HasDryBulbs() && annual && annual->HasDryBulbs()) {
        // So that "Auslegungstag erstellen" starts from the file's 0.4 % day.
        m_ownSetting.m_designDay = *annual;
        m_ownSetting.m_site = m_pClimateData->m_site;
        m_ownSetting.m_site.m_ownName = m_pClimateData->m_site.m_city + TranslateText(kAdjustedSuffix);
    }
    ShowLocation(m_pClimateData ? &m_pClimateData->m_site : nullptr);
    UpdateTitle();
    UpdateData(false);
    OnPeriodChanged();
    UpdateData(false);
}

// The own source consists of one day, so period, exceedance and the search for extremes have
// nothing to choose from and are switched off. The list is rebuilt by m_nSource, which callers set
// beforehand.
void CClimateDlg::OnUserDefinedSource()
{
    if (!UpdateData(true))
        return;
    for (const int id : {kYearPeriod, kMonthPeriod, kDayPeriod, kExceedanceFirst, kExceedanceSecond,
                         kExceedanceThird, kOwnExceedance, kExceedanceEdit, kColdestButton, kWarmestButton})
        EnableDlgItem(this, id, false);
    SetDlgItemTextChecked(this, kSearchLabel, "-");
    ShowLocation(&m_ownSetting.m_site);
    UpdateTitle();
    UpdateData(false);
    RebuildDesignDayList();
    UpdateData(false);
}

// Returns no path when the user cancels, which the caller takes as "change nothing". An earlier
// choice is preselected.
std::optional<std::filesystem::path> CClimateDlg::ChooseClimateFile()
{
    QFileDialog chooser(this);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setDefaultSuffix("epw");
    chooser.setNameFilters(FileDialogNameFilters(TranslateText(kFileFilter)));
    if (!m_strLoadedPath.empty())
        chooser.selectFile(QString::fromStdString(m_strLoadedPath.string()));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(chooser.selectedFiles().front().toStdString());
}

void CClimateDlg::ShowLoadError()
{
    const std::string text = TranslateText("Fehler beim Laden!") + "\n" + TranslateText("Fehlermeldung:") +
                             " " + m_pClimateData->GetErrorMessage() + "\n" +
                             TranslateText("Bitte wählen sie eine andere Klimadaten-Datei.");
    CurrentUserDialogs().ShowMessage(windowTitle().toStdString(), text, MessageIcon::NoIcon);
}

void CClimateDlg::ShowRepairs()
{
    std::string text =
        TranslateText("Die Klimadaten wurden geladen. In den Dateien wurde dabei ausgebessert:");
    for (const std::string& repair : m_pClimateData->GetRepairs())
        text += "\n- " + repair;
    CurrentUserDialogs().ShowMessage(windowTitle().toStdString(), text, MessageIcon::Information);
}

void CClimateDlg::OnLoadClimateFiles()
{
    const std::optional<std::filesystem::path> file = ChooseClimateFile();
    if (!file) {
        UpdateData(false);
        return;
    }
    {
        // The entries hold addresses of days that loading may replace, so they go before the load,
        // and m_pSelectedDay with them. The blocker keeps the clearing from being reported as a
        // change of selection.
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
    }
    m_pSelectedDay = nullptr;
    m_strLoadedPath = *file;
    if (!m_pClimateData->LoadClimateFiles(m_strLoadedPath)) {
        // The message has to come before Clear, since ShowLoadError reads its text from the
        // climate data.
        ShowLoadError();
        m_pClimateData->Clear();
    } else if (!m_pClimateData->GetRepairs().empty()) {
        ShowRepairs();
    }
    // A successful load is not enough: a file whose design days lack dry bulbs still ends with the
    // user-defined source.
    const bool valid = HasValidLoadedData();
    // The name edit still shows the location before the load; it must not name the one shown next.
    ShowLocation(valid ? &m_pClimateData->m_site : &m_ownSetting.m_site);
    UpdateData(false);
    EnableDlgItem(this, kLoadedSource, valid);
    CheckRadio(kLoadedSource, valid);
    CheckRadio(kUserDefinedSource, !valid);
    // Field and radios are set before the source handlers run, because these read the controls
    // back with UpdateData(true) and the list is built by m_nSource.
    m_nSource = valid ? kLoadedSource : kUserDefinedSource;
    if (valid)
        OnLoadedSource();
    else
        OnUserDefinedSource();
}

void CClimateDlg::OnCreateUserDefinedDay()
{
    if (!EditUserDefinedDay())
        return;
    // The controls must show the edited site before OnUserDefinedSource reads them back; otherwise
    // the old name could be taken over for the new day.
    ShowLocation(&m_ownSetting.m_site);
    UpdateData(false);
    EnableDlgItem(this, kUserDefinedSource, true);
    CheckRadio(kLoadedSource, false);
    CheckRadio(kUserDefinedSource, true);
    m_nSource = kUserDefinedSource;
    OnUserDefinedSource();
}
