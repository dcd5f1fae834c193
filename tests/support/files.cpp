/*
 * Reads and writes test files and builds RIFF sound files in memory. wave() nests chunks made by
 * chunk(), whose numbers bytesOf() stores in little-endian order whatever the host's own order is.
 */
#include "files.h"

#include <QDir>
#include <QtEndian>

namespace Testing {

namespace {

template <typename Number>
QByteArray bytesOf(qint64 value)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(static_cast<Number>(value), bytes.data());
    return bytes;
}

// The size covers the content alone, without the name and the size field. Names must have four
// characters, hence the trailing space in "fmt ".
QByteArray chunk(const char* name, const QByteArray& content)
{
    return name + bytesOf<quint32>(content.size()) + content;
}

} // namespace

QString buildPath(QStringView relative)
{
    return QDir(QStringView(BUILD_FOLDER).toString()).filePath(relative.toString());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed or short write aborts the whole test program. The file is closed on return, so the
// caller can open the path at once.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray wave(const WaveFormat& format, const QByteArray& samples, const QByteArray& otherChunks)
{
    const qint64 block = format.channels * format.bits / 8;
    QByteArray description = bytesOf<quint16>(format.extensible ? 0xFFFE : format.tag) +
                             bytesOf<quint16>(format.channels) + bytesOf<quint32>(format.rate) +
                             bytesOf<quint32>(format.rate * block) + bytesOf<quint16>(block) +
                             bytesOf<quint16>(format.bits);
    if (format.extensible) {
        // 22 counts the bytes after it: 2 for the bits, 4 for the zero, 2 for the tag and 14 fixed
        // ones.
        description += bytesOf<quint16>(22) + bytesOf<quint16>(format.bits) + bytesOf<quint32>(0) +
                       bytesOf<quint16>(format.tag) +
                       QByteArray::fromHex("000000001000800000aa00389b71");
    }
    return chunk("RIFF",
                 "WAVE" + chunk("fmt ", description) + otherChunks + chunk("data", samples));
}

QByteArray silentWave(int milliseconds)
{
    // The default format takes 8000 samples of 2 bytes a second, which is 16 bytes a millisecond.
    return wave({}, QByteArray(milliseconds * qsizetype{16}, '\0'));
}

} // namespace Testing
