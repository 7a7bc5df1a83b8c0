/*
 * Gives the window tests a small module with predictable results, and helpers that act as the
 * user. Registering the module puts its pages, room record, element value and report into the
 * registry; what they meet while the host runs them is noted in static counters and lists, which
 * tests read and each registration resets. WhenModal has to be called before the action that opens
 * a dialog, since that action blocks until the dialog closes. The click and typing helpers then
 * send Qt input events to widgets that are already on show.
 */
#include "StandIns.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "HostRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <mutex>

int StandInModule::printRuns = 0;
int StandInPage::summaryLines = 0;
std::vector<bool> StandInModule::waitCursorSeen;

namespace {

std::mutex g_seenMutex; ///< over waitCursorSeen while the rooms calculate

/// The stand-in's room record: an activation prompt, and a peak load from the floor area.
class StandInRoomRecord final : public CProElex
{
public:
    StandInRoomRecord()
    {
        // The same key under which Register announces this record for rooms; the two must agree.
        SetKey("TEST_RAUM");
        SetModuleId(kStandInModuleId);
    }
    const std::string& GetActivationPrompt() const override
    {
        // Static because the function returns a reference, which must stay valid after the call.
        static const std::string prompt =
            "Möchten Sie die Kühllast dieses Raumes aktivieren oder deaktivieren?";
        return prompt;
    }
    bool GetValue(int id, double& value) const override
    {
        // Answers for one value only, and only after a calculation; otherwise value is left as it
        // was.
        if (id != kPeakCoolingLoadValueId || !m_calculated)
            return false;
        value = static_cast<const Raum&>(*GetElement()).GetFloorArea() * kPeakLoadPerSquareMetre;
        return true;
    }
    bool Calculate(CalculationPhase phase) override
    {
        // The old result is dropped before the check for activation below. A room that has been
        // deactivated since the last run thus ends without a value instead of showing the old one.
        if (phase == CalculationPhase::Prepare)
            m_calculated = false;
        // An inactive room or another phase is no failure, so the answer is still true.
        if (phase != CalculationPhase::Rooms || !IsActiveFor(kStandInModuleId))
            return true;
        // The rooms calculate side by side, on threads of their own.
        const QCursor* cursor = QApplication::overrideCursor();
        // overrideCursor() is null when no override is set, which counts as not waiting.
        const bool waiting = cursor && cursor->shape() == Qt::WaitCursor;
        // Held to the end of the function, so the warning below is also added by one room at a
        // time.
        const std::lock_guard lock(g_seenMutex);
        StandInModule::waitCursorSeen.push_back(waiting);
        // A room without floor area gets a warning but still counts as calculated, with a peak
        // load of 0. The control id is the one that StandInPage::ShowMessageEntry refuses.
        if (static_cast<const Raum&>(*GetElement()).GetFloorArea() <= 0.0)
            GetElement()->GetDocument().AddWarning(*GetElement(), kStandInModuleId,
                                                   "Raum hat noch keine Fläche!", kUnhandledMessageControl,
                                                   nullptr, 0, 0);
        m_calculated = true;
        return true;
    }

private:
    bool m_calculated = false;
};

/// The stand-in's option page: one switch.
class StandInOptionPage final : public CTevformView
{
public:
    // Page, option page and element dialog take three consecutive template ids, so they stay
    // distinct.
    StandInOptionPage() : CTevformView(kStandInPageTemplate + 1)
    {
        setWindowTitle("Probemodul");
        auto* layout = new QVBoxLayout(this);
        auto* box = new QCheckBox("Feuchtebilanz aktivieren", this);
        SetControlId(*box, kNameEdit);
        layout->addWidget(box);
        layout->addStretch();
    }
    void DoDataExchange(DataExchange& exchange) override { exchange.Check(kNameEdit, m_on); }

private:
    bool m_on = false;
};

// The glass share in percent, of the components that have one.
ElementDataModifier GlassShareModifier()
{
    ElementDataModifier modifier;
    modifier.elementType = int(ElementType::Component);
    modifier.moduleId = kStandInModuleId;
    modifier.name = "Ff (Glasflaechenanteil)";
    modifier.getValue = [](CProElement& element, std::string& text, double& value, bool& editable) {
        // The cast is unchecked and relies on elementType above, which limits the modifier to
        // components.
        const auto& component = static_cast<const CQnBauteil&>(element);
        editable = component.HasGlassShare();
        if (!editable)
            return false;
        // The component holds a fraction and the table shows percent: 0.7 is shown as "70", and
        // setValue turns "70" back into 0.7.
        value = component.GetGlassShare() * 100.0;
        text = QString::number(value).toStdString();
        return true;
    };
    modifier.setValue = [](const std::vector<CProElement*>& elements, const std::string& text) {
        // Counts only the components that have a glass share; the others in the selection are
        // passed over unchanged.
        int changed = 0;
        for (CProElement* element : elements)
            if (auto& component = static_cast<CQnBauteil&>(*element); component.HasGlassShare()) {
                component.SetGlassShare(QString::fromStdString(text).toDouble() / 100.0);
                ++changed;
            }
        return changed;
    };
    modifier.choose = [](const std::string&) { return std::string("<60><70><80>"); };
    return modifier;
}

bool PrintStandInReport(int mode, void*, CPrintEngine*)
{
    // Adds 1 for a mode other than 0 and nothing for mode 0: calls with 0 and then 1 raise the
    // counter by one.
    StandInModule::printRuns += mode != 0;
    return true;
}

PrintMenuEntry& StandInReport()
{
    // Static, so the reference stays valid after the call. The fields are set anew each time,
    // which undoes changes a test made to them.
    static PrintMenuEntry entry;
    entry.title = "Probebericht";
    entry.moduleId = kStandInModuleId;
    entry.callback = PrintStandInReport;
    return entry;
}

QString WithoutMnemonic(QString text)
{
    return text.remove('&');
}

} // namespace

