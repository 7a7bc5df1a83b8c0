// What the climate dialog shows of the chosen day: the title, the information text, the bar chart of
// the hourly air and dew-point temperatures, the tool tips, the download link and the layout.

#include "CClimateDlg.h"

#include "ClimateHours.h"
#include "ControlIds.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "WeatherDownload.h"
#include "charts/ChartSetup.h"
#include "climate/ClimateData.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace chart;

namespace {

// Colours, 0xBBGGRR
constexpr unsigned kAirColour = 0x0000FF;
// Blue, since the highest byte holds blue here; in the common RRGGBB notation the same number
// would be red.
constexpr unsigned kDewPointColour = 0xFF0000;
constexpr unsigned kWindowColour = 0xFFFFFF;
constexpr unsigned kAxisLineColour = 0x000000;
constexpr unsigned kGridLineColour = 0xB4B4B4;
constexpr const char* kChartFont = "Segoe UI";
/// The widest line of a tool tip at 96 dpi, pixels.
constexpr int kToolTipWidth = 300;

// Start values of InfoText that mean "no temperature": a line is written only when the value has
// moved away from them.
constexpr float kNoMaximum = -200.0f; // °C, below every air temperature
constexpr float kNoMinimum = 200.0f;
constexpr int kUnsetDayOfMonth = 21; // the day that a design day without its own day stands for

constexpr const char* kTau = "τ"; // U+03C4
// The first argument is the τ before its index, the second the depth with three decimals, so
// 0.4564 is shown as 0.456.
constexpr const char* kTauBeamLine =
    "@tau_b Clear Sky Optical Depth for Beam Irradiance@1!%sb (Trübungsfaktor für direkte Strahlung): 2!%.3f";
constexpr const char* kTauDiffuseLine = "@tau_d Clear Sky Optical Depth for Diffuse Irradiance@1!%sd "
                                        "(Trübungsfaktor für diffuse Strahlung): 2!%.3f";
constexpr const char* kExceedanceTip =
    "@ToolTip@Prozentuale Anzahl der Stunden des Betrachtungszeitraumes, in dem "
    "die maximale Temperatur des Auslegungstags überschritten wird.";

constexpr std::pair<int, const char*> kToolTips[] = {
    {CClimateDlg::kLoadedSource, "Auslegungstag aus geladenen Daten auswählen."},
    {CClimateDlg::kUserDefinedSource, "Benutzerdefinierten Auslegungstag auswählen."},
    {CClimateDlg::kLoadButton, "Klimadaten laden"},
    {CClimateDlg::kCreateDayButton, "Benutzerdefinierten Auslegungstag erstellen."},
    {CClimateDlg::kYearPeriod, "Auslegungstag bezogen auf das Jahr."},
    {CClimateDlg::kMonthPeriod, "Auslegungstag für jeden Monat."},
    {CClimateDlg::kDayPeriod, "Auswahl der Tages-Temperaturverläufe der gewählten Klimadaten."},
    {CClimateDlg::kExceedanceFirst, kExceedanceTip},
    {CClimateDlg::kExceedanceSecond, kExceedanceTip},
    {CClimateDlg::kExceedanceThird, kExceedanceTip},
    {CClimateDlg::kOwnExceedance, kExceedanceTip},
};

/// The measures of the layout at 96 dpi, in pixels.
struct Measures
{
    explicit Measures(double s) : scale(s) {}
    // Each measure is rounded on its own, so a sum of measures can differ from the scaled sum: at
    // a factor of 1.5, 7 and 11 become 11 and 17, together 28, while 18 becomes 27. Edges that
    // have to meet must be built from the same parts.
    int operator()(double pixels) const { return int(std::lround(pixels * scale)); }
    double scale;
};

// Right and bottom lie just outside the rectangle: Edges(10, 5, 30, 25) is 20 wide and 20 high,
// and its QRect::right() is 29. Neighbours can thus share an edge value without overlapping.
QRect Edges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

int TextWidth(const QWidget* dialog, int id)
{
    return MeasureWindowText(FindControl(*dialog, id)).width();
}

} // namespace

