/*
 * Starts the solar tests and the climate file check from buttons and reports on them in a status
 * bar of two panes. BuildControls makes the buttons from a table and connects them to their
 * handlers; OnInitDialog adds the status bar later, and until then LayOut and DoDataExchange do
 * nothing. The solar handlers run their test, set the panes and call UpdateData(false), which
 * leads through DoDataExchange to FitFirstPane. The climate check reports each stage through
 * SetStatus instead. Handlers run within the button's click, so the panes are repainted at once
 * rather than by a later event.
 */
#include "KXUnitTestDlg.h"

#include "ClimateFileCheck.h"
#include "DialogUnits.h"
#include "SolarReferenceTest.h"
#include "SolarTests.h"

#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "FileSearch.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "TranslateWindow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

namespace {

/// A control of the template: its number (0 for a label), text and place in dialog units.
struct TemplateControl
{
    int id;
    const char* text;
    QRect place;
};

constexpr int kLabel = 0;
// Places are x, y, width and height. An entry with a number needs a handler in BuildControls,
// where the lookup is not checked for a miss.
const TemplateControl kControls[] = {
    {kLabel, "Solar-Tests", {7, 7, 115, 8}},
    {KXUnitTestDlg::kAllDirectionsButton, "Testfunc w/ log", {7, 17, 90, 14}},
    {KXUnitTestDlg::kDetailedButton, "Testfunc2 w log", {7, 36, 90, 14}},
    {KXUnitTestDlg::kReferenceButton, "Solar Unittest with Log", {7, 55, 90, 14}},
    {kLabel, "Klimadaten", {7, 76, 115, 8}},
    {KXUnitTestDlg::kClimateCheckButton, "Klimadatencheck", {7, 88, 90, 14}},
};

constexpr int kDialogWidth = 285; // dialog units
constexpr int kDialogHeight = 170;
constexpr int kCloseButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kEdgeGap = 7;          // pixels, to the dialog's edges and above the status bar
constexpr int kFirstPaneWidth = 200; // pixels, at the start
constexpr int kLeastPaneWidth = 50;  // pixels
constexpr int kPaneMargin = 3;       // pixels, before and after a pane's text

constexpr const char* kLinkText = "User-Standards-Pfad";
// Descriptions and patterns alternate, split by '|' and ended by '||'; ChooseClimateFolder
// translates the whole string before it is turned into Qt's name filters.
constexpr const char* kFileFilter =
    "Department of Energy Weather Data (*.epw & *.stat)|*.epw;*.stat|All Files (*.*)|*.*||";

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

KXUnitTestDlg::KXUnitTestDlg(const KXGebDaten& building, QWidget* parent)
    : CDialog(kTemplateId, parent), m_building(building)
{
    setWindowTitle("Tests und Unittests Projekt- bzw. Gebäudeebene");
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
}

void KXUnitTestDlg::BuildControls()
{
    const std::pair<int, void (KXUnitTestDlg::*)()> handlers[] = {
        {kAllDirectionsButton, &KXUnitTestDlg::OnTestAllDirections},
        {kDetailedButton, &KXUnitTestDlg::OnTestDetailed},
        {kReferenceButton, &KXUnitTestDlg::OnSolarUnitTest},
        {kClimateCheckButton, &KXUnitTestDlg::OnClimateDataCheck},
    };
    for (const TemplateControl& control : kControls) {
        if (control.id == kLabel) {
            // m_placed only points to the widgets; the dialog owns them as their Qt parent.
            m_placed.emplace_back(new QLabel(control.text, this), control.place);
            continue;
        }
        auto* button = new QPushButton(control.text, this);
        m_placed.emplace_back(button, control.place);
        SetControlId(*button, control.id);
        // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would take Enter from the close button.
        button->setAutoDefault(false);
        const auto handler = std::find_if(std::begin(handlers), std::end(handlers),
                                          [&](const auto& entry) { return entry.first == control.id; });
        // The member pointer is copied into the lambda, since the handlers table is gone when the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, run = handler->second] { (this->*run)(); });
    }
    // The close button and the link stay out of m_placed because LayOut ties them to the window's
    // lower edge and not to a template place.
    auto* close = new QPushButton("Schließen", this);
    SetControlId(*close, kCloseButton);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    m_link = new QLabel(this);
    SetControlId(*m_link, kFolderLink);
    // External opening is left off, Qt's default, so that activating the link emits linkActivated
    // instead of opening the href.
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_link, &QLabel::linkActivated, this, [this] { OpenUserStandardsFolder(); });
}

