/*
 * Loads the green skin once and compares its contents with what the drawing code is meant to find:
 * settings, object order, image sizes and pixels, and the source rectangle of each listed part.
 * Lists and parts are first turned into text by namesOf() and describe(), so that one comparison
 * covers order, number and content, and a failure shows the difference. A last test walks over the
 * form, its children and the other top-level objects, and checks that their stored places and
 * source rectangles agree with the rest of the skin.
 */
#include "assets/assets.h"
#include "skin/skin.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Skinning;

namespace {

// Writes a part as image, source corners, margins in the order left, top, right, bottom, and the
// drawing mode in hexadecimal. QRect counts its right and bottom edge as inside, so one is added:
// a source 384 wide and 27 high from the origin reads (0,0)-(384,27).
QString describe(const SkinPart& part)
{
    if (part.isEmpty())
        return u"empty"_s;
    const QRect& source = part.source;
    const QMargins& margins = part.margins;
    return part.image + QString::asprintf(" (%d,%d)-(%d,%d) %d,%d,%d,%d %X", source.left(),
                                          source.top(), source.right() + 1, source.bottom() + 1,
                                          margins.left(), margins.top(), margins.right(),
                                          margins.bottom(), part.drawingMode);
}

// Keeps the order and the duplicates, since several objects share a name and are told apart by
// position.
QStringList namesOf(const std::vector<SkinObject>& objects)
{
    QStringList names;
    for (const SkinObject& object : objects)
        names.append(object.name());
    return names;
}

} // namespace

class GreenSkinTest final : public QObject
{
    Q_OBJECT

private slots:
    void settingsAndObjectsAreInStoredOrder()
    {
        // Joined into one text, so a setting that is missing, added or out of order fails as
        // surely as a wrong value.
        QStringList settings;
        for (const QString& name : m_skin.settingNames())
            settings.append(name + u'=' + m_skin.setting(name).toVariant().toString());
        QCOMPARE(settings.join(u';'),
                 u"m_bstrAuthor=;m_bstrDescription=;m_bstrApplication=;m_nHue=1;"
                 "m_BackColor=FA FC FC;m_ForeColor=28 28 28;m_PanelColor=C1 DD DD;"
                 "m_PanelTextColor=28 28 28;m_bApplyColors=false;m_bSkinClientArea=true");

        QCOMPARE(m_skin.root().name(), u"");
        QCOMPARE(namesOf(m_skin.root().children()).join(u';'),
                 u"SkinForm Object;SkinFrame Object;Button ;SkinScrollBar Object;"
                 "SkinScrollBar Object;SkinRadio Object;SkinRadio Object;Label;SkinTab Object;"
                 "MiscControls");
        QCOMPARE(namesOf(form().children()).join(u';'),
                 u"Close;Min;Maximize;SkinStatic Object;Clos");
    }