// With a location the title reads like "Orts-/Klimadaten: Berlin (Deutschland)"; the brackets are
// left out when the country is not known.
void CClimateDlg::UpdateTitle()
{
    m_strTitle = Tr("Orts-/Klimadaten", Translations()) + ": ";
    if (m_pLocation) {
        m_strTitle += QString::fromStdString(m_pLocation->GetDisplayName());
        if (!m_pLocation->m_country.empty())
            m_strTitle += " (" + QString::fromStdString(m_pLocation->m_country) + ")";
    }
    setWindowTitle(m_strTitle);
}

void CClimateDlg::UpdateInfoText()
{
    QString text = QString::fromStdString(InfoText());
    // QPlainTextEdit returns its text with plain line feeds. With the carriage returns left in,
    // the comparison below would find a difference each time.
    text.replace("\r\n", "\n");
    // Setting the text resets the cursor and the scroll position, so an unchanged text is left
    // alone.
    if (auto* info = qobject_cast<QPlainTextEdit*>(GetDlgItem(kInfoText));
        info && info->toPlainText() != text)
        info->setPlainText(text);
    // The layout follows the new texts once the exchange has set them all.
    if (width() > 0 && height() > 0 && !m_layoutPending) {
        // Several updates in one go lead to a single layout: the first one sets the flag and
        // queues the call, the others find the flag set.
        m_layoutPending = true;
        // Runs when control is back in the event loop. With the dialog as context, Qt drops the
        // call if the dialog is destroyed before.
        QTimer::singleShot(0, this, [this] {
            // Cleared before the layout, so that an update during it can queue the next one.
            m_layoutPending = false;
            LayOut(width(), height());
        });
    }
}

// Without a day only the description of the location remains, and without a location either, the
// text is empty. With a day there follow the date, the extremes, if the day has hours, and the two
// optical depths.
std::string CClimateDlg::InfoText() const
{
    constexpr const char* kLineEnd = "\r\n";
    if (!m_pSelectedDay)
        return m_pLocation ? m_pLocation->GetDescription() + kLineEnd : std::string();
    std::string text = m_pLocation ? m_pLocation->GetDescription() + kLineEnd + kLineEnd : std::string();
    text += DateLine() + kLineEnd;
    const ClimateDay& day = *m_pSelectedDay;
    // A day without hours keeps both start values and so gets neither temperature line, instead of
    // a false 0.0 °C.
    float maximum = kNoMaximum, minimum = kNoMinimum;
    if (day.HasDryBulbs()) {
        maximum = day.GetDryBulb(day.GetWarmestHour());
        minimum = day.GetDryBulb(day.GetColdestHour());
    }
    const std::string unit = TranslateText("@Einheit@°C");
    if (maximum > kNoMaximum)
        text += FormatText("%s: %.1f %s", {TranslateText("Max. Temperatur"), maximum, unit}) + kLineEnd;
    if (minimum < kNoMinimum)
        text += FormatText("%s: %.1f %s", {TranslateText("Min. Temperatur"), minimum, unit}) + kLineEnd;
    text += FormatText(TranslateText(kTauBeamLine), {kTau, day.GetTauBeam()}) + kLineEnd;
    text += FormatText(TranslateText(kTauDiffuseLine), {kTau, day.GetTauDiffuse()}) + kLineEnd;
    return text;
}

