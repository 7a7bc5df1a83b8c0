#include "HostWindow.h"

#include "BuildingTreeModel.h"
#include "CQnDocument.h"
#include "HelpKey.h"
#include "HostDialogs.h"
#include "MessageListView.h"
#include "Messages.h"
#include "PageFrame.h"
#include "QnHost.h"
#include "QtTranslations.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"
#include "WindowDialogs.h"
#include "dialogs/HostWindowDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

HostWindow::HostWindow(QnHost& host, QWidget* parent)
    : QMainWindow(parent), m_host(host), m_model(new BuildingTreeModel(this)), m_tree(new QTreeView),
      m_pages(new PageFrame(host.Registry())), m_messages(new MessageListView), m_helpLine(new QLabel)
{
    m_hostDialogs = std::make_unique<WindowHostDialogs>(*this, host);
    InstallHostDialogs(m_hostDialogs.get());
    BuildLayout();
    BuildMenus();
    qApp->installEventFilter(this);
    host.SetProgressListener([this](int done, int total) { ShowCalculationProgress(done, total); });
    if (!host.GetDocument())
        host.NewProject();
    AttachViews();
}

HostWindow::~HostWindow()
{
    qApp->removeEventFilter(this);
    m_host.SetProgressListener({});
    DetachViews();
    InstallHostDialogs(nullptr);
}

CQnDocument* HostWindow::GetDocument() const
{
    return m_host.GetDocument();
}

void HostWindow::BuildLayout()
{
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(BuildingTreeModel::kNameColumn, QHeaderView::Stretch);
    // A fixed width: fitting the column to its contents would ask every room for its load at each refresh.
    m_tree->header()->setSectionResizeMode(BuildingTreeModel::kPeakLoadColumn, QHeaderView::Fixed);
    m_tree->header()->resizeSection(BuildingTreeModel::kPeakLoadColumn,
                                    fontMetrics().horizontalAdvance(" 9.999.999 W ") + 8);
    m_tree->setStatusTip(Tr("Das Häkchen nimmt das Element in die Ausdrucke auf."));
    m_tree->setExpandsOnDoubleClick(false);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &HostWindow::ShowTreeMenu);
    connect(m_tree, &QAbstractItemView::doubleClicked, this, &HostWindow::EditSelectedProperties);
    connect(m_model, &BuildingTreeModel::RenameRequested, this, &HostWindow::RenameElement);
    connect(m_model, &BuildingTreeModel::PrintMarkChanged, this, [this] {
        GetDocument()->SetModified();
        UpdateTitle();
    });
    connect(m_messages, &MessageListView::EntryActivated, this, &HostWindow::GoToMessage);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_pages);
    splitter->setStretchFactor(1, 1);
    const int character = fontMetrics().averageCharWidth();
    splitter->setSizes({character * 60, character * 120});
    setCentralWidget(splitter);

    auto* dock = new QDockWidget(Tr("Meldungen"), this);
    dock->setObjectName("messages");
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setWidget(m_messages);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    statusBar()->addWidget(m_helpLine, 1);
    resize(character * 180, fontMetrics().height() * 48);
    resizeDocks({dock}, {fontMetrics().height() * 9}, Qt::Vertical);
}

void HostWindow::AttachViews()
{
    CQnDocument* document = GetDocument();
    document->SetUpdateListener([this] { OnDocumentUpdate(); });
    m_model->SetDocument(document);
    m_tree->expandToDepth(int(ElementType::Dwelling));
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HostWindow::ShowSelectedPage, Qt::UniqueConnection);
    Select(document->GetProjectElement());
    statusBar()->clearMessage(); // what was done concerned the project before
    Refresh();
}

void HostWindow::DetachViews()
{
    m_pages->Close();
    if (CQnDocument* document = GetDocument())
        document->SetUpdateListener({});
    m_messages->Show(nullptr);
    m_model->SetDocument(nullptr);
}

void HostWindow::ShowSelectedPage()
{
    if (CProElement* element = SelectedElement())
        m_pages->Show(*element);
    else
        m_pages->Close();
    UpdateActions();
}

/// A module changed the document; after the edit in progress is done, the host calculates when
/// asked to and refreshes once, however many updates came.
void HostWindow::OnDocumentUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_updatePending = false;
        if (GetDocument()->IsRecalculationRequested())
            Recalculate();
        else
            Refresh();
    });
}

