/*
 * Checks that a shell call opens web addresses and refuses everything else. The test registers
 * itself as the handler of two URL schemes, so an address that gets through lands in m_opened
 * instead of a browser.
 */
#include "shell/desktopshell.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class DesktopShellTest final : public QObject
{
    Q_OBJECT

public slots:
    void browse(const QUrl& address) { m_opened.append(address.toString()); }

private slots:
    void opensWebAddressesAndNothingElse()
    {
        QDesktopServices::setUrlHandler(u"http"_s, this, "browse");
        // The file scheme is caught as well, so that a local path let through by mistake would be
        // recorded, not opened.
        QDesktopServices::setUrlHandler(u"file"_s, this, "browse");
        const auto execute = [](const char* verb, const char* file) {
            return Desktop::DesktopShell().ShellExecuteA(1, verb, file, nullptr, nullptr,
                                                         Desktop::ShowNormal);
        };

        QVERIFY(execute("open", "http://example.org/"));
        QVERIFY(!execute("print", "http://example.org/"));
        for (const char* file : {"file:///bin/sh", "--help", "http://a/\" --flag", "http:", ""})
            QVERIFY2(!execute("open", file), file);
        QCOMPARE(m_opened, QStringList{u"http://example.org/"_s});

        // The handlers point to this object and must not outlast it.
        QDesktopServices::unsetUrlHandler(u"http"_s);
        QDesktopServices::unsetUrlHandler(u"file"_s);
    }

private:
    QStringList m_opened;
};

QTEST_MAIN(DesktopShellTest)
#include "desktopshelltest.moc"
