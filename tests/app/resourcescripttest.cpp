/*
 * Builds the resource script with windres, splits the compiled file into its resources and checks
 * them against the icon file and the expected version texts. initTestCase() does the building and
 * splitting once and fills a map keyed by type and id. The other tests only read that map, so they
 * depend on it having succeeded.
 */
#include "assets/assets.h"
#include "support/files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using namespace Testing;

namespace {

// Includes the terminating zero, so "1.00" gives ten bytes. The view must be followed by a zero
// character, as literals are, because one character past its end is read.
QByteArray utf16(QStringView text)
{
    return {reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2};
}

} // namespace

// Compiles the Windows resource script and looks at what comes out.
class ResourceScriptTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QTemporaryDir folder;
        const QString compiled = folder.filePath(u"kahbuz.res"_s);
        // The script includes nothing, so this machine's preprocessor spares a cross compiler.
        for (const QString& output : {folder.filePath(u"kahbuz.o"_s), compiled}) {
            // windres picks the format from the ending of the output name: the .o shows that an
            // object file can be made, and the .res is taken apart below.
            QCOMPARE(
                QProcess::execute(u"x86_64-w64-mingw32-windres"_s,
                                  {u"--preprocessor=cpp"_s, buildPath(u"app/kahbuz.rc"), output}),
                0);
        }

        const QByteArray bytes = readFile(compiled);
        // Each entry begins with a header of at least 32 bytes, so a shorter rest cannot hold
        // another one.
        for (qsizetype at = 0; at + 32 <= bytes.size();) {
            const char* header = bytes.constData() + at;
            const auto size = qFromLittleEndian<quint32>(header);
            const auto headerSize = qFromLittleEndian<quint32>(header + 4);
            const auto type = qFromLittleEndian<quint16>(header + 10);
            // A .res file opens with an empty entry of type 0, which only marks the format and is
            // left out.
            if (type != 0) {
                QCOMPARE(qFromLittleEndian<quint16>(header + 22), 0x0409);
                m_resources.insert({type, qFromLittleEndian<quint16>(header + 14)},
                                   bytes.mid(at + headerSize, size));
            }
            // Entries start at multiples of four: a 32 byte header with 22 bytes of data ends at
            // 54, and the next entry is at 56.
            at += (headerSize + size + 3) / 4 * 4;
        }
        // The map sorts its keys. Type 3 is an icon image, 14 an icon group and 16 the version
        // record.
        QCOMPARE(m_resources.keys(), (QList<TypeAndId>{{3, 30001}, {14, 1}, {16, 1}}));
    }

    void iconIsTheProgramPicture()
    {
        const QByteArray iconFile = readFile(Assets::ProgramPicture.toString());
        // The image follows a 6 byte file header and one directory entry of 16 bytes.
        QVERIFY(m_resources.value({3, 30001}) == iconFile.sliced(22));
        // A group is the file's directory with the image's id in place of its offset.
        QCOMPARE(m_resources.value({14, 1}), iconFile.first(18) + QByteArray::fromHex("3175"));
    }

    void versionRecordIsComplete()
    {
        const QByteArray record = m_resources.value({16, 1});
        QVERIFY(record.contains(
            QByteArray::fromHex("bd04effe 00000100 00000100 00000000 00000100 00000000")));
        QVERIFY(record.contains(utf16(u"040904B0")));
        // The same language and character set as in the text 040904B0, here as two little-endian
        // numbers.
        QVERIFY(record.endsWith(QByteArray::fromHex("0904 b004")));

        const std::pair<QStringView, QStringView> texts[] = {
            {u"FileVersion", u"1.00"},   {u"ProductVersion", u"1.00"},
            {u"InternalName", u"كحبوز"}, {u"OriginalFilename", u"كحبوز.exe"},
            {u"ProductName", u"كحبوز"},
        };
        for (const auto& [name, value] : texts) {
            // A value starts at the next multiple of four after its name and the name's zero,
            // counted from the start of the record: a name ending at 30 has its value at 32.
            const qsizetype end = record.indexOf(utf16(name)) + utf16(name).size();
            QCOMPARE(record.mid((end + 3) / 4 * 4, utf16(value).size()), utf16(value));
        }
    }

private:
    using TypeAndId = std::pair<int, int>;
    QMap<TypeAndId, QByteArray> m_resources;
};

QTEST_GUILESS_MAIN(ResourceScriptTest)
#include "resourcescripttest.moc"