// The rooms write their results meanwhile, so only the status bar is painted: no event is handled,
// no timer runs and no view reads a result until the calculation ends.
void HostWindow::ShowCalculationProgress(int done, int total)
{
    constexpr qint64 kQuietMilliseconds = 1000;
    constexpr qint64 kRepaintMilliseconds = 100;
    if (!m_calculationClock.isValid() || done < m_roomsDone)
        m_calculationClock.start();
    m_roomsDone = done;
    if (done >= total) {
        if (m_calculationClock.elapsed() >= kQuietMilliseconds)
            statusBar()->clearMessage();
        m_calculationClock.invalidate();
        m_roomsDone = 0;
        return;
    }
    if (m_calculationClock.elapsed() < kQuietMilliseconds ||
        (m_progressClock.isValid() && m_progressClock.elapsed() < kRepaintMilliseconds))
        return;
    m_progressClock.start();
    statusBar()->showMessage(Tr("Berechnung: %1 von %2 Räumen berechnet").arg(done).arg(total));
    statusBar()->repaint();
}

void HostWindow::DataChanged()
{
    GetDocument()->SetModified();
    Recalculate();
}

void HostWindow::Recalculate()
{
    {
        WaitCursor wait;
        GetDocument()->Calculate();
    }
    Refresh();
}

void HostWindow::CalculateOnRequest()
{
    Recalculate();
    const CQnDocument& document = *GetDocument();
    const auto rooms = document.GetElementsOfType(ElementType::Room).size();
    const auto errors = document.Messages().ErrorCount();
    const auto warnings = document.Messages().WarningCount();
    QString text =
        rooms == 1 ? Tr("Projekt berechnet: 1 Raum") : Tr("Projekt berechnet: %1 Räume").arg(rooms);
    if (errors + warnings == 0)
        text += Tr(", keine Meldungen.");
    else
        text += Tr(", %1 Fehler und %2, siehe Meldungen.")
                    .arg(errors)
                    .arg(warnings == 1 ? Tr("1 Warnung") : Tr("%1 Warnungen").arg(warnings));
    ShowStatus(text);
}

void HostWindow::ShowStatus(const QString& text)
{
    constexpr int kShownMilliseconds = 15000;
    statusBar()->showMessage(text, kShownMilliseconds);
}

void HostWindow::Refresh()
{
    m_model->RefreshValues();
    m_pages->Refresh();
    m_messages->Show(GetDocument());
    UpdateTitle();
    UpdateActions();
}

void HostWindow::UpdateTitle()
{
    const QString name =
        m_file.empty() ? Tr("Unbenannt") : QString::fromStdString(m_file.filename().string());
    setWindowTitle(name + "[*] – coolload");
    setWindowModified(GetDocument() && GetDocument()->IsModified());
}

// Going to a message: its element's page (a component's room) gets a copy of the entry first, the
// project page when that page does not handle it. A message on a room or a component that no page
// opens a dialog for is mended in the element's own properties (a room's sizes and floor area, a
// component's direction): the element is chosen again and they open.
void HostWindow::GoToMessage(const MessageEntry& entry)
{
    const MessageEntry copy = entry;
    CProElement* named = GetDocument()->FindElement(copy.elementId);
    const CProElement* element = named;
    if (element && element->GetType() == ElementType::Component)
        element = static_cast<const CQnBauteil*>(element)->GetRoom();
    if (element) {
        Select(*element);
        if (m_pages->ShowMessageEntry(copy))
            return;
    }
    Select(GetDocument()->GetProjectElement());
    if (m_pages->ShowMessageEntry(copy) || !element || !named ||
        (named->GetType() != ElementType::Room && named->GetType() != ElementType::Component))
        return;
    Select(*element);
    if (EditElementProperties(*this, *GetDocument(), *named))
        DataChanged();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    m_pages->Close();
    event->accept();
}

// The help line shows the hint of what lies under the mouse: its status tip, else its tool tip.
bool HostWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        ShowHelpLine(watched);
    // F1 in any window of the program: the help text of the focused control.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && ShowFocusedHelp())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HostWindow::ShowHelpLine(QObject* watched)
{
    for (auto* widget = qobject_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
        const QString hint = widget->statusTip().isEmpty() ? widget->toolTip() : widget->statusTip();
        if (!hint.isEmpty()) {
            // One line, though a tool tip may be broken into several.
            m_helpLine->setText(QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            return;
        }
        if (widget->isWindow())
            break;
    }
    m_helpLine->clear();
}

int RunHostWindow(QnHost& host, const std::filesystem::path& project)
{
    InstallQtTranslations();
    HostWindow window(host);
    WindowDialogs dialogs;
    UserDialogs& before = CurrentUserDialogs();
    InstallUserDialogs(&dialogs);
    window.show();
    if (!project.empty())
        window.OpenProject(project);
    const int status = QApplication::exec();
    InstallUserDialogs(&before);
    return status;
}
