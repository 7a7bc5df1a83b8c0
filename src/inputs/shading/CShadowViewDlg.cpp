/*
 * Builds the shading dialog, carries values between its controls and the selected configuration,
 * and keeps a 3-D view alive only while the dialog is shown. OnInitDialog finds the building and
 * fills the list; after that, loading through DoDataExchange takes the selection from the list and
 * refreshes grid and scene, while saving ends in StoreEntries. An edit is applied when it loses
 * the focus, which the return key brings about by moving the focus to the dialog itself. In the
 * modal use, PrepareModal has to run before the window exists, and the selected number is read
 * back once the modal loop has ended.
 */
#include "shading/CShadowViewDlg.h"
#include "shading/CShadowGlView.h"

#include "calculation/WindowShading.h"
#include "records/KXGebDaten.h"
#include "settings/veKonfigContainer.h"

#include "CCheckBox.h"
#include "CProElement.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "LateControls.h"
#include "QnHost.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "Translation.h"
#include "ZYButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int kPreferredWidth = 600;
constexpr int kPreferredHeight = 800;
constexpr int kMinimumWidth = 540;
constexpr int kMinimumHeight = 400;
// FitToClientSize picks one of these two heights and overwrites the preferred height that the
// constructor set.
constexpr int kDockedHeight = 643;
constexpr int kFloatingHeight = 674;
// Together with kTimeStep this sets the speed of a held button: 20 repeats a second of ten minutes
// each move the scene's clock by about 3 h 20 min per second.
constexpr int kRepeatPeriod = 50;         ///< ms, while a time button is held
constexpr double kTimeStep = 1.0 / 6.0;   ///< h, ten minutes per press and per repeat
constexpr double kPerMetre = 100.0;       ///< cm
constexpr double kSmallestSample = 0.001; ///< m
constexpr double kLargestSample = 100.0;  ///< m
constexpr int kLinkBoxPicture = 13;       ///< pixels at 96 dpi
constexpr int kPauseBoxPicture = 23;

// Rounds to the nearest pixel: with a factor of 1.25, 643 becomes 803.75, plus 0.5 is 804.25, and
// floor gives 804.
int Scaled(int pixels)
{
    return int(std::floor(pixels * ScaleHelper().GetFactor() + 0.5));
}

/// The edits and the list whose return and escape keys the dialog takes.
constexpr int kEntryControls[] = {kShadowConfigurationList, kShadowNameEdit, kShadowRevealDepthEdit,
                                  kShadowSampleWidthEdit, kShadowSampleHeightEdit};

/// The controls that carry a tool tip in the modal use.
constexpr int kTooltipControls[] = {
    kShadowNameEdit,          kShadowRevealDepthEdit, kShadowSampleWidthEdit,   kShadowSampleHeightEdit,
    kShadowDepthLinkBox,      kShadowPauseBox,        kShadowFastForwardButton, kShadowRewindButton,
    kShadowConfigurationList, kShadowAddButton,       kShadowRemoveButton};

// Shown only when the dialog has no real window element, since a real window brings its own size.
constexpr int kSampleControls[] = {kShadowSampleLabel, kShadowSampleWidthLabel, kShadowSampleHeightLabel,
                                   kShadowSampleWidthEdit, kShadowSampleHeightEdit};

} // namespace

CShadowViewDlg::CShadowViewDlg(QWidget* parent) : CModelessBaseDlg(kTemplateId, parent)
{
    m_resizable = true;
    m_preferredClientWidth = Scaled(kPreferredWidth);
    m_preferredClientHeight = Scaled(kPreferredHeight);
    m_minimumWidth = Scaled(kMinimumWidth);
    m_minimumHeight = Scaled(kMinimumHeight);
    for (QTimer* timer : {&m_forwardTimer, &m_rewindTimer})
        timer->setInterval(kRepeatPeriod);
    // The view comes and goes with each showing of the dialog, while the timers live as long as
    // the dialog, so each tick has to check for it.
    connect(&m_forwardTimer, &QTimer::timeout, this, [this] {
        if (m_view)
            m_view->Scene().AdvanceTime(kTimeStep);
    });
    connect(&m_rewindTimer, &QTimer::timeout, this, [this] {
        if (m_view)
            m_view->Scene().StepBackTime(kTimeStep);
    });
}