// Only a reference is kept, so the element has to outlive the dialog, its destructor included.
ElementDialog::ElementDialog(CProElement& element, QWidget* parent)
    : CDialog(kStandInPageTemplate + 2, parent), m_element(element)
{
    setWindowTitle(QString::fromStdString(element.GetName()));
}

// The volatile variable keeps the compiler from dropping a read whose result is not used.
ElementDialog::~ElementDialog()
{
    // Reads its element to the last moment: AddressSanitizer finds an element that went first.
    volatile std::size_t length = m_element.GetName().size();
    (void)length;
}

void ElementDialog::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromStdString(m_element.GetName()), this));
}

StandInPage::StandInPage() : CTevformView(kStandInPageTemplate)
{
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLineEdit(this);
    SetControlId(*name, kNameEdit);
    name->setToolTip("Der Name des Elements");
    auto* open = new QPushButton("Dialog öffnen", this);
    SetControlId(*open, kOpenDialogButton);
    layout->addWidget(new QLabel("Name:", this));
    layout->addWidget(name);
    layout->addWidget(open);
    layout->addStretch();
    // Each click makes a new dialog and dialog points to the latest. show() returns at once, so
    // the page stays usable beside it.
    connect(open, &QPushButton::clicked, this, [this] {
        dialog = new ElementDialog(*GetElement(), this);
        dialog->Create(this);
        dialog->show();
    });
}

void StandInPage::OnInitialUpdate()
{
    // Set before the base class goes on, so that an exchange it starts already finds the name.
    m_name = GetElement()->GetName();
    CTevformView::OnInitialUpdate();
}

void StandInPage::DoDataExchange(DataExchange& exchange)
{
    exchange.Text(kNameEdit, m_name);
}

bool StandInPage::ShowMessageEntry(const MessageEntry& entry)
{
    // On a room only kRoomMessageControl is accepted; on other elements any control but
    // kUnhandledMessageControl. Refused entries are not recorded.
    const bool handled =
        entry.controlId != kUnhandledMessageControl &&
        (GetElement()->GetType() != ElementType::Room || entry.controlId == kRoomMessageControl);
    if (handled)
        Received().emplace_back(GetElement()->GetId(), entry);
    return handled;
}

bool StandInPage::OnHostCommand(int command)
{
    // Noted whether or not the page takes the command; the answer is what the test has set.
    hostCommands.push_back(command);
    return takesHostCommands;
}

