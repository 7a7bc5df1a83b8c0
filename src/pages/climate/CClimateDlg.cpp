// The climate dialog's controls, its data exchange and the changes of period and exceedance.

#include "CClimateDlg.h"

#include "Checks.h"
#include "ClimateHours.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "LateControls.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"
#include "WeatherDownload.h"
#include "climate/ClimateData.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Limits in percent for the exceedance field, handed to the data exchange in DoDataExchange.
constexpr double kMinimumExceedance = 0.1; // %
constexpr double kMaximumExceedance = 50.0;

/// The texts that the dialog sets when it opens, in place of the template's.
constexpr std::pair<int, const char*> kControlTexts[] = {
    {CClimateDlg::kNameLabel, "Ortsbezeichnung:"},
    {CClimateDlg::kLoadedSource, "geladenen Auslegungstag auswählen"},
    {CClimateDlg::kUserDefinedSource, "eigenen Auslegungstag auswählen"},
    {CClimateDlg::kLoadButton, "Klimadaten laden"},
    {CClimateDlg::kCreateDayButton, "Auslegungstag erstellen"},
    {CClimateDlg::kPeriodGroup, "Ermittlungszeitraum Auslegungstag"},
    {CClimateDlg::kSearchLabel, "-"},
    {CClimateDlg::kColdestButton, "kältester"},
    {CClimateDlg::kWarmestButton, "wärmster"},
    {CClimateDlg::kYearPeriod, "@Annual@Jahr"},
    {CClimateDlg::kMonthPeriod, "@Monthly@Monat"},
    {CClimateDlg::kDayPeriod, "@Daily@Tag"},
    {CClimateDlg::kExceedanceGroup, "max. Überschreitungshäufigkeit"},
    {CClimateDlg::kExceedanceFirst, "-"},
    {CClimateDlg::kExceedanceSecond, "-"},
    {CClimateDlg::kExceedanceThird, "-"},
    {CClimateDlg::kOwnExceedance, "benutzerdef."},
    {CClimateDlg::kOkButton, "OK"},
    {CClimateDlg::kCancelButton, "Abbrechen"},
};

// CheckedRadio returns the first checked entry of such a list, and BuildControls makes the radios
// in this order.
constexpr int kSourceRadios[] = {CClimateDlg::kLoadedSource, CClimateDlg::kUserDefinedSource};
constexpr int kPeriodRadios[] = {CClimateDlg::kYearPeriod, CClimateDlg::kMonthPeriod,
                                 CClimateDlg::kDayPeriod};
// The first three positions match the entries of texts and percents in PeriodLook, and the own
// percentage must stay last. Reordering this list would pair radios with wrong percentages.
constexpr int kExceedanceRadios[] = {CClimateDlg::kExceedanceFirst, CClimateDlg::kExceedanceSecond,
                                     CClimateDlg::kExceedanceThird, CClimateDlg::kOwnExceedance};

/// What a period shows: the texts of the three exceedance radios (none: unchanged), their
/// percentages (none: unchanged), the caption of the search buttons and what it disables.
struct PeriodLook
{
    int period;
    std::array<const char*, 3> texts;
    // A value of 0 or below leaves m_fExceedance as it is; the day period uses -1 for this.
    std::array<float, 3> percents;
    const char* searchCaption;
    // Applied after OnPeriodChanged has enabled the exceedance radios and both search buttons, so
    // a period lists just what it forbids.
    std::vector<int> disabled;
};

// The table is built on the first call and lives until the program ends, so the pointers that
// FindPeriodLook hands out stay valid.
const std::vector<PeriodLook>& PeriodLooks()
{
    static const std::vector<PeriodLook> looks = {
        {CClimateDlg::kYearPeriod,
         {"0.4%", "1%", "2%"},
         {0.4f, 1.0f, 2.0f},
         "-",
         {CClimateDlg::kOwnExceedance, CClimateDlg::kColdestButton, CClimateDlg::kWarmestButton}},
        {CClimateDlg::kMonthPeriod, {"0.4%", "2%", "5%"}, {0.4f, 2.0f, 5.0f}, "Monatssuche:", {}},
        {CClimateDlg::kDayPeriod,
         {nullptr, nullptr, nullptr},
         {-1.0f, -1.0f, -1.0f},
         "@Funktionsknopf min/max@Tagessuche:",
         {CClimateDlg::kExceedanceFirst, CClimateDlg::kExceedanceSecond, CClimateDlg::kExceedanceThird,
          CClimateDlg::kOwnExceedance}},
    };
    return looks;
}

