// The zone's diagnostic output: the iteration log "Zonecalc1", the radiant-exchange log "pCalMat",
// the narrative of the preparation in the room's log, and the surface table. The two logs of a zone
// are channels of their own beside those of every other room's zone, which may run at the same time. Written
// only in diagnostic mode; decimal points of the tables become commas, as the logs have always shown them.

#include "zone/WdZone.h"

#include "LogRegistry.h"
#include "solar/WindowOptics.h"
#include "zone/SurfaceFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// Base names of the zone's two log channels. Channel() puts the room's name before them, so every
// open, write and close has to go through it to reach the same log.
constexpr const char* kIterationLog = "Zonecalc1";
constexpr const char* kMatrixLog = "pCalMat";

// The separate declaration carries the format attribute, with which the compiler checks the
// arguments at each call against the format string.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...)
{
    // A result longer than 1023 characters is cut and still terminated. Long tables are therefore
    // built by appending many short pieces to a string, not by formatting them in one call.
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

/// The room's own channel of one of the zone's logs.
std::string Channel(const std::string& room, const char* log)
{
    // For the room "A" the iteration log becomes "A:Zonecalc1". Zones with an empty log name all
    // get the bare "Zonecalc1".
    return room.empty() ? std::string(log) : room + ":" + log;
}

// Turns every full stop into a comma, not only those in numbers, so it suits finished tables of
// figures but not text with file names. The argument is a copy; the caller's string stays as it
// was.
std::string WithCommas(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

// Depends on the log name alone and not on m_diagnostic. A caller whose text belongs to diagnostic
// mode tests the flag itself, as LogSolarGain does.
void WdZone::Narrate(const std::string& text) const
{
    if (!m_logName.empty())
        LogRegistry().Write(m_logName, text);
}

// The prefix is joined to the name without a separator, so it has to bring its own: "R1_" and
// "x.txt" give "R1_x.txt" in the log folder.
std::filesystem::path WdZone::LogFile(const char* name) const
{
    return m_logFolder / (m_logPrefix + name);
}

// Prints the CTF rows of the surfaces in m_surfaces, so CollectFaces and AssignCTFs must have run
// before. The channel stays open for the day and balance entries until CloseIterationLog.
void WdZone::OpenIterationLog()
{
    if (!m_diagnostic)
        return;
    const std::filesystem::path file = LogFile("Ausgabe Berechnungsvorgang detailliert.txt");
    LogRegistry().OpenLog(Channel(m_logName, kIterationLog), file);
    LogRegistry().Write(Channel(m_logName, kIterationLog), "\n////// Start Simulation //////\n\n");
    // The whole table is collected first because WithCommas is applied to it in one go. The file
    // path goes out separately through Narrate and keeps its full stops.
    std::string table = "\nPrerequisites: CTFs:";
    for (std::size_t i = 0; i < m_surfaces.size(); ++i) {
        const CTFRows& rows = m_surfaces[i]->ctf;
        table +=
            Printf("\nSurf %zu CTFs: %zu\n m_Uoutside         \tm_Ucross             \tm_Uinside           "
                   "\tm_phi",
                   i, rows.size());
        for (const CTF& row : rows)
            table += Printf("\n% 19.15f \t% 19.15f \t% 19.15f \t% 19.15f", row.m_Uoutside, row.m_Ucross,
                            row.m_Uinside, row.m_phi);
    }
    LogRegistry().Write(Channel(m_logName, kIterationLog), WithCommas(table));
    Narrate("\n...Beginne Berechnungsvorgang... siehe ggf. \"" + file.string() + "\" für Details\n");
}

void WdZone::LogDayHeader(int day) const
{
    if (!m_diagnostic)
        return;
    const std::string rule(116, '/');
    LogRegistry().Write(Channel(m_logName, kIterationLog), "\n" + rule);
    LogRegistry().Write(
        Channel(m_logName, kIterationLog),
        Printf("\n//                                  CalculationDay Nr.%d                              "
               "                            //",
               day));
    LogRegistry().Write(Channel(m_logName, kIterationLog), "\n" + rule);
}

// Prints the member absDeltaT as it stands at the call, so it must already hold the value of the
// day passed in.
void WdZone::LogDayChange(int day) const
{
    if (m_diagnostic)
        LogRegistry().WriteFormat(Channel(m_logName, kIterationLog), "\nCalculationDay %d, absDeltaT : %.7f",
                                  day, absDeltaT);
}

void WdZone::CloseIterationLog(int days) const
{
    if (m_diagnostic)
        LogRegistry().CloseLog(Channel(m_logName, kIterationLog));
    // Outside the diagnostic test: the number of passes reaches the room's log even when no
    // iteration log was opened.
    Narrate(Printf("\n...Berechnung beendet nach insg. %d Iterationsdurchgängen...\n", days));
}

// Diagnostic mode alone is not enough here. The HasLog test makes a call outside the span from
// OpenIterationLog to CloseIterationLog write nothing.
void WdZone::LogAirBalance() const
{
    if (!m_diagnostic || !LogRegistry().HasLog(Channel(m_logName, kIterationLog)))
        return;
    const bool operative = m_targetOperative;
    // The branches write only what is special to the method; the hourly table follows for all of
    // them. Free floating has no target, so it ignores the operative flag.
    switch (m_method) {
    case CalculationMethod::LoadsAtTargets:
        LogRegistry().Write(Channel(m_logName, kIterationLog),
                            operative ? "\ncalculateAirHeatBalance_Loads_TargetOperativeTemp()"
                                      : "\ncalculateAirHeatBalance_Loads_TargetZoneAirTemp()");
        break;
    case CalculationMethod::LoadsWithinLimits:
        LogRegistry().Write(Channel(m_logName, kIterationLog),
                            operative ? "\ncalculateAirHeatBalance_LoadsAndTemps_TargetTempOperative()"
                                      : "\ncalculateAirHeatBalance_LoadsAndTemps_TargetTempZone()");
        LogRegistry().WriteFormat(Channel(m_logName, kIterationLog),
                                  "\n\tQHvac-Limits: max Coolingload %.2f W\tmax Heating: %.2f W",
                                  double(m_maxCooling), double(m_maxHeating));
        break;
    case CalculationMethod::FreeFloating:
        LogRegistry().Write(Channel(m_logName, kIterationLog), "\ncalculateAirHeatBalance_FreeTemps()");
        // The total comes from a fresh call of ConvectiveLoads, while the parts are read from the
        // stored arrays, so a reader can compare the sum with its terms hour by hour.
        for (int h = 0; h < 24; ++h) {
            const auto i = std::size_t(h);
            LogRegistry().WriteFormat(
                Channel(m_logName, kIterationLog),
                "\n\thour %d\tQloads %8.3f = Qinf %8.3f + Qconv %8.3f + QSolConv %8.3f ", h,
                ConvectiveLoads(h), QLoadInf[i], double(QLoadsConv[i]), double(QSolConv[i]));
        }
        break;
    }
    LogHourlyTable();
}

void WdZone::LogHourlyTable() const
{
    std::string table =
        std::string(52, '/') +
        "\nHour\tQhvac   \tQhvacFK \tTmpExtAir  \tTmpZoneAir \tTmpOperativ\tTrgtTmpCool\tTrgtTmpHeat"
        "\tTSurfaceAvg\tQConvByWall\tQLoadsConv \tQLoadInf   \tQSolTrnsRad\t   -Conv";
    for (std::size_t h = 0; h < 24; ++h) {
        table += Printf("\n%4zu\t%8.2f\t%8.2f", h, Qhvac[h], QhvacFK[h]);
        // The order of the values must match the titles of the heading above, since nothing else
        // ties them together. The casts give all elements one type, without which the braced list
        // does not compile.
        for (const double value :
             {TmpExtAir[h], TmpZoneAir[h], TmpOperativ[h], TrgtTmpCool[h], TrgtTmpHeat[h], TSurfaceAvg[h],
              QConvByWall[h], double(QLoadsConv[h]), QLoadInf[h], double(QSolTrnsRad[h])})
            table += Printf("\t%11.2f", value);
        table += Printf("\t%8.2f", double(QSolConv[h]));
    }
    LogRegistry().Write(Channel(m_logName, kIterationLog), WithCommas(table));
}

// The third column is the distance between the new difference and the one in use: 5.0 in use and
// 4.2 new give 0.8. The call has to come before dTA2Aused takes over the new values, or the column
// shows only zeros.
void WdZone::LogInfiltration(const Hourly<double>& differences) const
{
    if (!m_diagnostic || !LogRegistry().HasLog(Channel(m_logName, kIterationLog)))
        return;
    std::string table = "\n\nupdateInfiltrationLoads()\nhour\tdTAvg2Air\tdTA2Aused\tdelta dT \tQInf     \t";
    for (std::size_t h = 0; h < 24; ++h)
        table += Printf("\n%4zu\t%9.3f\t%9.3f\t%9.3f\t%9.3f\t", h, differences[h], dTA2Aused[h],
                        std::abs(dTA2Aused[h] - differences[h]), QLoadInf[h]);
    LogRegistry().Write(Channel(m_logName, kIterationLog), table);
}

// Opens, fills and closes its channel within one call. The matrices are only read through the
// pointers during that call, so the caller may pass addresses of its local variables.
void WdZone::LogConductanceMatrix(const std::vector<std::pair<const char*, const WdMatrix*>>& matrices) const
{
    if (!m_diagnostic)
        return;
    const std::filesystem::path file = LogFile("Ausgabe Berechnung Leitfähigkeitsmatrix.txt");
    Narrate("\n...Leitfähigkeitsmatrizze berechnen... siehe ggf. \"" + file.string() + "\" für Details\n");
    LogRegistry().OpenLog(Channel(m_logName, kMatrixLog), file);
    LogRegistry().Write(Channel(m_logName, kMatrixLog), "\n////// Start Matrix Analysis //////\n\n");
    for (const auto& [heading, matrix] : matrices)
        LogRegistry().Write(Channel(m_logName, kMatrixLog),
                            std::string(heading) + "\n" + matrix->ToString(5));
    LogRegistry().CloseLog(Channel(m_logName, kMatrixLog));
}

// Writes to the channel the caller names and does not test m_diagnostic, so the caller decides
// whether the table appears.
void WdZone::LogSurfaceTable(const std::string& logName) const
{
    std::string text =
        "            Area | FacingAngle | TiltAngle | Extern | thermal mass | R-Adiabatic |  Sync RadIO "
        "| Sync Outs. Air |  hi  |  ho  | alphaI | alphaO | epsilonI | epsilonO | Ff";
    for (int i = 0; i < GetSurfaceCount(); ++i) {
        const WdSurface& s = GetSurface(i);
        const WindowOptics* optics = GetWindowOptics(s);
        // One kind fills both "Sync" columns. A surface to an adjacent space shows 0 in all five
        // kind columns, as none of the tested kinds applies to it.
        const int symmetric = s.kind == SurfaceKind::AdiabaticSymmetric;
        text += Printf("\nSurf %2d:   %5.2f |     %3.0f     |    %3.0f    |    %d   |", i, double(s.Area),
                       double(s.FacingAngle), double(s.TiltAngle), int(s.kind == SurfaceKind::Outside));
        text += Printf("       %d      |       %d     |       %d     |        %d       |",
                       int(s.kind == SurfaceKind::InternalMass), int(s.kind == SurfaceKind::AdiabaticBack),
                       symmetric, symmetric);
        text +=
            Printf(" %4.1f | %4.1f |   %3.2f |   %3.2f |    %3.1f   |    %3.1f   |", double(s.hi),
                   double(s.ho), double(s.alphaI), double(s.alphaO), double(s.epsilonI), double(s.epsilonO));
        // A surface without window optics counts as undivided and shows 1.00.
        text += Printf(" %3.2f ", optics ? double(optics->glazingFraction) : 1.0);
    }
    const auto row = [&](const char* title, auto value) {
        text += title;
        for (std::size_t h = 0; h < 24; ++h)
            text += Printf("\t%6.2f", double(value(h)));
    };
    for (int i = 0; i < GetSurfaceCount(); ++i) {
        const WdSurface& s = GetSurface(i);
        text += Printf("\nSurf %2d:\n", i);
        text += "Zeit/Stunde:        ";
        // Hours are numbered 1 to 24 here, so the column headed 1 holds array index 0. The tables
        // of the iteration log number the same hours 0 to 23.
        for (int h = 1; h <= 24; ++h)
            text += Printf("\t%6d", h);
        row("\nÄußere Lufttemp.    ", [&](std::size_t h) { return s.adjacentTemperature[h]; });
        row("\nOberfl. Temp innen: ", [&](std::size_t h) { return s.insideSurfaceTemperature[h]; });
        row("\nOberfl. Temp außen: ", [&](std::size_t h) { return s.outsideSurfaceTemperature[h]; });
        row("\nWärmestrom innen:   ", [&](std::size_t h) { return s.insideConductionFlux[h]; });
        row("\nWärmestrom außen:   ", [&](std::size_t h) { return s.outsideConductionFlux[h]; });
        row("\nVerschattungsfaktor:", [&](std::size_t h) { return s.externalShading[h]; });
    }
    LogRegistry().Write(logName, text);
}

// CalcSolarGains calls this directly after the gain of the surface is computed. It cannot be moved
// behind DistributeTransmittedSolar, which overwrites the solarInside printed here.
void WdZone::LogSolarGain(int index, const WdSurface& s) const
{
    if (!m_diagnostic)
        return;
    // The conversion to double is needed: the hour row returns an integer, which the %f format
    // cannot take.
    const auto row = [](const char* title, auto value) {
        std::string line = std::string("\n") + title;
        for (std::size_t h = 0; h < 24; ++h)
            line += Printf("\t%7.1f", double(value(h)));
        return line;
    };
    std::string text = Printf("\n\nsolare Einstrahlung auf Bauteil Nr%d, Kennung %d", index, index);
    text += Printf("\nAusrichtung des Bauteils:    %.1f°", double(s.FacingAngle));
    text += Printf("\nNeigungswinkel des Bauteils: %.1f°", double(s.TiltAngle));
    text += row("Zeit/Stunde:         ", [](std::size_t h) { return h + 1; });
    // The stored angle is in radians; 1.5708 is printed as 90.0. When FillIrradiance takes
    // prescribed values it leaves the angles at 0, and the row then shows zeros.
    text += row("sol. Einfallswinkel: ",
                [&](std::size_t h) { return s.incidenceAngle[h] * 180 / 3.14159265358979; });
    text += row("I direkt:            ", [&](std::size_t h) { return s.irradianceDirect[h]; });
    text += row("I diffus:            ", [&](std::size_t h) { return s.irradianceDiffuse[h]; });
    text += row("I Bodenrefl.:        ", [&](std::size_t h) { return s.irradianceGround[h]; });
    if (GetWindowOptics(s)) {
        text += "\nWärmestrom durch solare Leistung durch das Fenster in W/m² (nach ASHRAE 2013 15.31, "
                "Formel 38):\n";
        text += "qb = Idir * (1-Versch.) * shgc_direct[hour] * IAC_direct[hour] \n";
        text += "qd = (Idiff+Irefl)      * shgc_diffuse      * IAC_diffuse      \n";
        text += row("qb + qd: (W/m²)      ", [&](std::size_t h) { return s.solarInside[h]; });
        // The gain per area times the area of the surface: 120 W/m² on 2 m² give 240 W.
        text += row("qb + qd: (W)         ", [&](std::size_t h) { return s.solarInside[h] * s.Area; });
    } else {
        text += "\nWärmestrom durch solare Strahlung in die Wand außen in W/m²:\n";
        // Already multiplied by alphaO: 500 + 100 + 50 W/m² at an alphaO of 0.6 appear as 390.0.
        text += row("(Idir+Idiff+Irefl)*aO", [&](std::size_t h) { return s.absorbedSolarOutside[h]; });
    }
    Narrate(text);
}