// Needs a selected day; InfoText calls it only after testing for one.
std::string CClimateDlg::DateLine() const
{
    const ClimateDay& day = *m_pSelectedDay;
    const int dayOfMonth = day.GetDay() <= 0 ? kUnsetDayOfMonth : day.GetDay();
    const std::string month = day.GetMonthName();
    // The source is asked before the period, because the period says how a loaded day was chosen
    // and means nothing for a user-defined one.
    if (m_nSource == kUserDefinedSource)
        return FormatText(TranslateText("Monat: 1!%s, Tag: 2!%d"), {month, dayOfMonth});
    if (m_nSource != kLoadedSource)
        return {};
    // For a loaded day the period decides the wording: the annual design day names its month as
    // the warmest, a day of the year reads like "15. Januar". With no period chosen the line stays
    // empty.
    switch (m_nPeriod) {
    case kYearPeriod:
        return FormatText(TranslateText("Wärmster Monat: %s, Tag: %d"), {month, dayOfMonth});
    case kMonthPeriod:
        return FormatText(TranslateText("Monat: %s, Tag: %d"), {month, dayOfMonth});
    case kDayPeriod:
        return FormatText("%d. %s", {dayOfMonth, month});
    default:
        return {};
    }
}

// Sets what does not depend on the chosen day. Series and axis ranges belong to FillChart, which
// can run again and again without repeating this.
void CClimateDlg::SetupChart()
{
    if (!m_chart)
        return;
    m_chart->SetChartType(ChartType::Bars);
    m_chart->SetLineColor1(kAxisLineColour);
    m_chart->SetLineColor2(kGridLineColour);
    m_chart->SetLineWeight1(2);
    m_chart->SetLineWeight2(1);
    m_chart->SetWindowColor(kWindowColour);
    // Adds the two flags to the present style, so that whatever else is set for the axis stays.
    m_chart->SetAxisStyle(m_chart->GetAxisStyle(kAxisX) | kAxisGridLines | kAxisTickMarks);
    m_chart->SetAxisText(kAxisY, Tr("Temperatur in °C", Translations()));
    m_chart->SetAxisText(kAxisX, Tr("Zeit in h", Translations()));
    m_chart->SetHeaderText(TextPosition::Top, {});
    m_chart->SetAxisFormatString(kAxisX, "%g");
    m_chart->SetAxisFormatString(kAxisY, "%g");
    m_chart->SetFont(11, kChartFont, TextStyle::Regular, TextKind::Header);
    m_chart->SetFont(10, kChartFont, TextStyle::Regular, TextKind::AxisTitles);
    m_chart->SetFont(8, kChartFont, TextStyle::Light, TextKind::Legend);
    m_chart->RecalculateLayout();
    m_chart->SetLegendAutoHide(50, 80);
    m_chart->SetFont(8, kChartFont, TextStyle::Light, TextKind::XNumbers);
    m_chart->SetFont(8, kChartFont, TextStyle::Light, TextKind::YNumbers);
    m_chart->SetFont(8, kChartFont, TextStyle::Regular, TextKind::ValueTip);
    m_chart->RecalculateLayout();
}

// Clears first and then draws, so a missing day or one without hours leaves an empty chart and not
// the bars of the day before.
void CClimateDlg::FillChart()
{
    if (!m_chart)
        return;
    m_chart->PurgeSeries();
    m_chart->PurgeLegend();
    if (m_pSelectedDay && m_pSelectedDay->HasDryBulbs()) {
        // The maximum starts at 0 and not at a low value, which keeps the zero line in the picture
        // on a day of frost; the minimum starts far above any temperature so that the first hour
        // replaces it.
        double minimum = 2000.0, maximum = 0.0;
        AddDaySeries(Tr("Lufttemperaturen", Translations()), kAirColour, false, minimum, maximum);
        if (m_pSelectedDay->HasDewPoints() && m_pLocation)
            AddDaySeries(Tr("Taupunkttemperaturen", Translations()), kDewPointColour, true, minimum, maximum);
        // The axis begins at 0 or, with frost, a little below the lowest value: a minimum of -12
        // gives floor(-12.24) = -13, a minimum of 14 gives 13.72 and then 0. At the upper end 2 %
        // are added, so 32 becomes 32.64.
        const double lower = std::min(minimum <= 0.0 ? std::floor(1.02 * minimum) : 0.98 * minimum, 0.0);
        m_chart->SetAxisScale(kAxisY, lower, 1.02 * PeriodMaximum(maximum));
        m_chart->SetAxisScale(kAxisX, 0.0, 24.0);
    }
    m_chart->RecalculateLayout();
    m_chart->Widget()->update();
}