const PeriodLook* FindPeriodLook(int period)
{
    for (const PeriodLook& look : PeriodLooks())
        if (look.period == period)
            return &look;
    // Also the answer for period 0, which CheckedRadio gives when no radio is checked; callers
    // then keep texts and percentage.
    return nullptr;
}

/// The number of the checked radio of the group, 0 when none is checked.
template <size_t N> int CheckedRadio(QWidget* dialog, const int (&ids)[N])
{
    for (const int id : ids)
        if (auto* radio = FindControlAs<QAbstractButton>(*dialog, id); radio && radio->isChecked())
            return id;
    return 0;
}

/// The control, given its number.
template <class Control> Control* Numbered(int id, Control* control)
{
    // The number is what GetDlgItem and the other lookups by id rely on, so each control has to
    // pass through here before ConnectControls runs.
    SetControlId(*control, id);
    return control;
}

} // namespace

CClimateDlg::CClimateDlg(QWidget* parent) : CDialog(kTemplateId, parent), m_hourShift(OpenProjectHourShift())
{
    setWindowTitle("Orts-/Klimadaten");
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

const CTranslationModule& CClimateDlg::Translations() const
{
    return ModuleTranslation();
}

// Creates the controls as children of the dialog, which therefore deletes them. Connecting comes
// last, because it looks the controls up by their numbers.
void CClimateDlg::BuildControls()
{
    Numbered(kNameLabel, new QLabel(this));
    Numbered(kNameEdit, new QLineEdit(this));
    m_link = Numbered(kDownloadLink, new QLabel(this));
    // All radios have the dialog as their parent, and Qt makes radio buttons of one parent exclude
    // each other. The three groups keep the choices of source, period and exceedance independent.
    m_sourceGroup = new QButtonGroup(this);
    m_periodGroup = new QButtonGroup(this);
    m_exceedanceGroup = new QButtonGroup(this);
    for (const int id : kSourceRadios)
        m_sourceGroup->addButton(Numbered(id, new QRadioButton(this)), id);
    for (const int id : {kLoadButton, kCreateDayButton})
        Numbered(id, new QPushButton(this));
    m_chart = CreateChart(*this);
    // Without a chart a hidden plain widget takes its number, so a lookup of the chart frame still
    // finds a control.
    if (m_chart)
        SetControlId(*m_chart->Widget(), kChartFrame);
    else
        Numbered(kChartFrame, new QWidget(this))->hide();
    m_tree = Numbered(kDayTree, new QTreeWidget(this));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    // Long entries scroll rather than lose their ends.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Lets eventFilter see the keys of the list before the list does.
    m_tree->installEventFilter(this);
    for (const int id : {kPeriodGroup, kExceedanceGroup})
        Numbered(id, new QGroupBox(this));
    Numbered(kSearchLabel, new QLabel(this));
    for (const int id : {kColdestButton, kWarmestButton})
        Numbered(id, new QPushButton(this));
    for (const int id : kPeriodRadios)
        m_periodGroup->addButton(Numbered(id, new QRadioButton(this)), id);
    for (const int id : kExceedanceRadios)
        m_exceedanceGroup->addButton(Numbered(id, new QRadioButton(this)), id);
    m_editEnding.Watch(Numbered(kExceedanceEdit, new QLineEdit(this)));
    auto* info = Numbered(kInfoText, new QPlainTextEdit(this));
    info->setReadOnly(true);
    info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const int id : {kOkButton, kCancelButton})
        Numbered(id, new QPushButton(this));
    // Makes Enter press OK, which is why eventFilter holds back that key in the list of days.
    static_cast<QPushButton*>(GetDlgItem(kOkButton))->setDefault(true);
    ConnectControls();
}