CShadowViewDlg::~CShadowViewDlg()
{
    // The view must go while the members are still there: its scene reads m_projectShading, which
    // is destroyed before the base class gets to delete the remaining child widgets.
    DestroyView();
}

void CShadowViewDlg::PrepareModal(CProElement* windowElement, int configurationNumber)
{
    // Besides keeping the dialog undocked, this flag marks the modal use: OnInitDialog then sets
    // the tool tips, and OnOK ends the dialog instead of hiding it.
    m_forceFloating = true;
    m_windowElement = windowElement;
    m_selectedNumber = configurationNumber;
}

std::string CShadowViewDlg::T(std::string_view key) const
{
    return Translations().TranslateText(key);
}

void CShadowViewDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Verschattung"));
    const auto label = [this](int id, const char* text) { SetControlId(*new QLabel(text, this), id); };
    label(kShadowNameLabel, "Bezeichnung:");
    label(kShadowRevealDepthLabel, "Laibungstiefe (cm):");
    label(kShadowElementsLabel, "Verschattungselemente:");
    label(kShadowConfigurationLabel, "Konfiguration:");
    label(kShadowSampleLabel, "Abmessungen des Beispiel-Fensters:");
    label(kShadowSampleWidthLabel, "Breite (m):");
    label(kShadowSampleHeightLabel, "Höhe (m):");
    for (int id :
         {kShadowRevealDepthEdit, kShadowNameEdit, kShadowSampleWidthEdit, kShadowSampleHeightEdit}) {
        auto* edit = new QLineEdit(this);
        SetControlId(*edit, id);
        // The filter is how leaving an edit and pressing return or escape in it reach this dialog;
        // an edit without it would never be applied on leaving.
        edit->installEventFilter(this);
    }
    m_list = new QComboBox(this);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SetControlId(*m_list, kShadowConfigurationList);
    m_list->installEventFilter(this);
    // Qt emits activated only for a choice by the user, so setting the index from code does not
    // run OnConfigurationChosen.
    connect(m_list, &QComboBox::activated, this, [this] { OnConfigurationChosen(); });
    for (auto [id, text] : {std::pair{kShadowRemoveButton, "-"}, std::pair{kShadowAddButton, "+"}}) {
        auto* button = new QPushButton(text, this);
        SetControlId(*button, id);
        // The init-capture copies the number into the handler, which outlives this pass of the
        // loop.
        connect(button, &QPushButton::clicked, this,
                [this, id = id] { id == kShadowAddButton ? OnAdd() : OnRemove(); });
    }
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetControlId(*close, kShadowCloseButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    m_viewPlace = new QLabel(this);
    m_viewPlace->setAlignment(Qt::AlignCenter);
    m_viewPlace->setWordWrap(true);
    SetControlId(*m_viewPlace, kShadowViewPlace);
    m_depthLinkBox = new CCheckBox(kDepthLinkStrip, kLinkBoxPicture, this);
    m_depthLinkBox->setText(QStringLiteral("Tiefe1 und 2 verbinden"));
    m_pauseBox = new CCheckBox(kPauseStrip, kPauseBoxPicture, this);
    for (auto [box, id] :
         {std::pair{m_depthLinkBox, kShadowDepthLinkBox}, std::pair{m_pauseBox, kShadowPauseBox}}) {
        SetControlId(*box, id);
        // clicked is not emitted by setChecked, so the initial states set in OnInitDialog do not
        // pass through OnEditLeft.
        connect(box, &QAbstractButton::clicked, this, [this, id = id] { OnEditLeft(id); });
    }
    for (auto [id, bitmap] : {std::pair{kShadowFastForwardButton, kFastForwardBitmap},
                              std::pair{kShadowRewindButton, kRewindBitmap}}) {
        auto* button = new ZYButton(bitmap, this);
        SetControlId(*button, id);
        const bool forward = id == kShadowFastForwardButton;
        connect(button, &ZYButton::HoldStarted, this, [this, forward] { OnTimeButton(forward, true); });
        connect(button, &ZYButton::HoldEnded, this, [this, forward] { OnTimeButton(forward, false); });
    }
    // A window that gains its first OpenGL child while shown is made anew, and a modal one then
    // falls out of its modal loop's keeping: a hidden OpenGL child from the start makes the window
    // for OpenGL before it is first shown. It never draws.
    if (CShadowGlView::OpenGLAvailable())
        (new QOpenGLWidget(this))->hide();
    m_grid = CreateGrid(*this);
    if (m_grid) {
        SetControlId(*m_grid->Widget(), kShadowElementsGrid);
        m_grid->SetListener(this, kShadowElementsGrid);
    }
}