// Minimum and maximum are carried from call to call and only ever widened: air from 18 to 32 and
// then dew points from 9 to 15 leave 9 and 32, a range that holds both series.
void CClimateDlg::AddDaySeries(const QString& name, unsigned colour, bool dewPoints, double& minimum,
                               double& maximum)
{
    const ClimateDay& day = *m_pSelectedDay;
    const int series = AddChartSeries(m_chart, name, colour, SeriesLine::Thin);
    // i counts the hours as shown and StoredHourOfShown finds the stored one for it, so daylight
    // saving moves the bars and not the data. The first bar stands at 1 and the last at
    // ClimateDay::kHours.
    for (int i = 0; i < ClimateDay::kHours; ++i) {
        const int hour = StoredHourOfShown(m_hourShift, i);
        m_chart->AddDataPoint({i + 1.0, dewPoints ? day.GetDewPoint(hour) : day.GetDryBulb(hour), colour},
                              series);
    }
    // The extremes do not depend on the order of the hours, so this loop needs no shift.
    for (const float t : dewPoints ? day.GetDewPoints() : day.GetDryBulbs()) {
        minimum = std::min(minimum, double(t));
        maximum = std::max(maximum, double(t));
    }
}

double CClimateDlg::PeriodMaximum(double maximum) const
{
    // The days of the year or month period share one upper end, so that stepping through them keeps it.
    const auto raise = [&maximum](const auto& days) {
        // Raises the method's own copy of the parameter, starting from the chosen day's maximum,
        // so the result is never below it. With 31 for the chosen day and 33 as the highest of the
        // period, the result is 33 and the axis ends at 33.66. For single days of the year the
        // value passes through unchanged.
        for (const ClimateDay& day : days)
            for (const float t : day.GetDryBulbs())
                maximum = std::max(maximum, double(t));
    };
    if (m_pClimateData && m_nPeriod == kYearPeriod)
        raise(m_pClimateData->m_designConditions.m_days);
    else if (m_pClimateData && m_nPeriod == kMonthPeriod)
        raise(m_pClimateData->m_monthlyDesignDays.m_days);
    return maximum;
}

void CClimateDlg::AddToolTips()
{
    AddDlgItemTool(this, kDownloadLink, WeatherDownloadAddress());
    // The width is scaled like the layout: 300 pixels become 450 at a factor of 1.5. The tip of
    // the link above shows the bare address and gets no such limit.
    const int maxWidth = Measures(ScaleHelper().GetFactor())(kToolTipWidth);
    for (const auto& [id, tip] : kToolTips)
        AddDlgItemTool(this, id, Tr(tip, Translations()), maxWidth);
}

void CClimateDlg::SetLinkText()
{
    m_link->setTextFormat(Qt::RichText);
    // The caption is kept by itself because the label's own text is markup; LayOut needs the
    // visible words to measure the link.
    m_linkCaption = Tr("Download Wetterdaten", Translations());
    m_link->setText(WeatherDownloadLinkMarkup(WeatherDownloadAddress(), m_linkCaption));
}

int CClimateDlg::RightColumnWidth() const
{
    // 200 pixels, or more where a group's title needs it.
    const Measures px(ScaleHelper().GetFactor());
    int width = px(200);
    // A group box does not widen for its title, and a translated one may be long. A title of 190
    // pixels gives 190 + 25 = 215 at a factor of 1, more than the 200 to start with.
    for (const int id : {kPeriodGroup, kExceedanceGroup})
        if (const auto* group = FindControlAs<QGroupBox>(*this, id))
            width = std::max(width, group->fontMetrics().horizontalAdvance(group->title()) + px(2 * 9 + 7));
    return width;
}

int CClimateDlg::RightAreaWidth() const
{
    // The list and the groups beside it; the list keeps at least its share of 200 pixels.
    const Measures px(ScaleHelper().GetFactor());
    // With a column of 200 both terms give 407 at a factor of 1. A column of 215 makes the second
    // one 422, so the extra width is added to the area and not taken from the list.
    return std::max(int(std::lround(400 * px.scale + px(7))), RightColumnWidth() + px(200) + px(7));
}

