/*
 * Tests a skin put on a window: the component is given a skin, then called with the handle of the
 * window, which from then on has a drawn title bar and frame of its own. Each test starts from
 * such a window shown at (100, 100). The tests compare drawn pixels with the skin's own images,
 * and send mouse events to see the window move, resize, minimise and close.
 */
#include "skin/skincomponent.h"
#include "assets/assets.h"
#include "skin/skin.h"
#include "support/fakes.h"
#include "support/refusal.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Skinning;
using Forms::RuntimeError;

class SkinComponentTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Testing::FakeHost host;
        // Fifteen layout units make a pixel: the button's 825 by 330 are the 55 by 22 of a button
        // face.
        const Forms::FormLayout layout{
            .clientArea = {5520, 3000},
            .controls = {{.name = u"Button"_s,
                          .controlClass = Forms::CommandButtonClass,
                          .place = {0, 0, 825, 330}}},
        };
        m_window = std::make_unique<Forms::Window>(layout, Forms::Runtime(host).controlClasses());
        m_skin = std::make_shared<Skin>(Assets::GreenSkin.toString());
        // The skin has to be loaded first; without one the call is refused as an InvalidCall.
        m_component.load(m_skin);
        m_component.call(0x60020006, {m_window->handle()});
        m_window->move(100, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, while the skin it is drawn with still exists.
        m_window.reset();
        m_component.load({});
        m_skin.reset();
    }

    void refusesBadCalls()
    {
        const auto refusal = [this](const QVariantList& arguments) {
            return Testing::refusalOf([&] { m_component.call(0x60020006, arguments); });
        };
        QCOMPARE(refusal({m_window->handle() + 1}), RuntimeError::InvalidWindowHandle);
        QCOMPARE(refusal({}), RuntimeError::WrongArgumentCount);
        m_component.load({});
        QCOMPARE(refusal({m_window->handle()}), RuntimeError::InvalidCall);
        QCOMPARE(Testing::refusalOf([] { Skin(u":/nothing"_s); }), RuntimeError::InvalidResource);
    }

    void titleBarKeepsItsEndsAtAnyWidth()
    {
        QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m_window->size(), QSize(384, 234));
        const QImage atOwnSize = m_window->grab().toImage();

        for (const int width : {250, 700}) {
            m_window->resize(width, 120);
            // The buttons keep their distance to the right edge: at width 250 Close starts at 220,
            // at 700 at 670.
            QCOMPARE(button(u"Close").geometry(), QRect(width - 30, 3, 19, 18));
            QCOMPARE(button(u"Maximize").geometry(), QRect(width - 53, 3, 19, 18));
            QCOMPARE(button(u"Min").geometry(), QRect(width - 77, 3, 19, 18));
            const QImage stretched = m_window->grab().toImage();
            QCOMPARE(stretched.copy(0, 0, 90, 27), atOwnSize.copy(0, 0, 90, 27));
            // 294 is 384 - 90, where the right end begins at the window's own width. Only what
            // lies between the two ends may stretch.
            QCOMPARE(stretched.copy(width - 90, 0, 90, 27), atOwnSize.copy(294, 0, 90, 27));
        }
    }

    void titleBarShowsItsButtonsAndItsText()
    {
        const QImage untitled = m_window->grab().toImage();
        for (const auto& [name, image] : {std::pair{u"Close", u"vgreen_icon_close"_s},
                                          {u"Maximize", u"vgreen_icon_max2"_s},
                                          {u"Min", u"vgreen_icon_min"_s}}) {
            const QRect place = button(name).geometry();
            // The grab's format is used because images of different formats do not compare equal.
            QImage expected(place.size(), untitled.format());
            QPainter painter(&expected);
            m_skin->draw(painter,
                         {.image = image, .source = {40, 0, 20, 19}, .margins = {8, 8, 8, 8}},
                         expected.rect());
            QCOMPARE(untitled.copy(place), expected);
        }

        m_window->setWindowTitle(u"حول البرنامج"_s);
        const QRect text(43, 3, 251, 21);
        QVERIFY(m_window->grab(text).toImage() != untitled.copy(text));
    }

    void partsHaveNoSeamsOnAScaledScreen()
    {
        const SkinPart titleBar = m_skin->root().child(u"SkinForm Object").part(u"m_ActiveFrame");
        for (int percent = 105; percent <= 200; percent += 5) {
            const qreal scale = percent / 100.0;
            QImage drawn(QSize(398, 27) * scale, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(scale);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            m_skin->draw(painter, titleBar, {0, 0, 398, 27});
            // RGB32 has no transparency, so the way there and back leaves the image unchanged only
            // if each pixel was opaque. A gap between two pieces would let the transparent fill
            // show through.
            const QImage opaque = drawn.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(drawn, opaque.convertToFormat(drawn.format()));
        }
    }

    void pushButtonShowsTheFaceOfItsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<int>("face");
        // face is the x offset of the picture in a strip of faces 55 wide, so 165 is the fourth.
        const auto row = [](const char* name, QStyle::State state, bool isDefault, int face) {
            QTest::newRow(name) << static_cast<int>(state.toInt()) << isDefault << face;
        };
        row("normal", QStyle::State_Enabled, false, 165);
        row("focused", QStyle::State_Enabled | QStyle::State_HasFocus, false, 165);
        // Sunken wins over the mouse being there, and so does a missing State_Enabled, as in the
        // last row.
        row("pressed", QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken,
            false, 220);
        row("under the mouse", QStyle::State_Enabled | QStyle::State_MouseOver, false, 0);
        row("default", QStyle::State_Enabled, true, 0);
        row("disabled", QStyle::State_MouseOver, false, 110);
    }

    void pushButtonShowsTheFaceOfItsState()
    {
        QFETCH(int, state);
        QFETCH(bool, isDefault);
        QFETCH(int, face);
        QStyleOptionButton option;
        option.rect = {0, 0, 55, 22};
        option.state = QStyle::State::fromInt(state);
        option.features.setFlag(QStyleOptionButton::DefaultButton, isDefault);
        QPixmap drawn(option.rect.size());
        // The painter takes the style from the button, and as a temporary it has finished before
        // drawn is compared.
        QStylePainter(&drawn, &button(u"Button")).drawControl(QStyle::CE_PushButtonBevel, option);
        QCOMPARE(drawn, m_skin->image(u"vgreen_tasks"_s).copy(face, 0, 55, 22));
    }

    void titleBarMovesAndBordersResize()
    {
        drag({150, 12}, {30, 20});
        QCOMPARE(m_window->geometry(), QRect(130, 120, 384, 234));
        drag({382, 232}, {16, 6});
        QCOMPARE(m_window->geometry(), QRect(130, 120, 400, 240));
        drag({2, 100}, {350, 0});
        // 350 off the width of 400 would leave 50, so it stops at 180. The right edge stays where
        // it was: 130 + 400 = 350 + 180.
        QCOMPARE(m_window->geometry(), QRect(350, 120, 180, 240));
    }

    void titleButtonsMinimiseAndClose()
    {
        const QSignalSpy closed(m_window.get(), &Forms::Window::closed);
        QTest::mouseClick(&button(u"Min"), Qt::LeftButton);
        QVERIFY(m_window->isMinimized());
        QTest::mouseClick(&button(u"Close"), Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
    }

private:
    QAbstractButton& button(QStringView name)
    {
        return *m_window->findChild<QAbstractButton*>(name.toString());
    }

    void drag(QPoint from, QPoint offset)
    {
        QWindow* window = m_window->windowHandle();
        // The window may move under the pointer during the drag, so the target is fixed on the
        // screen first and turned back into window coordinates for the release.
        const QPoint target = window->mapToGlobal(from + offset);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, from + offset);
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(target));
    }

    std::shared_ptr<Skin> m_skin;
    SkinComponent m_component;
    // Declared last, so it is destroyed before the component and the skin.
    std::unique_ptr<Forms::Window> m_window;
};

QTEST_MAIN(SkinComponentTest)
#include "skincomponenttest.moc"
