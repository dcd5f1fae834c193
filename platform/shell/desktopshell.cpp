/*
 * Passes a URL to QDesktopServices once its verb and its form have been checked.
 */
#include "desktopshell.h"

#include <QDesktopServices>
#include <QUrl>

namespace Desktop {

bool DesktopShell::ShellExecuteA(qint32, const char* verb, const char* file, const char*,
                                 const char*, int)
{
    const QUrl address(QString::fromLocal8Bit(file), QUrl::StrictMode);
    const bool isWebAddress = address.isValid() && !address.host().isEmpty() &&
                              (address.scheme() == u"http" || address.scheme() == u"https");
    // The order matters: openUrl comes last, so a refused verb or address never reaches the
    // desktop.
    return qstricmp(verb, "open") == 0 && isWebAddress && QDesktopServices::openUrl(address);
}

} // namespace Desktop