    void imagesHaveTheirSizesAndOpacity()
    {
        QStringList images;
        for (const QString& name : m_skin.imageNames()) {
            const QImage picture = image(name);
            // Collects the different alpha values that occur in the picture.
            QSet<int> opacities;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    opacities.insert(qAlpha(picture.pixel(x, y)));
            }
            // The set {0, 255} must contain the whole collection, so pixels are either fully
            // opaque or fully clear, with nothing in between.
            QVERIFY((QSet{0, 255}.contains(opacities)));
            images.append(u"%1 %2x%3%4"_s.arg(name)
                              .arg(picture.width())
                              .arg(picture.height())
                              .arg(opacities.contains(0) ? u" clear" : u""));
        }
        QCOMPARE(images.join(u';'),
                 u"vgreen_arrows 368x16;vgreen_body_bottom 384x14;vgreen_body_top 384x54;"
                 "vgreen_icon_min 120x19;vgreen_icon_close 120x19;vgreen_icon_max1 120x19;"
                 "vgreen_icon_max2 120x19;vgreen_xp_start_top 381x69;vgreen_newcheckbox 168x14;"
                 "vgreen_newradio 112x14;vgreen_tasks 275x22;ffffffffff 22x275;right 16x299 clear;"
                 "vgreen 300x500 clear;MMMMMMM 112x14;NewImage 191x159 clear");
    }

    void imagesShowWhatTheirPartsExpect()
    {
        const QImage faces = image(u"vgreen_tasks");
        // Compares the brightness of row 3 with that of a lower row in the same column, which
        // tells which way the shading runs.
        const auto lighterAtTop = [](const QImage& picture, int x, int bottom) {
            return qGray(picture.pixel(x, 3)) > qGray(picture.pixel(x, bottom));
        };
        // The first face has the skin's m_PanelColor and the third its m_BackColor. The picture
        // holds five faces, each 55 wide, so x 40 is in the first and x 130 in the third.
        QCOMPARE(faces.pixelColor(40, 6), QColor(0xC1DDDD));
        QCOMPARE(faces.pixelColor(130, 6), QColor(0xFAFCFC));
        QVERIFY(lighterAtTop(faces, 190, 18) && !lighterAtTop(faces, 80, 18));
        // The second and the fifth face, at 55 and 4 * 55 = 220, are the same picture.
        QCOMPARE(faces.copy(55, 0, 55, 22), faces.copy(220, 0, 55, 22));
        // This image is the row of faces turned a quarter to the left: the pixel at (x, y) goes to
        // (y, 274 - x), so (190, 4) is found at (4, 84).
        QCOMPARE(image(u"ffffffffff").pixel(4, 274 - 190), faces.pixel(190, 4));
        QVERIFY(lighterAtTop(image(u"vgreen_body_top"), 150, 23));
        QCOMPARE(image(u"MMMMMMM").pixelColor(27, 13), QColor(0x008000));
        QCOMPARE(image(u"vgreen_xp_start_top").pixelColor(5, 7), QColor(0xFF00FF));
    }

    void partsNameTheirSources_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Looks up the part while the table is being built and stores only its description.
        // value() gives a default part for an index past the end instead of stopping the test.
        const auto row = [](const SkinObject& object, QStringView key, int index,
                            QStringView expected) {
            // The type is part of the row's name because object names repeat, as with the two
            // scroll bars and the two radio objects.
            QTest::addRow("%s %s %s %d", qPrintable(object.name()),
                          qPrintable(object.setting(u"m_Type").toVariant().toString()),
                          key.toUtf8().constData(), index)
                << describe(object.parts(key).value(index)) << expected.toString();
        };
        // Taken by index, because a lookup by name could not tell objects of the same name apart.
        // The indexes follow the order checked in settingsAndObjectsAreInStoredOrder().
        const auto& objects = m_skin.root().children();
        row(form(), u"m_ActiveFrame", 0, u"vgreen_body_top (0,0)-(384,27) 90,9,90,9 10F");
        row(form(), u"m_ActiveFrame", 1, u"vgreen_body_bottom (0,0)-(384,7) 3,3,3,3 10F");
        row(form(), u"m_ActiveFrame", 2, u"vgreen (0,0)-(8,299) 8,80,0,80 10F");
        row(form(), u"m_ActiveFrame", 3, u"right (0,0)-(8,299) 8,80,0,80 10F");
        row(form(), u"m_InactiveFrame", 0, u"empty");
        row(form(), u"m_Background", 0, u"vgreen_tasks (38,5)-(44,9) 0,0,0,0 10F");
        row(form(), u"m_PopupMenu", 2, u"vgreen_tasks (110,0)-(166,22) 8,8,8,8 10F");
        row(form().child(u"Close"), u"m_Normal", 0,
            u"vgreen_icon_close (40,0)-(60,19) 8,8,8,8 10F");
        row(form().child(u"Close"), u"m_Pressed", 0,
            u"vgreen_icon_close (0,0)-(20,19) 8,8,8,8 10F");
        row(form().child(u"Min"), u"m_Highlighted", 0,
            u"vgreen_icon_min (20,0)-(40,19) 8,8,8,8 10F");
        // The rectangles are expected as the skin stores them, even where they are uneven: this
        // one is 21 wide, while the close box's faces are 20.
        row(form().child(u"Maximize"), u"m_Disabled", 0,
            u"vgreen_icon_max2 (99,0)-(120,19) 8,8,8,8 10F");
        row(form().child(u"Clos"), u"m_Normal", 0, u"MMMMMMM (0,0)-(14,14) 5,5,5,5 10F");
        row(objects.at(1), u"m_Frame", 0, u"vgreen_tasks (110,0)-(165,22) 5,5,5,5 10F");
        // Shares source and margins with the frame in the row above; only the drawing mode
        // differs, 10E instead of 10F.
        row(objects.at(2), u"m_Disabled", 0, u"vgreen_tasks (110,0)-(165,22) 5,5,5,5 10E");
        row(objects.at(3), u"m_Normal", 2, u"vgreen_arrows (289,0)-(304,16) 5,5,5,5 10F");
        row(objects.at(4), u"m_Normal", 3, u"ffffffffff (0,55)-(22,111) 8,8,8,8 10F");
        row(objects.at(5), u"m_Selected", 0, u"vgreen_newradio (70,0)-(84,14) 0,0,0,0 10F");
        row(objects.at(6), u"m_Selected", 0, u"vgreen_newcheckbox (56,0)-(71,14) 0,0,0,0 10F");
        row(objects.at(8), u"m_Pressed", 0, u"vgreen_tasks (0,0)-(55,22) 8,8,8,8 10F");
        row(objects.at(9), u"m_Toolbar", 0, u"galaxy.bmp (128,4)-(132,22) 0,1,0,1 0");
    }

    void partsNameTheirSources()
    {
        QFETCH(QString, actual);
        QTEST(actual, "expected");
    }

    void everyObjectIsConsistent()
    {
        // Written without the m_ prefix, which is added when the parts are looked up.
        const QStringList keys =
            u"ActiveFrame Background MenuBar PopupMenu Frame CaptionImage Normal Focused Pressed "
            "Disabled Default Highlighted Selected HighlightedNormal MDIClient Toolbar StatusBar"_s
                .split(u' ');
        // A copy, so that the form's children can be added behind the top-level objects.
        std::vector<SkinObject> objects = m_skin.root().children();
        std::ranges::copy(form().children(), std::back_inserter(objects));

        int partsWithImage = 0;
        for (const SkinObject& object : objects) {
            // Laid out for this size, each object must land exactly on the rectangle stored in its
            // m_rcVisual. That one names the edges just past the object, hence the added ones.
            const QRect place = object.place({473, 480});
            QCOMPARE(
                object.setting(u"m_rcVisual").toArray(),
                (QJsonArray{place.left(), place.top(), place.right() + 1, place.bottom() + 1}));
            QVERIFY(object.setting(u"m_bVisible").toBool());
            for (const QString& key : keys) {
                for (const SkinPart& part : object.parts(u"m_"_s + key)) {
                    partsWithImage += part.isEmpty() ? 0 : 1;
                    // A source that reaches past its image would leave part of the object undrawn.
                    // galaxy.bmp is excepted because it is not among the skin's images, so there
                    // is nothing to measure it against.
                    QVERIFY(part.isEmpty() || part.image == u"galaxy.bmp" ||
                            m_skin.image(part.image).rect().contains(part.source));
                }
            }
        }
        // The checks in the loop would pass without having looked at anything if the keys found no
        // parts. The exact count rules that out.
        QCOMPARE(partsWithImage, 61);
        // 398 by 391 is the size the lesson window has on the desktop.
        QCOMPARE(form().child(u"SkinStatic Object").place({398, 391}), QRect(43, 6, 265, 14));
        QCOMPARE(form().child(u"Clos").place({398, 391}), QRect(12, 3, 19, 18));
    }

private:
    // A reference into m_skin, so it is valid as long as the test object.
    [[nodiscard]] const SkinObject& form() const { return m_skin.root().child(u"SkinForm Object"); }
    [[nodiscard]] QImage image(QStringView name) const
    {
        return m_skin.image(name.toString()).toImage();
    }

    // Loaded when the test object is constructed, which QTEST_MAIN does after creating the
    // application that pixmaps need.
    const Skin m_skin{Assets::GreenSkin.toString()};
};

QTEST_MAIN(GreenSkinTest)
#include "greenskintest.moc"
