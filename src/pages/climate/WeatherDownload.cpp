/*
 * Keeps the weather page's address in the application profile, builds link markup from it and
 * passes a clicked link to the desktop.
 */
#include "WeatherDownload.h"

#include "FormatText.h"
#include "QnHost.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace {

constexpr const char* kAddressKey = "Climate/WeatherDownloadAddress";
constexpr const char* kLinkFormat = "<a href=\"1!%s\">2!%s</a>";

/// The application profile: the host's company and application keys.
QSettings Profile()
{
    const HostSettings& host = QnHost::Instance().Settings();
    return QSettings(QString::fromStdString(host.companyKey), QString::fromStdString(host.applicationKey));
}

} // namespace

QString WeatherDownloadAddress()
{
    // A stored value of blanks counts as none, so the default applies.
    const QString address = Profile().value(kAddressKey).toString().trimmed();
    return address.isEmpty() ? QString(kDefaultWeatherDownloadAddress) : address;
}

void SetWeatherDownloadAddress(const QString& address)
{
    QSettings profile = Profile();
    // Removing the key instead of storing an empty text keeps the profile free of a value that
    // means nothing.
    if (address.trimmed().isEmpty())
        profile.remove(kAddressKey);
    else
        profile.setValue(kAddressKey, address.trimmed());
}

QString WeatherDownloadLinkMarkup(const QString& address, const QString& text)
{
    return QString::fromStdString(
        FormatText(kLinkFormat, {EscapeMarkup(address.toStdString()), EscapeMarkup(text.toStdString())}));
}

bool OnLinkClicked(const QString& address)
{
    // Without a scheme, as in "energyplus.net/weather", the text would parse as a relative path,
    // so it is turned down before the desktop sees it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url);
}
