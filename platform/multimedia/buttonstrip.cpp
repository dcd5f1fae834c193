/*
 * Builds a row of painted push buttons from one table and shares the row with a label while there
 * is something to report. A click sends out the table's command word and changes nothing here.
 * What may be clicked is set from outside through setEnabledCommands(), and until its first call
 * the buttons are disabled. A resize and a new notice both end in arrange(), as both bear on the
 * button width.
 */
#include "buttonstrip.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Multimedia {

namespace {

// What the buttons shrink to beside a notice.
constexpr int NarrowButtonWidth = 19;
constexpr int NoticeGap = 2;

// Glyphs are drawn in a square from -5 to 5.
QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.addPolygon(QPolygonF({a, b, c}));
    path.closeSubpath();
    return path;
}

// Points left when `tip` is less than `base`: arrow(5, -3) has its upright side at x = 5 and its
// point at x = -3.
QPainterPath arrow(qreal base, qreal tip)
{
    return triangle({base, -5}, {tip, 0}, {base, 5});
}

QPainterPath box(qreal left, qreal top, qreal width, qreal height)
{
    QPainterPath path;
    path.addRect(left, top, width, height);
    return path;
}

QPainterPath bar(qreal left, qreal width)
{
    return box(left, -5, width, 10);
}

QPainterPath dot()
{
    QPainterPath path;
    path.addEllipse(QPointF(), 4.5, 4.5);
    return path;
}

struct ButtonFace
{
    QString command;
    QString spokenName;
    QList<QPainterPath> glyph;
};

// The order here is the order on the strip, from the left. MMControl::execute() must know each
// command word, since it throws for one that it does not.
QList<ButtonFace> buttonFaces()
{
    return {
        {u"prev"_s, u"إلى البداية"_s, {bar(-5, 2), arrow(5, -3)}},
        {u"next"_s, u"إلى النهاية"_s, {arrow(-5, 3), bar(3, 2)}},
        {u"play"_s, u"تشغيل"_s, {arrow(-4, 5)}},
        {u"pause"_s, u"إيقاف مؤقت"_s, {bar(-4, 3), bar(1, 3)}},
        {u"back"_s, u"خطوة إلى الخلف"_s, {arrow(0, -6), arrow(6, 0)}},
        {u"step"_s, u"خطوة إلى الأمام"_s, {arrow(-6, 0), arrow(0, 6)}},
        {u"stop"_s, u"إيقاف"_s, {box(-4, -4, 8, 8)}},
        {u"record"_s, u"تسجيل"_s, {dot()}},
        {u"eject"_s, u"إخراج"_s, {triangle({-5, 1}, {0, -5}, {5, 1}), box(-5, 3, 10, 2)}},
    };
}

class GlyphButton final : public QPushButton
{
public:
    explicit GlyphButton(const ButtonFace& face, QWidget* parent)
        : QPushButton(parent)
        , m_glyph(face.glyph)
    {
        setObjectName(face.command);
        setAccessibleName(face.spokenName);
        // A click often disables the button, and focus taken by it would jump somewhere else.
        setFocusPolicy(Qt::TabFocus);
        setEnabled(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Puts the glyph's (0, 0) in the middle. The division drops the half, so a width of 19
        // gives 9 and the bars keep their edges on whole coordinates.
        painter.translate(width() / 2, height() / 2);
        for (const QPainterPath& shape : std::as_const(m_glyph))
            painter.fillPath(shape, palette().buttonText());
    }

private:
    QList<QPainterPath> m_glyph;
};

} // namespace

ButtonStrip::ButtonStrip(QWidget* parent)
    : QWidget(parent)
    , m_notice(new QLabel(this))
{
    for (const ButtonFace& face : buttonFaces()) {
        auto* button = new GlyphButton(face, this);
        // The lambda keeps its own copy of the word, as the list of faces is gone after the loop.
        connect(button, &QPushButton::clicked, this,
                [this, command = face.command] { emit commandRequested(command); });
        m_buttons.append(button);
    }

    QPalette warning;
    warning.setColor(QPalette::Window, QColor(0xFF, 0xF6, 0xD5));
    warning.setColor(QPalette::WindowText, QColor(0x8A, 0x1C, 0x10));
    m_notice->setPalette(warning);
    m_notice->setAutoFillBackground(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
}

void ButtonStrip::setEnabledCommands(const QStringList& commands)
{
    // Enable first, so that the focus of a button being disabled can pass to its neighbour.
    for (const bool enable : {true, false}) {
        // The first pass touches just the listed buttons, the second just the rest. When "play"
        // gives way to "pause", "pause" is enabled before "play" is disabled.
        for (QPushButton* button : std::as_const(m_buttons)) {
            if (commands.contains(button->objectName()) == enable)
                button->setEnabled(enable);
        }
    }
}

void ButtonStrip::setNotice(const QString& reason, const QString& path)
{
    // Both values go into one arg() call, so a "%1" in a file name stays as it is.
    m_notice->setText(u"%1: %2"_s.arg(reason, QFileInfo(path).fileName()));
    m_notice->setToolTip(u"<p>%1</p><p style='white-space:pre'>%2</p>"_s.arg(
        reason, QDir::toNativeSeparators(path).toHtmlEscaped()));
    // Must come before arrange(), which asks whether the label is hidden.
    m_notice->setVisible(!reason.isEmpty());
    arrange();
}

void ButtonStrip::resizeEvent(QResizeEvent*)
{
    arrange();
}

void ButtonStrip::arrange()
{
    const int count = static_cast<int>(m_buttons.size());
    // isHidden() gives the label's own state, even before the window is shown. Without a notice, a
    // width of 185 makes nine buttons of 20 and leaves 5 over; with one, they take 171 and the
    // label starts at 173.
    const int buttonWidth = m_notice->isHidden() ? width() / count : NarrowButtonWidth;
    for (int i = 0; i < count; ++i)
        m_buttons[i]->setGeometry(i * buttonWidth, 0, buttonWidth, height());
    m_notice->setGeometry(rect().adjusted(count * buttonWidth + NoticeGap, 0, 0, 0));
    // On a scaled screen Qt can leave a row of the old look standing along the edge of an update.
    window()->update(QRect(mapTo(window(), QPoint()), size()).adjusted(-1, -1, 1, 1));
}

} // namespace Multimedia
