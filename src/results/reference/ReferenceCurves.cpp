/*
 * Looks up the published hourly curves that belong to a room name and draws them on a chart.
 * ReferenceLoadCurves and ReferenceTemperatureCurves match the name, either exactly against
 * "Testbeispiel N" or by the substring "EN15255", and return copies of the stored days with legend
 * text, colour and line style. AddReferenceCurves takes such a list and writes it to the chart, so
 * lookup and drawing stay independent. A name without references gives an empty list, and drawing
 * that changes nothing. Each day holds 24 values, index 0 standing for hour 1.
 */
#include "ReferenceCurves.h"

#include <optional>

namespace {

using Day = std::array<double, 24>;

constexpr unsigned kVdi6007Colour = 0xFF80FF; // R 255, G 128, B 255
constexpr unsigned kVdi6020Colour = 0xFF8080; // R 128, G 128, B 255
constexpr unsigned kOperative2KColour = 0xC4D4C4;
// Blue stands in the high byte: 0xC4C4D4 is R 212, G 196, B 196.
constexpr unsigned kOperativeNKColour = 0xC4C4D4;
constexpr unsigned kEnMaximumColour = 0xA6B6A6;
// AddReferenceCurves casts these two to chart::SeriesLine, so they must stay values of that type.
constexpr int kLine = 1;
constexpr int kFlat = 2;

Day Flat(double value)
{
    Day day;
    day.fill(value);
    return day;
}

/// A day at `base` except the hours from `first` (1-based) onward, which take the values.
template <std::size_t N> Day Around(double base, int first, const std::array<double, N>& values)
{
    // The run starts at index first - 1: with 500, 7 and twelve values, indices 6 to 17 (hours 7
    // to 18) are replaced and the other twelve hours keep 500. The caller must keep first between
    // 1 and 25 - N, because the index is not checked.
    Day day = Flat(base);
    for (std::size_t i = 0; i < N; ++i)
        day[std::size_t(first - 1) + i] = values[i];
    return day;
}

// VDI 6007 test example loads in W, cooling positive.
const Day kLoad6By2K = {774, 742, 711, 682, 654, 627, -163, -120, -78, -39, -2,  33,
                        67,  99,  130, 159, 187, 214, 1004, 960,  919, 880, 843, 808};
const Day kLoad6ByNK = {729, 698, 669, 641, 615, 590, -134, -87, -44, -5,  32,  67,
                        99,  130, 159, 187, 213, 238, 962,  915, 872, 833, 796, 761};
const Day kLoad7By2K = Around<12>(500, 7, {149, 179, 207, 234, 259, 284, 307, 329, 350, 371, 390, 408});
const Day kLoad7ByNK =
    Around<12>(500, 7, {134.4, 168.6, 199.4, 227.6, 253.9, 278.6, 301.8, 323.8, 344.6, 364.3, 383.0, 400.8});
// Only hours 7 to 11 differ here; from hour 12 on the load is back at 500 W.
const Day kLoad11By2K = Around<5>(500, 7, {-126, -76, -28, 121, 391});
const Day kLoad11ByNK = Around<5>(500, 7, {-138.6, -85.8, -37.2, 63.9, 377.8});

// EN 15255 maximum cooling loads in W and maximum operative temperatures in °C, cases 1 to 15.
constexpr std::array<double, 15> kEnMaximumLoad = {1683, 1431, 1191, 3619, 1906, 1742, 1623, 1238,
                                                   3837, 1608, 1400, 1909, 1796, 1967, 2218};
constexpr std::array<double, 15> kEnMaximumOperative = {28.7, 28.1, 27.6, 32.6, 26.0, 28.8, 28.6, 27.8,
                                                        33.3, 28.6, 31.5, 26.0, 28.7, 30.5, 25.9};

/// The published temperature curves of one example; an absent curve is not published.
struct ExampleTemperatures
{
    std::optional<Day> air2K, airNK, operative2K, operativeNK;
};

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid until the program ends. Examples are stored at their number minus one: example 10 is e[9].
const std::array<ExampleTemperatures, 12>& Examples()
{
    static const std::array<ExampleTemperatures, 12> examples = [] {
        std::array<ExampleTemperatures, 12> e;
        e[0] = {Day{49.9, 49.8, 49.7, 49.6, 49.4, 49.3, 54.9, 55.1, 55.2, 55.3, 55.4, 55.5,
                    55.6, 55.7, 55.8, 55.9, 56.1, 56.2, 50.6, 50.4, 50.3, 50.2, 50.1, 50.0},
                Day{50.0, 49.9, 49.8, 49.7, 49.5, 49.4, 55.3, 55.4, 55.5, 55.7, 55.8, 55.9,
                    56.0, 56.2, 56.3, 56.4, 56.5, 56.6, 50.8, 50.6, 50.5, 50.4, 50.3, 50.1},
                Day{49.9, 49.8, 49.7, 49.6, 49.5, 49.4, 52.5, 52.6, 52.7, 52.8, 52.9, 53.0,
                    53.1, 53.3, 53.4, 53.5, 53.6, 53.7, 50.6, 50.5, 50.4, 50.3, 50.2, 50.1},
                Day{50.1, 50.0, 49.8, 49.7, 49.6, 49.5, 52.8, 52.9, 53.1, 53.2, 53.3, 53.4,
                    53.5, 53.7, 53.8, 53.9, 54.0, 54.1, 50.8, 50.7, 50.6, 50.5, 50.3, 50.2}};
        // Only the named member is set; the other three optionals stay empty, and the temperature
        // lookup leaves empty ones out.
        e[1].air2K = Day{50.0, 49.9, 49.8, 49.7, 49.6, 49.5, 50.0, 50.1, 50.2, 50.3, 50.5, 50.6,
                         50.7, 50.8, 50.9, 51.0, 51.1, 51.2, 50.7, 50.6, 50.4, 50.3, 50.2, 50.1};
        e[2].air2K = Day{48.7, 48.5, 48.3, 48.1, 47.9, 47.7, 55.7, 56.0, 56.3, 56.5, 56.7, 56.9,
                         57.1, 57.3, 57.5, 57.7, 57.9, 58.1, 50.1, 49.8, 49.5, 49.3, 49.1, 48.9};
        e[3].air2K = Day{48.8, 48.6, 48.4, 48.2, 48.0, 47.8, 50.7, 51.1, 51.3, 51.5, 51.7, 51.9,
                         52.1, 52.4, 52.6, 52.8, 53.0, 53.2, 50.2, 49.9, 49.7, 49.5, 49.2, 49.0};
        e[4].air2K = Day{44.9, 44.8, 44.7, 44.6, 44.6, 44.6, 44.8, 46.7, 46.3, 46.5, 46.7, 46.8,
                         46.9, 47.0, 47.0, 47.6, 47.5, 45.8, 45.6, 45.4, 45.4, 45.3, 45.2, 45.1};
        // Example 6 holds its air at the set points: 22 °C at night, 27 °C from 6 to 18 o'clock.
        e[5].air2K = e[5].airNK =
            Around<12>(22.0, 7, std::array<double, 12>{27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27});
        e[7].air2K = Day{40.9, 40.7, 40.5, 40.2, 40.3, 40.4, 40.6, 42.6, 42.4, 42.7, 43.0, 43.3,
                         43.0, 43.2, 43.4, 44.2, 44.1, 42.4, 42.0, 41.7, 41.6, 41.4, 41.2, 41.1};
        e[8].air2K = Day{40.8, 40.6, 40.4, 40.2, 40.2, 40.4, 40.5, 42.6, 42.3, 42.6, 42.9, 43.2,
                         42.9, 43.2, 43.4, 44.1, 44.1, 42.3, 42.0, 41.6, 41.5, 41.3, 41.2, 41.0};
        e[9].air2K = Day{25.5, 25.3, 25.2, 25.1, 25.1, 25.2, 25.3, 27.3, 26.9, 27.1, 27.3, 27.4,
                         27.5, 27.5, 27.5, 28.1, 28.0, 26.3, 26.1, 26.0, 25.9, 25.8, 25.7, 25.6};
        e[10].air2K = Day{26.2, 26.1, 26.0, 25.8, 25.7, 25.6, 27.0, 27.0, 27.0, 27.0, 27.0, 27.0,
                          27.1, 27.2, 27.3, 27.4, 27.5, 27.6, 27.0, 26.9, 26.7, 26.6, 26.5, 26.4};
        e[11].air2K = Day{30.5, 30.0, 29.8, 29.6, 29.6, 29.9, 30.3, 33.2, 33.0, 33.4, 33.7, 33.9,
                          34.1, 34.2, 34.3, 34.9, 34.8, 33.0, 32.7, 32.2, 31.8, 31.4, 31.2, 30.9};
        return e;
    }();
    return examples;
}

/// The example's number 1 … 12 when the name is exactly "Testbeispiel N", else 0.
int ExampleNumber(std::string_view name)
{
    // The whole name has to match, so "Testbeispiel 12" is not taken for example 1, and a trailing
    // blank already gives 0.
    for (int n = 1; n <= 12; ++n)
        if (name == "Testbeispiel " + std::to_string(n))
            return n;
    return 0;
}

/// The EN 15255 case of a name that holds "EN15255"; nothing for other names.
std::optional<int> EnCase(std::string_view name)
{
    // The substring may stand anywhere in the name, but its case counts. Finding it is enough to
    // make the name a case; whether the number is in the table is left to EnValue.
    if (name.find("EN15255") == std::string_view::npos)
        return std::nullopt;
    return TrailingCaseNumber(name);
}

// Case n stands at index n - 1, so case 7 gives 1623 W and 28.6 °C. A number outside 1 to 15 gives
// 0 instead of reading past the table.
double EnValue(const std::array<double, 15>& table, int number)
{
    return number >= 1 && number <= 15 ? table[std::size_t(number - 1)] : 0.0;
}

} // namespace

