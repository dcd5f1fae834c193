// makepictures FOLDER: draws the skin's images and the program picture.

#include "programpicture.h"
#include "skinimages.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// QSaveFile replaces the target only on commit, so a failed or short write leaves an earlier file
// as it was.
bool save(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Desktops want a square icon.
QImage desktopIcon(const QImage& picture)
{
    constexpr int Side = 128;
    // The 100 by 150 picture becomes 85 by 128, and the copy starts at column -21. Pixels outside
    // the source are filled with zeros, which are transparent only because of the earlier
    // conversion to a format with alpha; the picture ends up with 21 clear columns on its left and
    // 22 on its right.
    const QImage scaled = picture.scaledToHeight(Side, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32)
        .copy((scaled.width() - Side) / 2, 0, Side, Side);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: makepictures FOLDER");
        return EXIT_FAILURE;
    }
    const QDir folder(QCoreApplication::arguments().at(1));

    // Creates the folder itself too, if need be. After the first failure the && chains skip every
    // later write.
    bool saved = folder.mkpath(u"skin"_s);
    for (const auto& [name, image] : drawSkinImages())
        saved = saved && image.save(folder.filePath(u"skin/%1.png"_s.arg(name)));

    const QImage picture = drawProgramPicture();
    saved = saved && save(toIconFile(picture), folder.filePath(u"programpicture.ico"_s)) &&
            save(toIconImage(picture), folder.filePath(u"programpicture.bin"_s)) &&
            desktopIcon(picture).save(folder.filePath(u"programpicture.png"_s));
    if (!saved)
        qCritical("makepictures: cannot write to %s", qPrintable(folder.path()));
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
