/*
 * Compares a live window with what a test expects, control by control or as a skinned frame.
 * QCOMPARE and QVERIFY return from the helper at the first mismatch, so later rows and checks are
 * then not reached, while the calling test function itself carries on.
 */
#include "layouttable.h"

#include "skin/skinlabel.h"
#include "skin/titlebutton.h"

#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Testing {

namespace {

// A widget that is no SkinLabel and has no "text" property yields an empty string.
QString textOf(const QWidget& widget)
{
    const auto* label = qobject_cast<const Skinning::SkinLabel*>(&widget);
    return label ? label->text() : widget.property("text").toString();
}

} // namespace

void compareControls(const Forms::Window& window, const QList<ExpectedControl>& table)
{
    for (const ExpectedControl& expected : table) {
        const auto& widget = window.control<QWidget>(expected.name.toString());
        const QFont font = widget.font();
        QCOMPARE(widget.geometry(), expected.place);
        QCOMPARE(widget.parent()->objectName(), expected.container);
        QCOMPARE(textOf(widget), expected.text);
        QCOMPARE(widget.toolTip(), expected.toolTip);
        QCOMPARE(u"%1 %2 %3"_s.arg(font.family()).arg(font.pixelSize()).arg(font.weight()),
                 expected.font);
        QCOMPARE(widget.cursor().shape(), expected.pointer);
    }
}

void compareSkinnedWindow(const Forms::Window& window, QStringView caption, QSize clientArea,
                          const QStringList& titleButtons)
{
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.windowIcon().availableSizes(), QList{QSize(100, 150)});
    QCOMPARE(window.clientArea().geometry(), QRect({8, 27}, clientArea));
    // The frame adds 8 pixels on the left and right, 27 above and 7 below: a client area of 400 by
    // 300 needs a window of 416 by 334.
    QCOMPARE(window.size(), clientArea + QSize(16, 34));
    const QPoint offCentre = window.geometry().center() - window.screen()->geometry().center();
    // Centres are whole pixels, so rounding may put them one pixel apart.
    QVERIFY(offCentre.manhattanLength() <= 1);

    QStringList shown;
    for (const auto* button : window.findChildren<Skinning::TitleButton*>()) {
        if (button->isVisible())
            shown.append(button->objectName());
    }
    // The order of the names counts as well, and it is the order in which findChildren() meets the
    // visible buttons.
    QCOMPARE(shown, titleButtons);
}

} // namespace Testing
