#pragma once
// What the climate dialogs' tests stand on: the real weather files of COOLLOAD_WEATHER_DIR, the
// climate dialog opened on its own climate data, and the grid's cells as the user sees them
// (GridCells.h).

#include "DialogDriving.h"
#include "GridCells.h"
#include "TestPictures.h"

#include "climate/CClimateDlg.h"
#include "climate/ClimateData.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

/// The real weather file of that name; none (and the test should skip) without the folder.
std::optional<std::filesystem::path> RealWeatherFile(const std::string& name);

inline const std::string kChicago = "USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw";
inline const std::string kPhoenix = "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw";
inline const std::string kDenver = "USA_CO_Denver-Stapleton_TMY.epw";

/// Skips the test when the folder of real weather files is not there.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name of the variable that it declares
#define REQUIRE_WEATHER_FILE(variable, name)                                                                 \
    const std::optional<std::filesystem::path> variable = RealWeatherFile(name);                             \
    if (!variable)                                                                                           \
    GTEST_SKIP() << "COOLLOAD_WEATHER_DIR names no folder with " << (name)
// NOLINTEND(bugprone-macro-parentheses)

/// The climate dialog on its own climate data and a setting, shown and active.
class OpenClimateDialog
{
public:
    explicit OpenClimateDialog(const ClimateSetting& setting = {}, HourShift shift = {});

    /// Loads the pair through the dialog's button and its file dialog.
    void Load(const std::filesystem::path& file);
    void Click(int id);
    /// The texts of the list's root entry and of its children.
    QString RootText() const;
    QStringList DayTexts() const;
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    QString Text(int id) const;

    ClimateData data;
    CClimateDlg dialog;
};

/// Answers the next file dialog with the file, typed as its name.
void PickFile(const std::filesystem::path& file);

/// Clicks the control as a user would: a radio button or check box on its indicator.
void ClickControl(QWidget* control);

/// Texts in the messages of failed expectations.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '"' << texts.join("\", \"").toStdString() << '"';
}
