#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct SkinImage
{
    QString name;
    QImage image;
};

// Every pixel is either opaque or wholly transparent.
[[nodiscard]] QList<SkinImage> drawSkinImages();