QString StandInPage::GetSummaryText() const
{
    QString text = QString("Fläche: %1 m²").arg(GetElement()->SumOfRoomFloorAreas());
    // With summaryLines at 2 the area is followed by "Zeile 1", tab, "1 W" and "Zeile 2", tab, "2
    // W": one arg() fills both places of %1.
    for (int line = 1; line <= summaryLines; ++line)
        text += QString("\nZeile %1\t%1 W").arg(line);
    return text;
}

std::vector<std::pair<int, MessageEntry>>& StandInPage::Received()
{
    // One list for all pages, which is why each entry carries the id of its element.
    static std::vector<std::pair<int, MessageEntry>> received;
    return received;
}

void StandInModule::Register(HostRegistry& registry)
{
    const auto page = std::make_shared<FormViewClassOf<StandInPage>>();
    // One page class serves both levels; the last field is true for rooms only.
    for (const int level : {0, int(ElementType::Room)})
        registry.RegisterPage({kStandInModuleId, level, "Probe", "P", page, level == int(ElementType::Room)});
    registry.RegisterOptionPage(std::make_shared<FormViewClassOf<StandInOptionPage>>());
    registry.RegisterTitle("Probemodul\nfür die Tests");
    registry.RegisterDataClass(int(ElementType::Room), "TEST_RAUM",
                               [] { return std::make_unique<StandInRoomRecord>(); });
    registry.AddElementDataModifier(GlassShareModifier());
    registry.RegisterPrintEntry(StandInReport());
    // Static values outlast a test, so each registration starts them from zero again.
    printRuns = 0;
    waitCursorSeen.clear();
    StandInPage::Received().clear();
    StandInPage::summaryLines = 0;
}

QObject* WhenModal(std::function<void(QWidget&)> answer)
{
    constexpr int kPollsBeforeGivingUp = 2000; // 20 s: a dialog that never comes fails the test
    auto* timer = new QTimer;
    // The counter is shared because the lambda cannot change its own copies.
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls, answer = std::move(answer)] {
        // A popup is asked for first, so an open menu gets the answer even above a modal dialog.
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (++*polls > kPollsBeforeGivingUp) {
            ADD_FAILURE() << "no dialog came";
            timer->stop();
            timer->deleteLater();
            // Closing the modal dialogs lets the blocked action return, so the test ends with a
            // failure instead of hanging.
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        if (!shown || !shown->isVisible())
            return;
        // Stopped before the answer runs, because the answer may open a dialog whose event loop
        // would fire this timer again. The deletion is deferred since the running lambda, and the
        // answer in it, belong to the timer's connection.
        timer->stop();
        timer->deleteLater();
        answer(*shown);
    });
    // The timer has no parent and removes itself after the answer or on giving up. It is returned
    // so that a caller can delete it earlier when no dialog is expected any more.
    timer->start(10);
    return timer;
}

void ClickButton(QWidget& dialog, const QString& text)
{
    // Takes the first visible button with exactly this text, the shortcut mark aside: "&Nein" is
    // found as "Nein".
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (WithoutMnemonic(button->text()) == text && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            // Leaves at once, since the click may have closed the dialog and destroyed buttons
            // still in the list.
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString() << " in " << dialog.windowTitle().toStdString();
}

void ClickMenu(QWidget& window, const QString& menu, const QString& entry)
{
    auto* bar = window.findChild<QMenuBar*>();
    for (QAction* top : bar->actions()) {
        if (WithoutMnemonic(top->text()) != menu)
            continue;
        // Menu entries are actions, not widgets, so the click goes to the bar at the middle of the
        // entry's rectangle.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* popup = top->menu();
        // The menu may open with a delay. If it does not open in time, the loop is left and the
        // failure below is reported.
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }))
            break;
        for (QAction* action : popup->actions())
            if (WithoutMnemonic(action->text()) == entry) {
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
                return;
            }
    }
    ADD_FAILURE() << "no menu entry " << menu.toStdString() << " > " << entry.toStdString();
}

void TypeText(QWidget& widget, const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text with no key code, so "ö" needs no key of its
        // own. Each character gives a press and a release: "Öl" makes four events, sent straight
        // to the widget.
        QTest::sendKeyEvent(QTest::Press, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}
