#pragma once

#include <QByteArray>
#include <QString>

namespace Testing {

// A path within the build tree.
[[nodiscard]] QString buildPath(QStringView relative);

[[nodiscard]] QByteArray readFile(const QString& path);
// Returns `path`.
QString writeFile(const QString& path, const QByteArray& bytes);

struct WaveFormat
{
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
    bool extensible = false;
};

// `otherChunks` go between the format and the samples.
[[nodiscard]] QByteArray wave(const WaveFormat& format, const QByteArray& samples,
                              const QByteArray& otherChunks = {});
[[nodiscard]] QByteArray silentWave(int milliseconds);

} // namespace Testing
