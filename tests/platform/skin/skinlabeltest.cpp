/*
 * Renders labels off screen and on, and judges them by their pixels, their size, the paint events
 * they receive and the errors they throw. The pixel tests go through inkOf(), which turns a
 * grabbed image into the bounding box of its dark pixels. The repaint test makes the test object
 * an event filter on the label, so that paints are counted in m_paints.
 */
#include "skin/skinlabel.h"
#include "lesson_window/captiontimeline.h"
#include "support/refusal.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Skinning::SkinLabel;

namespace {

SkinLabel::Settings captionSettings()
{
    return {.extent = {8705, 3413}, .font = {.face = u"DecoType Thuluth"_s, .points = 24}};
}

// Grey values below 128 count as ink. A label that draws nothing gives a null rectangle, which
// QRect::contains() rejects, so blank output fails the callers' checks too.
QRect inkOf(SkinLabel& label, QStringView text)
{
    label.put(0, text.toString());
    const QImage image = label.grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class SkinLabelTest final : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionIsCentredAndUncut()
    {
        SkinLabel label(captionSettings());
        QCOMPARE(label.size(), QSize(329, 129));
        for (const auto& cue : Lesson::CaptionTimeline) {
            const QRect ink = inkOf(label, cue.Line);
            // The strict form of contains() also fails when ink touches the outermost pixels, as
            // clipped text would.
            QVERIFY2(label.rect().contains(ink, true), cue.Line.toUtf8().constData());
            // 164 is the middle column of a label 329 pixels wide, whose columns run from 0 to
            // 328.
            QVERIFY2(std::abs(ink.center().x() - 164) < 12, cue.Line.toUtf8().constData());
        }
    }

    void textThatIsTooWideShrinks()
    {
        SkinLabel label({.extent = Forms::extentOf({0, 0, 1815, 255})});
        const QRect ink = inkOf(label, u"a.longer.name@example.org");
        QVERIFY(label.rect().contains(ink, true));
    }

    void repaintsOnlyWhenTheFinalTextDiffers()
    {
        SkinLabel label(captionSettings());
        label.put(0, u"ب"_s);
        label.show();
        QVERIFY(QTest::qWaitForWindowActive(&label));
        QTest::qWait(50);
        // Installed only after the first paint has settled, so that showing the window does not
        // count.
        label.installEventFilter(this);

        // Both puts happen before events are processed again, and the last one restores the text
        // already painted.
        for (const QString& text : {u"أ"_s, u"ب"_s})
            label.put(0, text);
        QTest::qWait(50);
        QCOMPARE(m_paints, 0);

        label.put(0, u"ج"_s);
        QTRY_COMPARE(m_paints, 1);
    }

    void refusesAnythingButItsText()
    {
        SkinLabel label({});
        QCOMPARE(Testing::refusalOf([&] { label.put(0, QPoint()); }),
                 Forms::RuntimeError::TypeMismatch);
        QCOMPARE(Testing::refusalOf([&] { label.put(1, QString()); }),
                 Forms::RuntimeError::NoSuchMember);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int m_paints = 0;
};

QTEST_MAIN(SkinLabelTest)
#include "skinlabeltest.moc"