bool CShadowViewDlg::OnInitDialog()
{
    // The base loads the controls once while the list is still empty, which leaves a number given
    // to PrepareModal untouched. The list is filled further down, and the closing UpdateData then
    // takes the selection from it.
    CModelessBaseDlg::OnInitDialog();
    SetupGrid();
    const CQnDocument* document = QnHost::Instance().GetDocument();
    m_building = document ? KXGebDaten::Of(*document) : nullptr;
    ReportNullPointer(m_building);
    if (m_building)
        m_projectShading = std::make_unique<ProjectShading>(*m_building);
    for (int id : kSampleControls)
        ShowDlgItem(this, id, m_windowElement == nullptr);
    // Defaults have to be in place before the lookup by number and the filling of the list, as
    // both work on this collection.
    if (m_building && m_building->m_shadingConfigs.GetCount() == 0)
        CreateDefaultShadingConfigs(m_building->m_shadingConfigs);
    if (m_selectedNumber != -1 && m_building)
        m_selected = m_building->m_shadingConfigs.FindByNumber(m_selectedNumber);
    FillConfigurationList();
    m_depthLinkBox->setChecked(true);
    m_pauseBox->setChecked(false);
    if (m_forceFloating) {
        std::string text;
        for (int id : kTooltipControls)
            if (QWidget* control = GetDlgItem(id); control && GetHelpText(id, text))
                control->setToolTip(QString::fromStdString(text));
    }
    UpdateData(false);
    return true;
}

void CShadowViewDlg::DoDataExchange(DataExchange& exchange)
{
    CModelessBaseDlg::DoDataExchange(exchange);
    // Before the list is first filled (the base's first load) the preselection stands.
    if (exchange.IsLoading() && m_list && m_list->count() > 0) {
        // Without a current entry the index is -1: number and pointer are reset, but name and
        // depth keep their last values. An entry whose number finds no configuration clears both
        // instead.
        const int index = m_list->currentIndex();
        m_selectedNumber = index >= 0 ? m_list->itemData(index).toInt() : -1;
        m_selected =
            m_building && index >= 0 ? m_building->m_shadingConfigs.FindByNumber(m_selectedNumber) : nullptr;
        if (index >= 0) {
            // The configuration keeps metres and the edit shows centimetres: a stored 0.12 is
            // shown as 12.
            m_revealDepth = m_selected ? float(m_selected->revealDepth * kPerMetre) : 0.0f;
            m_name = m_selected ? m_selected->name : std::string();
        }
    }
    if (exchange.IsLoading()) {
        // Also reached on the base's first load, when neither building nor selection has been set,
        // so both calls have to cope with null pointers.
        RedrawGrid();
        PrepareViewScene();
    }
    exchange.Text(kShadowNameEdit, m_name);
    exchange.Number(kShadowRevealDepthEdit, m_revealDepth);
    // The lower limit of 1 mm keeps a zero or negative size from reaching the sample window.
    exchange.Number(kShadowSampleWidthEdit, m_sampleWidth, {kSmallestSample, kLargestSample});
    exchange.Number(kShadowSampleHeightEdit, m_sampleHeight, {kSmallestSample, kLargestSample});
    exchange.Check(kShadowDepthLinkBox, m_depthLink);
    exchange.Check(kShadowPauseBox, m_paused);
    // StoreEntries works with the members filled by the lines above, so it is put off to the end
    // of saving instead of being called in place.
    if (exchange.IsSaving())
        exchange.Defer([this] { StoreEntries(); });
}

