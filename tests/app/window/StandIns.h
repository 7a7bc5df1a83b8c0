#pragma once
// What a module would register with the host, for the window's tests: pages for the project and
// the rooms, each of which opens a modeless dialog on its element; an option page; a
// room record with an activation prompt and a peak load; a bulk modifier of the glass share; and a
// print entry. The module has no pages of its own yet.

#include "CDialog.h"
#include "CTevformView.h"
#include "Messages.h"
#include "PrintMenuEntry.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class HostRegistry;
class QnHost;

inline constexpr int kStandInModuleId = 0x7777;
inline constexpr int kStandInPageTemplate = 31000;
inline constexpr int kOpenDialogButton = 1001;
inline constexpr int kNameEdit = 1002;
/// The control that the room page shows for a message; others it leaves to the project page.
inline constexpr int kRoomMessageControl = 1003;
/// A message with this control that no page opens a dialog for.
inline constexpr int kUnhandledMessageControl = 1004;
/// W per m² of floor area: the stand-in room's peak load.
inline constexpr double kPeakLoadPerSquareMetre = 50.0;

/// A modeless dialog that holds its element and reads it until it is destroyed.
class ElementDialog final : public CDialog
{
    Q_OBJECT

public:
    explicit ElementDialog(CProElement& element, QWidget* parent);
    ~ElementDialog() override;

protected:
    void BuildControls() override;

private:
    CProElement& m_element;
};

/// The page of every level that the stand-in registers: the element's name and a button that opens
/// the element's dialog. It keeps what it was handed of the message list.
class StandInPage final : public CTevformView
{
    Q_OBJECT

public:
    StandInPage();
    void OnInitialUpdate() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool ShowMessageEntry(const MessageEntry& entry) override;
    /// Keeps the host's commands, and takes them when told to; else leaves them to the host.
    bool OnHostCommand(int command) override;
    QString GetSummaryText() const override;

    QPointer<ElementDialog> dialog;
    std::vector<int> hostCommands;
    bool takesHostCommands = false;
    static std::vector<std::pair<int, MessageEntry>>& Received(); ///< element id, entry
    static int summaryLines; ///< lines of values that the summary adds under the floor area

private:
    std::string m_name;
};

/// Everything the stand-in registers, and what it saw.
struct StandInModule
{
    static void Register(HostRegistry& registry);
    static int printRuns;                    ///< calls of the print entry's callback that produce
    static std::vector<bool> waitCursorSeen; ///< per room calculation: whether the wait cursor was on
};

/// Types a text key by key, umlauts included.
void TypeText(QWidget& widget, const QString& text);
/// Answers the next modal dialog or popup menu as soon as it shows, from the event loop. The watch
/// ends with the answer; deleting the object that it returns ends it before.
QObject* WhenModal(std::function<void(QWidget&)> answer);
/// Clicks the button of the active modal dialog whose text is this one (mnemonics aside).
void ClickButton(QWidget& dialog, const QString& text);
/// Opens a menu of the window's menu bar and clicks an entry, by their texts, with the mouse.
void ClickMenu(QWidget& window, const QString& menu, const QString& entry);