void CClimateDlg::ConnectControls()
{
    const auto click = [this](int id, void (CClimateDlg::*handler)()) {
        // The signal clicked comes from the user's action and not from setChecked, so CheckRadio
        // can set a radio without starting its handler. The cast is unchecked: each number passed
        // here must belong to a button.
        connect(static_cast<QAbstractButton*>(GetDlgItem(id)), &QAbstractButton::clicked, this, handler);
    };
    click(kLoadedSource, &CClimateDlg::OnLoadedSource);
    click(kUserDefinedSource, &CClimateDlg::OnUserDefinedSource);
    click(kLoadButton, &CClimateDlg::OnLoadClimateFiles);
    click(kCreateDayButton, &CClimateDlg::OnCreateUserDefinedDay);
    click(kWarmestButton, &CClimateDlg::OnWarmestDay);
    click(kColdestButton, &CClimateDlg::OnColdestDay);
    click(kOkButton, &CClimateDlg::OnOK);
    click(kCancelButton, &CClimateDlg::OnCancel);
    for (const int id : kPeriodRadios)
        click(id, &CClimateDlg::OnPeriodChanged);
    for (const int id : kExceedanceRadios)
        click(id, &CClimateDlg::OnExceedanceChanged);
    // Unlike clicked, textChanged also reports text set by code, but not a text equal to the
    // present one.
    connect(static_cast<QLineEdit*>(GetDlgItem(kNameEdit)), &QLineEdit::textChanged, this,
            &CClimateDlg::OnLocationNameChanged);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CClimateDlg::OnTreeSelChanged);
    connect(m_link, &QLabel::linkActivated, this,
            [](const QString&) { OnLinkClicked(WeatherDownloadAddress()); });
}

bool CClimateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetLinkText();
    ReportNullPointer(m_pClimateData);
    // The later steps, such as loading the file in OnFirstShow, use m_pClimateData without a test,
    // so the dialog closes here when it is null.
    if (!m_pClimateData) {
        OnCancel();
        return false;
    }
    SetControlTexts();
    AddToolTips();
    // These controls start disabled. OnFirstShow enables the loaded source once its file is read,
    // and OnPeriodChanged enables the exceedance radios and search buttons that suit the period.
    for (const int id :
         {kLoadedSource, kYearPeriod, kMonthPeriod, kDayPeriod, kExceedanceFirst, kExceedanceSecond,
          kExceedanceThird, kOwnExceedance, kExceedanceEdit, kColdestButton, kWarmestButton})
        EnableDlgItem(this, id, false);
    CheckRadio(kYearPeriod, true);
    CheckRadio(kExceedanceFirst, true);
    // An own design day counts as present when it has dry bulb values; that decides whether its
    // radio can be chosen and starts checked.
    const bool ownDay = m_ownSetting.m_designDay.HasDryBulbs();
    EnableDlgItem(this, kUserDefinedSource, ownDay);
    CheckRadio(kUserDefinedSource, ownDay);
    if (ownDay)
        m_nSource = kUserDefinedSource;
    else
        ShowLocation(nullptr);
    SetupChart();
    UpdateTitle();
    // Comes after the source and location are set, because loading derives the name and the state
    // of the OK button from the members.
    UpdateData(false);
    resize(sizeHint());
    return true; // the focus goes to the list when the window shows
}

void CClimateDlg::SetControlTexts()
{
    for (const auto& [id, text] : kControlTexts) {
        // A group box shows its text as a title, not as a control text, so it needs its own call.
        if (auto* group = FindControlAs<QGroupBox>(*this, id))
            group->setTitle(Tr(text, Translations()));
        else
            SetDlgItemTextChecked(this, id, Tr(text, Translations()));
    }
}

void CClimateDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    if (!m_shown) {
        // Set before the call, so a further show event during OnFirstShow does not start it again.
        // Showing the dialog later skips it as well.
        m_shown = true;
        OnFirstShow();
    }
}

void CClimateDlg::OnFirstShow()
{
    SetDialogIcons(this);
    UpdateData(true);
    const std::filesystem::path& file = m_ownSetting.m_path;
    // With the error code, exists reports a path that cannot be checked as missing instead of
    // throwing.
    std::error_code error;
    if (file.empty()) {
        EnableDlgItem(this, kLoadedSource, false);
    } else if (std::filesystem::exists(file, error)) {
        m_strLoadedPath = file;
        // If loading fails, the radio of the loaded source stays disabled, as OnInitDialog left
        // it.
        if (m_pClimateData->LoadClimateFiles(file))
            EnableDlgItem(this, kLoadedSource, true);
    }
    if (m_ownSetting.m_designDay.HasDryBulbs())
        OnUserDefinedSource();
    m_tree->setFocus(Qt::OtherFocusReason);
}

void CClimateDlg::DoDataExchange(DataExchange& exchange)
{
    // While loading, the members are brought up to date before the exchange writes them to the
    // controls. OK is enabled just while a day is selected, and the name field just while there is
    // a location.
    if (exchange.IsLoading()) {
        UpdateInfoText();
        EnableDlgItem(this, kOkButton, m_pSelectedDay != nullptr);
        EnableDlgItem(this, kNameEdit, m_pLocation != nullptr);
        FillChart();
        m_nameText = m_pLocation ? m_pLocation->GetDisplayName() : std::string();
    }
    // This line works in both directions: it fills the field from m_fExceedance or reads it back
    // within 0.1 to 50 %.
    exchange.Number(kExceedanceEdit, m_fExceedance, {kMinimumExceedance, kMaximumExceedance}, {"%g"});
    exchange.Text(kNameEdit, m_nameText);
    if (!exchange.IsSaving())
        return;
    // The checked radios are read now and captured by value; the members change when the deferred
    // step runs. With the city "Berlin", the text "Berlin" clears the own name, while "Berlin
    // Nord" is stored as one.
    exchange.Defer([this, source = CheckedRadio(this, kSourceRadios),
                    period = CheckedRadio(this, kPeriodRadios),
                    exceedance = CheckedRadio(this, kExceedanceRadios)] {
        m_nSource = source;
        m_nPeriod = period;
        m_nExceedance = exceedance;
        // The city's own text names the location by its city: no own name.
        if (m_pLocation)
            m_pLocation->m_ownName = m_nameText == m_pLocation->m_city ? std::string() : m_nameText;
    });
}

bool CClimateDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Escape in the list of days stay in the dialog; Escape loads the controls again.
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return CDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape)
        UpdateData(false);
    // Returning true ends the handling of the key. Passed on, Enter could press the default button
    // and Escape could close the dialog. The focus moves from the list to the dialog itself.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CClimateDlg::GetSelection(ClimateSetting& setting) const
{
    ReportUnintendedRoutine(m_pSelectedDay && m_pClimateData);
    // Without a selected day or climate data the caller's setting stays unchanged.
    if (!m_pSelectedDay || !m_pClimateData)
        return;
    // The day, its site and its path must belong together. An own day therefore keeps the site and
    // path of the own setting, while a day from the file takes those of the loaded data.
    setting.m_designDay = *m_pSelectedDay;
    if (m_nSource == kUserDefinedSource) {
        setting.m_site = m_ownSetting.m_site;
        setting.m_path = m_ownSetting.m_path;
    } else {
        setting.m_site = m_pClimateData->m_site;
        setting.m_path = m_strLoadedPath.string();
    }
}