bool KXUnitTestDlg::OnInitDialog()
{
    // The texts of this dialog are the developers' German; they are not translated. The status bar
    // comes after the first exchange, which would otherwise fit its first pane to no text.
    CDialog::OnInitDialog();
    m_statusBar = new QStatusBar(this);
    for (int pane = 0; pane < 2; ++pane) {
        m_panes[pane] = new QLabel(m_statusBar);
        m_panes[pane]->setTextFormat(Qt::PlainText);
        m_panes[pane]->setContentsMargins(kPaneMargin, 0, kPaneMargin, 0);
        m_statusBar->addWidget(m_panes[pane], pane); // the second pane stretches
    }
    m_panes[0]->setFixedWidth(kFirstPaneWidth);
    m_statusBar->show();
    const QString folder = FromUtf8(GetUserStandardsFolder().string());
    // The href just turns the text into a link; its value is ignored by the slot.
    m_link->setText(FromUtf8("<a href=\"folder\">" + EscapeMarkup(kLinkText) + "</a>"));
    m_link->setToolTip(folder);
    resize(sizeHint());
    // Earlier resize events found no status bar and placed nothing, so the first real layout
    // happens here.
    LayOut();
    return true;
}

QSize KXUnitTestDlg::sizeHint() const
{
    const DialogUnits units(*this);
    return QSize(units.X(kDialogWidth), units.Y(kDialogHeight));
}

// No member is exchanged. The pass that loads the controls is used as the moment to fit the first
// pane to its new text.
void KXUnitTestDlg::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading() && m_statusBar)
        FitFirstPane();
}

// With the pane margins of 3 pixels a side and a label margin of 0, a text of 120 pixels gives
// 126, while one of 20 gives 26 and is raised to 50.
void KXUnitTestDlg::FitFirstPane()
{
    const int text = m_panes[0]->fontMetrics().horizontalAdvance(m_panes[0]->text());
    const int margins = m_panes[0]->contentsMargins().left() + m_panes[0]->contentsMargins().right() +
                        2 * m_panes[0]->margin();
    m_panes[0]->setFixedWidth(std::max(kLeastPaneWidth, text + margins));
    if (QLayout* layout = m_statusBar->layout())
        layout->activate(); // the panes take their places before they are drawn again
    m_statusBar->repaint();
}

// Needs the panes made in OnInitDialog; an index other than 0 or 1 gives an empty text.
QString KXUnitTestDlg::StatusText(int pane) const
{
    return pane == 0 || pane == 1 ? m_panes[pane]->text() : QString();
}

int KXUnitTestDlg::StatusPaneWidth() const
{
    return m_panes[0]->width();
}

// Leaves the width of the first pane alone; a caller that wants it fitted calls UpdateData(false)
// afterwards. repaint() draws immediately, where update() would wait for the event loop while a
// handler is still busy.
void KXUnitTestDlg::SetStatus(const QString& first, const QString& second)
{
    m_panes[0]->setText(first);
    m_panes[1]->setText(second);
    m_panes[1]->setToolTip(second); // a long path may be cut off at the window's edge
    m_panes[0]->repaint();
    m_panes[1]->repaint();
}

void KXUnitTestDlg::OnTestAllDirections()
{
    RunSolarTestAllDirections(m_building, this);
    SetStatus("Solare Testfunktion:", "Alle Richtungen");
    // Has to follow SetStatus, or the pane would be fitted to the previous text.
    UpdateData(false);
}

void KXUnitTestDlg::OnTestDetailed()
{
    RunSolarTestDetailed(m_building, this);
    SetStatus("Solare Testfunktion:", "Detailliert");
    UpdateData(false);
}

void KXUnitTestDlg::OnSolarUnitTest()
{
    std::filesystem::path logPath;
    const bool passed = RunSolarReferenceTest(m_building, logPath);
    // The test sets logPath before it computes anything, so the path can be shown for a failure as
    // well.
    SetStatus(passed ? "Test erfolgreich!" : "Test nicht erfolgreich! Log prüfen!",
              FromUtf8(FormatText("siehe %s", {logPath.string()})));
    UpdateData(false);
}

