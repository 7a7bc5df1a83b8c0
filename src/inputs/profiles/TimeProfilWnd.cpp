/*
 * Builds, lays out and exchanges the controls of the profile editor. The working profile m_working
 * is the shared state: loading fills it from the record or load, the sliders and presets change
 * it, and saving writes it back. Showing the window rebuilds the source list and reloads the
 * profile. User changes start a commit timer, and the report goes out once the input has rested or
 * the window is hidden.
 */
#include "profiles/TimeProfilWnd.h"

#include "loads/CInternalLoad.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QStringList>

#include <algorithm>

namespace {

// The layout at 96 dpi, in pixels.
constexpr int kSideMargin = 9;
constexpr int kTopMargin = 11 + 16; ///< below the frame's caption
constexpr int kBottomMargin = 11;
constexpr int kRowHeight = 23;
constexpr int kGap = 7;
constexpr int kLabelStrip = 45; ///< the hour labels below the sliders
constexpr int kLabelPadding = 4;
// Has to equal operatingTime::kHours + 1, the number of sliders that BuildControls makes, because
// LayOut uses the controls of these columns without a null test.
constexpr int kSliderColumns = 25;
constexpr double kSmallestLabelPoints = 6.0;

QLabel* AddLabel(QWidget& parent, int id, Qt::Alignment alignment)
{
    auto* label = new QLabel(&parent);
    label->setAlignment(alignment);
    SetControlId(*label, id);
    return label;
}

} // namespace

TimeProfilWnd::TimeProfilWnd(QWidget* parent) : CDialog(kTemplateId, parent)
{
    // Plain widget flags keep the dialog embedded in its parent instead of opening as a window of
    // its own.
    setWindowFlags(Qt::Widget);
}

const CTranslationModule& TimeProfilWnd::Translations() const
{
    return ModuleTranslation();
}

// May be called before the controls exist: the kind and range are kept, and OnInitDialog calls it
// again to apply them. The plant's range is 0 to 1, off and on.
void TimeProfilWnd::SetProfileKind(ProfileKind kind)
{
    m_kind = kind;
    m_range = IsPlant() ? 1 : 100;
    if (auto* frame = FindControlAs<QGroupBox>(*this, kFrame))
        frame->setTitle(Tr(IsPlant() ? "Betriebsprofil" : "Nutzungsprofil", Translations()));
    for (QSlider* slider : m_hourSliders)
        slider->setRange(0, m_range);
    if (m_allHours)
        m_allHours->setRange(0, m_range);
}

// A null load clears the pointer but leaves the working profile and source mode as they were.
void TimeProfilWnd::SetLoad(CInternalLoad* load)
{
    m_load = load;
    if (!load)
        return;
    m_sourceMode = load->m_usageSource;
    m_working = load->GetUsageProfile();
}

void TimeProfilWnd::BuildControls()
{
    SetControlId(*new QGroupBox(this), kFrame);
    m_sources = new QComboBox(this);
    SetControlId(*m_sources, kSourceList);
    // QComboBox::activated fires on a user's choice, not on setCurrentIndex, so loading the
    // controls does not run the handler.
    connect(m_sources, &QComboBox::activated, this, [this] { OnSourceSelected(); });
    auto* box = new QCheckBox(this);
    SetControlId(*box, kEditableBox);
    connect(box, &QCheckBox::clicked, this, [this] { OnEditableClicked(); });
    m_presetList = new QComboBox(this);
    SetControlId(*m_presetList, kPresetList);
    connect(m_presetList, &QComboBox::activated, this, [this](int index) { OnPresetSelected(index); });
    AddLabel(*this, kLabelColumn, Qt::AlignLeft | Qt::AlignTop);
    AddLabel(*this, kTopScale, Qt::AlignLeft | Qt::AlignTop);
    AddLabel(*this, kBottomScale, Qt::AlignLeft | Qt::AlignBottom);
    // Runs one step past the last hour; that extra slider is the all-hours one and takes the ids
    // that follow the hours'.
    for (int i = 0; i <= operatingTime::kHours; ++i) {
        auto* slider = new QSlider(Qt::Vertical, this);
        slider->setRange(0, m_range);
        SetControlId(*slider, kFirstHourSlider + i);
        AddLabel(*this, kFirstHourLabel + i, Qt::AlignHCenter | Qt::AlignTop);
        if (i == operatingTime::kHours) {
            m_allHours = slider;
            connect(slider, &QSlider::valueChanged, this,
                    [this](int value) { OnAllHoursSliderMoved(value); });
        } else {
            m_hourSliders.push_back(slider);
            // Unlike activated, valueChanged also fires when code sets a value, which is why
            // UpdateSliders blocks the signals while it writes.
            connect(slider, &QSlider::valueChanged, this, [this] { OnHourSliderMoved(); });
        }
    }
}

bool TimeProfilWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetProfileKind(m_kind);
    BuildPresets();
    const bool plant = IsPlant();
    FindControlAs<QCheckBox>(*this, kEditableBox)->setText(Tr("Editierbar auf Unterebene", Translations()));
    FindControlAs<QLabel>(*this, kTopScale)->setText(plant ? Tr("Ein", Translations()) : "100%");
    FindControlAs<QLabel>(*this, kBottomScale)->setText(plant ? Tr("Aus", Translations()) : "0%");
    FindControlAs<QLabel>(*this, kLabelColumn)
        ->setText(Tr(plant ? "Zeit/h:\n\nNutzung:" : "Zeit/h:\n\nNutzung/%:", Translations()));
    LayOut();
    return true;
}

