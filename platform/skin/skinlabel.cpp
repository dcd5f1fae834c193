#include "skinlabel.h"

#include "forms/conversion.h"

#include <QPainter>
#include <QTextLayout>

namespace Skinning {

namespace {

constexpr int SmallestPixelSize = 8;

// Breaks the text into lines and returns the room they take.
QSizeF breakLines(QTextLayout& layout, qreal width)
{
    QSizeF taken(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, taken.height()});
        taken = {std::max(taken.width(), line.naturalTextWidth()), taken.height() + line.height()};
    }
    layout.endLayout();
    return taken;
}

} // namespace

SkinLabel::SkinLabel(Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(std::move(settings))
    , m_shownText(m_settings.text)
{
    resize(Forms::toPixels(m_settings.extent));
    setFont(Forms::toQFont(m_settings.font));
    setAccessibleName(m_shownText);
}

QVariant SkinLabel::get(Forms::DispatchId id) const
{
    return id == Text ? text() : Dispatch::get(id);
}

void SkinLabel::put(Forms::DispatchId id, const QVariant& value)
{
    if (id != Text)
        return Dispatch::put(id, value);

    m_settings.text = Forms::toText(value);
    // A caller may run through many texts, many times a second, only to end on the one already
    // shown. Whether to repaint is decided once it has finished.
    if (!m_isShowPending && text() != m_shownText) {
        m_isShowPending = true;
        QMetaObject::invokeMethod(this, &SkinLabel::showLatestText, Qt::QueuedConnection);
    }
}

void SkinLabel::paintEvent(QPaintEvent*)
{
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text());
    layout.setTextOption(option);

    // Calligraphic tails sweep out beyond their letters' own widths.
    const int margin = width() / 30;
    const int lineWidth = width() - 2 * margin;

    QSizeF taken;
    for (QFont fitted = font();; fitted.setPixelSize(fitted.pixelSize() - 1)) {
        layout.setFont(fitted);
        taken = breakLines(layout, lineWidth);
        // A single line may overhang: Arabic fonts keep room for vowel marks above and below.
        const bool fits =
            taken.width() <= lineWidth && (layout.lineCount() == 1 || taken.height() <= height());
        if (fits || fitted.pixelSize() <= SmallestPixelSize)
            break;
    }

    QPainter painter(this);
    layout.draw(&painter, QPointF(margin, qRound((height() - taken.height()) / 2)));
}

void SkinLabel::showLatestText()
{
    m_isShowPending = false;
    if (text() == m_shownText)
        return;
    m_shownText = text();
    setAccessibleName(m_shownText);
    update();
}

} // namespace Skinning