// Each way out leaves its own message in the first pane: a cancelled choice, a failed search or
// the number of files checked.
void KXUnitTestDlg::OnClimateDataCheck()
{
    SetStatus("Verzeichnis der Klimadaten wählen...", {});
    const std::optional<std::filesystem::path> folder = ChooseClimateFolder();
    if (!folder)
        return SetStatus("Auswahl abgebrochen...", {});
    // The folder is a path: it is listed as it stands, and only the name part is a pattern.
    SetStatus("Suche Klimadaten in...", FromUtf8(FolderText(*folder)));
    std::vector<std::string> names;
    if (!FindFiles(*folder, "*.epw", names))
        return SetStatus("Fehler beim Sammeln der Dateien...", {});
    const QString logText = FromUtf8(FormatText("Log in %s", {kClimateLogName}));
    SetStatus("Lade Klimadaten...", logText);
    // Called with a file name as the check proceeds. It writes to the second pane directly, so the
    // first pane's message and the tool tip with the log's name stay; the last SetStatus puts the
    // log text back.
    const int count = CheckClimateFolder(*folder, names, [this](const std::string& name) {
        m_panes[1]->setText(FromUtf8(name));
        m_panes[1]->repaint();
    });
    SetStatus(FromUtf8(FormatText("%d Klimadateien geprüft.", {count})), logText);
}

// The user picks a file, and its folder is what counts: choosing /data/epw/a.epw yields /data/epw.
// The name of the picked file is dropped, so it does not limit the check to that file.
std::optional<std::filesystem::path> KXUnitTestDlg::ChooseClimateFolder()
{
    QFileDialog chooser(this);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setNameFilters(FileDialogNameFilters(TranslateText(kFileFilter)));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(chooser.selectedFiles().front().toStdString()).parent_path();
}

void KXUnitTestDlg::OpenUserStandardsFolder()
{
    // The folder is opened from its path, not from the link's text.
    QDesktopServices::openUrl(QUrl::fromLocalFile(FromUtf8(GetUserStandardsFolder().string())));
}

void KXUnitTestDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayOut();
}

void KXUnitTestDlg::LayOut()
{
    if (!m_statusBar)
        return;
    const DialogUnits units(*this);
    // Only the size can grow, never the position. At 2 pixels a unit a 90 x 14 button is 180 x 28;
    // if it asks for 200 x 26 it becomes 200 x 28.
    for (const auto& [control, place] : m_placed) {
        // The template's size, or more where the font asks for it.
        const QSize size =
            units.Rect(0, 0, place.width(), place.height()).size().expandedTo(control->sizeHint());
        control->setGeometry(QRect(QPoint(units.X(place.x()), units.Y(place.y())), size));
    }
    const int barHeight = m_statusBar->sizeHint().height();
    m_statusBar->setGeometry(0, height() - barHeight, width(), barHeight);
    // Common lower edge of the close button and the link. A window 340 pixels high with a bar of
    // 22 gives 340 - 22 - 7 = 311.
    const int bottom = height() - barHeight - kEdgeGap;
    QWidget* close = GetDlgItem(kCloseButton);
    const QSize closeSize(std::max(units.X(kCloseButtonWidth), close->sizeHint().width()),
                          std::max(units.Y(kButtonHeight), close->sizeHint().height()));
    close->setGeometry(width() - kEdgeGap - closeSize.width(), bottom - closeSize.height(), closeSize.width(),
                       closeSize.height());
    const QSize linkSize = m_link->sizeHint();
    m_link->setGeometry(kEdgeGap, bottom - linkSize.height(), linkSize.width(), linkSize.height());
}

int RunTestsDialog(QWidget* parent)
{
    // A missing document and a document without a building record end alike, before any dialog is
    // made. The dialog keeps a reference to the building, which therefore has to stay valid until
    // DoModal returns.
    const CQnDocument* document = QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    if (!building)
        return QDialog::Rejected;
    KXUnitTestDlg dialog(*building, parent);
    return dialog.DoModal();
}