bool CShadowViewDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    const int id = control && control->window() == this ? ControlId(*control) : 0;
    if (id != 0 &&
        std::find(std::begin(kEntryControls), std::end(kEntryControls), id) != std::end(kEntryControls)) {
        // Returning true swallows the key, so that it goes neither to the control nor on to its
        // parents.
        if (event->type() == QEvent::KeyPress &&
            HandleEntryKey(control, static_cast<QKeyEvent*>(event)->key()))
            return true;
        // A refused entry takes the focus back from the edit that had it: that edit's leaving
        // must not check (and complain) a second time.
        if (event->type() == QEvent::FocusOut && id != kShadowConfigurationList && !m_applying) {
            m_applying = true;
            OnEditLeft(id);
            m_applying = false;
        }
    }
    return CModelessBaseDlg::eventFilter(watched, event);
}

bool CShadowViewDlg::HandleEntryKey(QWidget* control, int key)
{
    const bool apply = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Other keys are reported as not handled, which lets normal typing reach the control.
    if (!apply && key != Qt::Key_Escape)
        return false;
    if (apply) {
        // Leaving the edit applies it; the list has no focus-out handling, so it applies here.
        setFocus(Qt::OtherFocusReason);
        if (control == m_list || control->hasFocus())
            UpdateData(true);
    } else {
        // The old values must be loaded before the focus moves: moving it triggers the focus-out
        // handling, which would otherwise apply the text that escape is meant to discard.
        UpdateData(false);
        setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void CShadowViewDlg::OnOK()
{
    if (m_forceFloating)
        return CModelessBaseDlg::OnOK();
    // Hiding keeps the modeless dialog and its selection for the next showing.
    ShowDlg(ShowCommand::Hide);
}

void CShadowViewDlg::ApplyWindowMode()
{
    CModelessBaseDlg::ApplyWindowMode();
    // Leaves early when the button already matches the mode, because changing a window flag hides
    // the window. A docked dialog without the button, for instance, compares false with false and
    // returns.
    if (!HasWindow() || !isWindow() || windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == !IsDocked())
        return;
    // Has to be read before the flag changes, since afterwards the window is always hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, !IsDocked()); // hides the window
    if (visible)
        show();
}

void CShadowViewDlg::FitToClientSize()
{
    // Set before the base call, so that the base works with the height of the current mode.
    m_preferredClientHeight = Scaled(IsDocked() ? kDockedHeight : kFloatingHeight);
    CModelessBaseDlg::FitToClientSize();
    // A resizable dialog gets only its minimum from the base; the view wants the preferred room
    // until the user sizes the window.
    if (HasWindow() && !isVisible())
        resize(std::max(width(), m_preferredClientWidth), std::max(height(), m_preferredClientHeight));
}

void CShadowViewDlg::OnShowWindow(bool shown)
{
    CModelessBaseDlg::OnShowWindow(shown);
    if (!shown) {
        DestroyView();
        return;
    }
    // A new view knows nothing of the dialog's state. The pause setting is therefore handed over
    // from the box, and the load at the end prepares the scene; without OpenGL the view stays null
    // and only the load takes place.
    CreateView();
    if (m_view && m_pauseBox)
        m_view->SetPaused(m_pauseBox->isChecked());
    UpdateData(false);
}

CShadowViewDlg::Answer CShadowViewDlg::Ask(const std::string& text)
{
    // Escape counts as No, because Qt takes the only button with the No role as the escape button.
    const auto answer =
        QMessageBox::question(this, Tr("Verschattung", Translations()), QString::fromStdString(text),
                              QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::No ? Answer::No : Answer::Yes;
}

int SelectShadingConfiguration(QWidget* parent, int configurationNumber, CProElement* windowElement)
{
    CShadowViewDlg dialog(parent);
    dialog.PrepareModal(windowElement, configurationNumber);
    // The result of the loop is not used, so a caller cannot tell closing from confirming; edits
    // made in the dialog are already in the project by then.
    dialog.DoModal();
    return dialog.GetSelectedNumber();
}
