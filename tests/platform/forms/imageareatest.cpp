/*
 * Sends a hand-made mouse move to an area inside a window and checks the signal's button state,
 * modifier state and position in twips.
 */
#include "forms/imagearea.h"

#include <QSignalSpy>
#include <QTest>

class ImageAreaTest final : public QObject
{
    Q_OBJECT

private slots:
    void reportsStateAndTwipsFromWhereTheWindowIsNow_data()
    {
        QTest::addColumn<Qt::MouseButton>("second");
        QTest::addColumn<int>("state");
        QTest::newRow("left and middle") << Qt::MiddleButton << 5;
        QTest::newRow("left and right") << Qt::RightButton << 3;
    }

    void reportsStateAndTwipsFromWhereTheWindowIsNow()
    {
        QFETCH(Qt::MouseButton, second);
        QFETCH(int, state);
        QWidget window;
        window.setGeometry(100, 200, 300, 300);
        Forms::ImageArea area(&window);
        area.setGeometry(10, 20, 50, 50);
        const QSignalSpy moves(&area, &Forms::ImageArea::MouseMove);

        // As in a drag, the local position was measured before the window last moved.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), QPointF(114, 217), Qt::NoButton,
                         Qt::LeftButton | second, Qt::ShiftModifier | Qt::AltModifier);
        QApplication::sendEvent(&area, &move);
        // The area's corner is at 110, 220 on the screen, so the global 114, 217 is 4, -3 within
        // it, or 60, -45 at 15 twips a pixel. The stale local 40, 40 would have given 600, 600.
        // Shift counts 1 and Alt 4, hence 5.
        QCOMPARE(moves.value(0), (QVariantList{state, 5, 60.0F, -45.0F}));
    }
};

QTEST_MAIN(ImageAreaTest)
#include "imageareatest.moc"