void CClimateDlg::CheckRadio(int id, bool checked)
{
    auto* radio = FindControlAs<QAbstractButton>(*this, id);
    ReportNullPointer(radio);
    if (!radio)
        return;
    // An exclusive group keeps one radio checked; unchecking the last one needs the group let go.
    QButtonGroup* group = radio->group();
    // Remembered so that the group is let go and made exclusive again just where it was exclusive
    // before; a radio without a group is simply set.
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked)
        group->setExclusive(false);
    radio->setChecked(checked);
    if (exclusive && !checked)
        group->setExclusive(true);
}

void CClimateDlg::ShowLocation(ClimateLocation* location)
{
    // Changes the pointer alone. The name field and its enabled state follow with the next
    // UpdateData(false), and null stands for no location.
    m_pLocation = location;
}

// Adapts the exceedance choices to the period and then lets OnExceedanceChanged set the percentage
// and rebuild the list of days.
void CClimateDlg::OnPeriodChanged()
{
    if (!UpdateData(true))
        return;
    // Everything is enabled first and then reduced by the new period's list; otherwise controls
    // disabled by the previous period would stay so. Going from day to month frees all four
    // exceedance radios this way.
    for (const int id : kExceedanceRadios)
        EnableDlgItem(this, id, true);
    EnableDlgItem(this, kColdestButton, true);
    EnableDlgItem(this, kWarmestButton, true);
    // An own percentage gives no annual day: the year starts again from the first choice.
    if (m_nExceedance == 0 || (m_nPeriod == kYearPeriod && m_nExceedance == kOwnExceedance)) {
        CheckRadio(kExceedanceFirst, true);
        // Set by hand as well, because checking the radio from code runs no handler and the member
        // would keep the old number until the next exchange.
        m_nExceedance = kExceedanceFirst;
    }
    if (const PeriodLook* look = FindPeriodLook(m_nPeriod)) {
        // A null text keeps the radio's caption, so the day period still shows the percentages of
        // the period before it.
        for (size_t i = 0; i < look->texts.size(); ++i)
            if (look->texts[i])
                SetDlgItemTextChecked(this, kExceedanceRadios[i], Tr(look->texts[i], Translations()));
        SetDlgItemTextChecked(this, kSearchLabel, Tr(look->searchCaption, Translations()));
        for (const int id : look->disabled)
            EnableDlgItem(this, id, false);
    }
    // Has to precede OnExceedanceChanged, which starts by reading the controls back: they must
    // already show the current members.
    UpdateData(false);
    OnExceedanceChanged();
}

void CClimateDlg::OnExceedanceChanged()
{
    if (!UpdateData(true))
        return;
    // The field is open for input just with the own percentage; for the fixed choices it displays
    // their value.
    EnableDlgItem(this, kExceedanceEdit, false);
    if (m_nExceedance == kOwnExceedance) {
        EnableDlgItem(this, kExceedanceEdit, true);
    } else if (const PeriodLook* look = FindPeriodLook(m_nPeriod)) {
        const auto* radio =
            std::find(std::begin(kExceedanceRadios), std::end(kExceedanceRadios), m_nExceedance);
        // The position in the list selects the percentage: month with the second radio gives index
        // 1 and so 2 %. An unknown number gives index 4, which the size test below rejects, as it
        // does the own percentage at index 3.
        const size_t index = size_t(radio - std::begin(kExceedanceRadios));
        if (index < look->percents.size() && look->percents[index] > 0.0f)
            m_fExceedance = look->percents[index];
    }
    // The list is rebuilt after the percentage is set and before the controls are loaded, so that
    // OK and the chart are refreshed after the rebuild.
    RebuildDesignDayList();
    UpdateData(false);
}

void CClimateDlg::OnExceedanceEdited()
{
    // When the input cannot be taken over, the list of days stays as it was.
    if (!UpdateData(true))
        return;
    RebuildDesignDayList();
    UpdateData(false);
}

void CClimateDlg::OnLocationNameChanged()
{
    if (!UpdateData(true))
        return;
    // Root entry and title are renewed after the exchange has read the typed name.
    UpdateRootItem(false);
    UpdateTitle();
    UpdateData(false);
}

void CClimateDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    // Repeated at each change of size, using the size the dialog has now.
    LayOut(width(), height());
}
