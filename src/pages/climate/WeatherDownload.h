#pragma once
// The page from which users fetch weather files, linked from the climate dialog. Its address is a
// setting of the application profile, "Climate/WeatherDownloadAddress"; without a value it is the
// public page of the EnergyPlus weather files.

#include <QString>

inline constexpr const char* kDefaultWeatherDownloadAddress = "https://energyplus.net/weather";

/// The address in force.
QString WeatherDownloadAddress();
/// Stores the address; an empty one brings the default back.
void SetWeatherDownloadAddress(const QString& address);

/// The link's markup around the shown text. Address and text enter as escaped arguments, so that
/// neither can change the format or the markup.
QString WeatherDownloadLinkMarkup(const QString& address, const QString& text);

/// Opens the address in the desktop's handler for it, as a click on a link does; false when it is no
/// valid address or could not be opened.
bool OnLinkClicked(const QString& address);