void TimeProfilWnd::DoDataExchange(DataExchange& exchange)
{
    const bool withTarget = m_record || m_load;
    const bool withSources = !IsPlant();
    if (exchange.IsLoading() && withTarget) {
        // Overwrites the working profile, so a handler that has changed it must save with
        // UpdateData(true) before it loads again, as OnPresetSelected does.
        m_working = GetTarget();
        if (withSources) {
            m_editable = IsEditable();
            m_sourceMode = GetSourceMode();
            // A mode missing from the list gives index -1, thus no selection, and OnSourceSelected
            // then returns at once.
            m_sources->setCurrentIndex(m_sources->findData(m_sourceMode));
        }
        UpdateSliders();
        BuildPresets();
    }
    exchange.Check(kEditableBox, m_editable);
    // Nothing reaches the record or load unless Finish() succeeds.
    if (exchange.IsSaving() && withTarget && exchange.Finish()) {
        WriteTarget(m_working);
        if (m_kind == ProfileKind::LevelUsage)
            SetEditable(m_editable);
    }
}

void TimeProfilWnd::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    if (!HasWindow())
        return;
    if (IsPlant()) {
        UpdateData(false);
        UpdateEnableState();
        return;
    }
    // The list must be filled before the load, which looks the stored mode up in it.
    // OnSourceSelected then applies that source and sets the enable states; an unchanged profile
    // leads to no report from Commit.
    BuildSourceList();
    UpdateData(false);
    OnSourceSelected();
}

void TimeProfilWnd::hideEvent(QHideEvent* event)
{
    CDialog::hideEvent(event);
    // A change still waiting for the idle delay is reported now instead of after the window has
    // gone.
    Commit();
}

void TimeProfilWnd::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayOut();
}

void TimeProfilWnd::LayOut()
{
    const CScaleHelper& scale = ScaleHelper();
    auto s = [&scale](int pixels) { return scale.Scale(pixels); };
    if (QWidget* frame = GetDlgItem(kFrame))
        frame->setGeometry(rect());
    const int rowHeight = std::max(s(kRowHeight), m_sources ? m_sources->sizeHint().height() : 0);
    QRect inner =
        rect().adjusted(s(kSideMargin), std::max(s(kTopMargin), fontMetrics().height() + s(kBottomMargin)),
                        -s(kSideMargin), -s(kBottomMargin));
    if (!IsPlant()) {
        // At scale 1 an inner width of 600 gives thirds of 200, with controls 193 wide and gaps of
        // 7.
        const int third = inner.width() / 3;
        const int ids[] = {kSourceList, kEditableBox, kPresetList};
        for (int i = 0; i < 3; ++i)
            if (QWidget* control = GetDlgItem(ids[i]))
                control->setGeometry(inner.left() + i * third, inner.top(), third - s(kGap), rowHeight);
        inner.setTop(inner.top() + rowHeight + s(kGap));
    }
    auto* labels = FindControlAs<QLabel>(*this, kLabelColumn);
    // A resize can arrive before the controls are built; the sliders are then placed by a later
    // call.
    if (!labels || m_hourSliders.empty())
        return;
    // Room for three lines of text, as the labels hold the hour, an empty line and the value.
    const int strip = std::max(s(kLabelStrip), 3 * fontMetrics().height() + s(kLabelPadding));
    const int labelWidth = labels->sizeHint().width() + s(kLabelPadding);
    const int sliderBottom = inner.bottom() - strip - s(kGap);
    GetDlgItem(kTopScale)->setGeometry(inner.left(), inner.top(), labelWidth, fontMetrics().height());
    GetDlgItem(kBottomScale)
        ->setGeometry(inner.left(), sliderBottom - fontMetrics().height(), labelWidth,
                      fontMetrics().height());
    labels->setGeometry(inner.left(), inner.bottom() - strip, labelWidth, strip);
    const int left = inner.left() + labelWidth + s(kGap);
    const double column = double(inner.right() - left) / kSliderColumns;
    const QFont labelFont = FontForColumns(int(column));
    for (int i = 0; i < kSliderColumns; ++i) {
        GetDlgItem(kFirstHourLabel + i)->setFont(labelFont);
        const int x = left + int(i * column);
        // Widths are differences of truncated edges, so columns meet without gaps: a column of
        // 20.6 has edges 0, 20, 41 and 61, hence widths 20, 21 and 20.
        const int w = int((i + 1) * column) - int(i * column);
        GetDlgItem(kFirstHourSlider + i)->setGeometry(x, inner.top(), w, sliderBottom - inner.top());
        GetDlgItem(kFirstHourLabel + i)->setGeometry(x, inner.bottom() - strip, w, strip);
    }
}

/// The dialog's font, smaller where the columns are too narrow for the widest hour label.
QFont TimeProfilWnd::FontForColumns(int columnWidth) const
{
    QFont font = this->font();
    const QStringList widest = {"100", Tr("max.", Translations()), Tr("alle", Translations()),
                                Tr("Aus", Translations()), Tr("Ein", Translations())};
    auto fits = [&widest, columnWidth](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        return std::all_of(widest.begin(), widest.end(), [&](const QString& text) {
            return metrics.horizontalAdvance(text) + 2 <= columnWidth;
        });
    };
    // Shrinks by half points and stops at the limit even if the text still does not fit. A font
    // sized in pixels reports -1 points and is left unchanged.
    while (!fits(font) && font.pointSizeF() > kSmallestLabelPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

void TimeProfilWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_commitTimer.timerId())
        return CDialog::timerEvent(event);
    // The timer ticks on while StartCommitTimer restarts m_sinceChange at each change, so a long
    // drag ends in one report after the slider has rested.
    if (m_sinceChange.elapsed() > kIdleDelayMs)
        Commit();
}
