#pragma once

#include <QImage>

// A dome and a minaret at night, five stars, and an open book.
[[nodiscard]] QImage drawProgramPicture();

// One icon image at 24 bits per pixel: bitmap header, colour rows and a clear mask.
[[nodiscard]] QByteArray toIconImage(const QImage& picture);

// An icon file that holds that one image.
[[nodiscard]] QByteArray toIconFile(const QImage& picture);