int CClimateDlg::ButtonColumnWidth() const
{
    const Measures px(ScaleHelper().GetFactor());
    // Both buttons get the width of the longer caption, so they line up: a text of 90 pixels gives
    // 101, a short one the usual 75.
    const int widest = std::max(TextWidth(this, kLoadButton), TextWidth(this, kCreateDayButton)) + px(11);
    return std::max(px(75), widest);
}

QSize CClimateDlg::sizeHint() const
{
    const Measures px(ScaleHelper().GetFactor());
    int radios = 0;
    for (const int id : {kLoadedSource, kUserDefinedSource})
        if (const QWidget* radio = GetDlgItem(id))
            radios = std::max(radios, radio->sizeHint().width());
    // LayOut divides the width in the same way, so a new control in a row needs a change in both.
    // At a factor of 1, radio buttons of 230, a button column of 101 and a right area of 407 give
    // 11 + 345 + 407 + 11 = 774.
    const int left = radios + px(7) + ButtonColumnWidth() + px(7);
    const int width = px(11) + left + RightAreaWidth() + px(11);
    // The fixed minimum holds at factors below 1, the scaled one above: at 1.5 the hint is at
    // least 900 by 780.
    return {std::max({kMinimumWidth, width, px(kMinimumWidth)}),
            std::max(kMinimumHeight, px(kMinimumHeight))};
}

void CClimateDlg::LayOut(int cx, int cy)
{
    QWidget* info = GetDlgItem(kInfoText);
    // A resize can arrive before the controls are there; then there is nothing to place.
    if (!info || !GetDlgItem(kNameLabel) || cx <= 0 || cy <= 0)
        return;
    const Measures px(ScaleHelper().GetFactor());
    const int m = px(11), g = px(7), h = px(23), w = px(75);
    const int bw = ButtonColumnWidth();
    const int top = m + h + g, bottom = cy - m - h - g;
    // The right part is measured from the right edge, so a wider window gives its extra width to
    // the chart. For cx = 800 at a factor of 1, with an area of 407 and a column of 200, the list
    // starts at 382, the left part ends at 375 and the groups start at 589.
    const int xr = cx - m - RightAreaWidth(), xl = xr - g, xc = cx - m - RightColumnWidth();

    const int nameRight = m + TextWidth(this, kNameLabel) + px(4);
    MoveDlgItemToRect(this, kNameLabel, Edges(m, m, nameRight, m + h));
    const int editLeft = nameRight + g;
    // The edit grows with the name in it, from 180 pixels up, and pushes the link to the right.
    // This is one reason why the layout has to follow a change of the texts.
    const int editRight = editLeft + std::max(px(180), TextWidth(this, kNameEdit) + px(12));
    MoveDlgItemToRect(this, kNameEdit, Edges(editLeft, m, editRight, m + h));
    const int linkLeft = editRight + g;
    const int linkWidth = m_link->fontMetrics().horizontalAdvance(m_linkCaption);
    MoveDlgItemToRect(this, kDownloadLink,
                      Edges(linkLeft, m + px((23 - 13) / 2.0), linkLeft + linkWidth + g, m + h));
    MoveDlgItemToRect(this, kCancelButton, Edges(cx - m - w, cy - m - h, cx - m, cy - m));
    MoveDlgItemToRect(this, kOkButton, Edges(cx - m - 2 * w - g, cy - m - h, cx - m - w - g, cy - m));

    // Radio buttons are 17 high in rows of 23, so their top moves down by half the difference to
    // stand level with the buttons beside them.
    const int hr = px((23 - 17) / 2.0);
    MoveDlgItemToRect(this, kLoadedSource, Edges(m, top + hr, xl - bw - g, top + h));
    MoveDlgItemToRect(this, kUserDefinedSource, Edges(m, top + h + g + hr, xl - bw - g, top + 2 * h + g));
    MoveDlgItemToRect(this, kLoadButton, Edges(xl - bw, top, xl, top + h));
    MoveDlgItemToRect(this, kCreateDayButton, Edges(xl - bw, top + h + g, xl, top + 2 * h + g));
    MoveDlgItemToRect(this, kChartFrame, Edges(m, top + 2 * h + 2 * g, xl, bottom));

    // Must come before the next lines, which read where the lower group has ended up.
    LayOutGroups(cx, top);
    // QRect::bottom() is the last row inside, one less than the edge that Edges expects. The list
    // ends level with the groups, and the information text takes the height that is left above the
    // OK row.
    const int groupsBottom = GetDlgItem(kExceedanceGroup)->geometry().bottom() + 1;
    MoveDlgItemToRect(this, kDayTree, Edges(xr, top, xc - g, groupsBottom));
    MoveDlgItemToRect(this, kInfoText, Edges(xr, groupsBottom + g, cx - m, bottom));
    update();
}