int TrailingCaseNumber(std::string_view name)
{
    // A name of one or two characters is used whole, which also keeps substr from starting before
    // the name.
    std::string_view tail = name.size() > 2 ? name.substr(name.size() - 2) : name;
    while (!tail.empty() && tail.front() == ' ')
        tail.remove_prefix(1);
    int number = 0;
    // "12" runs 1, then 1 * 10 + 2 = 12; "7a" stops at 7, and "a7" gives 0. With at most two
    // digits the result cannot exceed 99, so it cannot overflow.
    for (const char c : tail) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::vector<ReferenceCurve> ReferenceLoadCurves(std::string_view roomName)
{
    // Puts the 2K curve before the NK curve; the list order becomes the order of legend items and
    // series in the chart.
    const auto pair = [](const Day& vdi6007, const Day& vdi6020) {
        return std::vector<ReferenceCurve>{{"Last VDI6007 - 2K-Mod.", kVdi6007Colour, kLine, vdi6007},
                                           {"Last VDI6020 - NK-Mod.", kVdi6020Colour, kLine, vdi6020}};
    };
    if (roomName == "Testbeispiel 6")
        return pair(kLoad6By2K, kLoad6ByNK);
    if (roomName == "Testbeispiel 7")
        return pair(kLoad7By2K, kLoad7ByNK);
    if (roomName == "Testbeispiel 11")
        return pair(kLoad11By2K, kLoad11ByNK);
    // The condition tests whether the optional is filled, not whether the number is nonzero. A
    // case number that the table does not hold therefore still gives one curve, flat at 0 W.
    if (const auto number = EnCase(roomName))
        return {{"Q max. EN 15255", kVdi6007Colour, kFlat, Flat(EnValue(kEnMaximumLoad, *number))}};
    return {};
}

std::vector<ReferenceCurve> ReferenceTemperatureCurves(std::string_view roomName, bool air, bool operative)
{
    std::vector<ReferenceCurve> curves;
    // Skips a curve that is not published, so that it leaves neither a legend item nor an empty
    // series.
    const auto add = [&curves](const char* name, unsigned colour, const std::optional<Day>& day) {
        if (day)
            curves.push_back({name, colour, kLine, *day});
    };
    // 0 means no example and leads on to the EN 15255 branch; any other result is at least 1, so
    // example - 1 is a valid index.
    if (const int example = ExampleNumber(roomName)) {
        const ExampleTemperatures& e = Examples()[std::size_t(example - 1)];
        if (air) {
            add("Luftt. VDI6007 - 2K-Mod.", kVdi6007Colour, e.air2K);
            add("Luftt. VDI6020 - NK-Mod.", kVdi6020Colour, e.airNK);
        }
        if (operative) {
            add("Op-T. VDI6007 - 2K-Mod.", kOperative2KColour, e.operative2K);
            add("Op.T. VDI6020 - NK-Mod.", kOperativeNKColour, e.operativeNK);
        }
    } else if (const auto number = EnCase(roomName); number && operative) {
        // An EN 15255 case has a reference for the operative temperature alone: asking only for
        // air leaves the list empty.
        curves.push_back({"Max. Op.Temp. EN 15255:2007", kEnMaximumColour, kFlat,
                          Flat(EnValue(kEnMaximumOperative, *number))});
    }
    return curves;
}

void AddReferenceCurves(chart::ChartControl* chart, const std::vector<ReferenceCurve>& curves)
{
    if (!chart)
        return;
    for (const ReferenceCurve& curve : curves) {
        const QString name = QString::fromStdString(curve.name);
        chart->AddLegendItem(name, curve.colour);
        // The returned series number ties the points below to this curve, so the series has to be
        // added before its points.
        const int series =
            chart->AddDataSeries(name, curve.colour, chart::SeriesLine(curve.style), chart::kNoBand);
        for (std::size_t k = 0; k < curve.values.size(); ++k)
            chart->AddDataPoint({double(k + 1), curve.values[k], curve.colour}, series);
    }
}