void CClimateDlg::LayOutGroups(int cx, int top)
{
    const Measures px(ScaleHelper().GetFactor());
    const int m = px(11), g = px(7), h = px(23), w = px(75), r = px(17), l = px(13);
    // The height of three radio rows with their gaps and 25 for title and border: 51 + 21 + 25 =
    // 97. The period group adds a label and a row of buttons, the exceedance group the row with
    // the edit.
    const int gh = px(3 * 17 + 3 * 7 + 25), title = px(16);
    const int xc = cx - m - RightColumnWidth(), xi = xc + px(9), xe = cx - m - px(9);
    // Follows the rows placed below; a further row must be added here as well. With top = 41 at a
    // factor of 1 the bottom is 188, and the last radio button ends at 179, which leaves 9 pixels
    // to the border.
    const int periodBottom = top + 2 * g + gh + l + h;
    MoveDlgItemToRect(this, kPeriodGroup, Edges(xc, top, cx - m, periodBottom));
    const int labelTop = top + title + g;
    MoveDlgItemToRect(this, kSearchLabel, Edges(xi, labelTop, xe, labelTop + l));
    const int buttonTop = labelTop + l + g;
    MoveDlgItemToRect(this, kColdestButton, Edges(xi, buttonTop, xi + w, buttonTop + h));
    MoveDlgItemToRect(this, kWarmestButton, Edges(xi + w + g, buttonTop, xi + 2 * w + g, buttonTop + h));
    // y walks down the column and always holds the top of the next row.
    int y = buttonTop + h + g;
    for (const int id : {kYearPeriod, kMonthPeriod, kDayPeriod}) {
        MoveDlgItemToRect(this, id, Edges(xi, y, xe, y + r));
        y += r + g;
    }
    const int exceedanceTop = periodBottom + g;
    // Adds one gap and one row of 23 to the three radio rows, for the own exceedance with its
    // edit.
    MoveDlgItemToRect(this, kExceedanceGroup, Edges(xc, exceedanceTop, cx - m, exceedanceTop + gh + g + h));
    y = exceedanceTop + title + g;
    for (const int id : {kExceedanceFirst, kExceedanceSecond, kExceedanceThird}) {
        MoveDlgItemToRect(this, id, Edges(xi, y, xe, y + r));
        y += r + g;
    }
    // At least as wide as it is high, and wide enough for a percentage such as 12,5.
    const QWidget* edit = GetDlgItem(kExceedanceEdit);
    // Measured in the edit's own font, so that a larger font widens it at the expense of the radio
    // button to its left.
    const int ew = std::max(h, edit->fontMetrics().horizontalAdvance("00,00") + px(12));
    const int editTop = y;
    // The edit keeps to the right border of the group and the radio button takes the rest of the
    // row, lowered in the same way as the ones beside the load button.
    MoveDlgItemToRect(this, kExceedanceEdit, Edges(xe - ew, editTop, xe, editTop + h));
    MoveDlgItemToRect(this, kOwnExceedance,
                      Edges(xi, editTop + px((23 - 17) / 2.0), xe - ew - g, editTop + h));
}
