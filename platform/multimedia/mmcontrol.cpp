/*
 * Joins the properties that a program puts, the strip that the user clicks and the device that
 * plays. A put of Command and a click both end in execute(), which drives the device. The strip is
 * not touched there: the device emits changed(), and updateStrip() reads the new state back from
 * it. DeviceType and FileName are merely stored until "open" uses them.
 */
#include "mmcontrol.h"

#include "forms/conversion.h"
#include "forms/runtimeerror.h"

#include <QDir>

using namespace Qt::StringLiterals;
using Forms::RuntimeError;

namespace Multimedia {

namespace {

// About one line of speech.
constexpr qint64 StepMilliseconds = 5000;

// Callers join folder and name with a backslash. Any other backslash belongs to a folder's name.
QString localPath(QString path)
{
    // "/srv/a\x.wav" becomes "/srv/a/x.wav", while "/srv/a\b/x.wav" stays, its last slash being
    // further right. With neither sign both searches give -1 and nothing is replaced.
    const qsizetype joint = path.lastIndexOf(u'\\');
    if (joint > path.lastIndexOf(u'/'))
        path[joint] = u'/';
    return QDir::cleanPath(path);
}

} // namespace

MMControl::MMControl(Forms::Extent extent, std::unique_ptr<SoundOutput> output, QWidget* parent)
    : QWidget(parent)
    , m_device(std::move(output))
    , m_strip(new ButtonStrip(this))
{
    resize(Forms::toPixels(extent));
    connect(m_strip, &ButtonStrip::commandRequested, this, &MMControl::execute);
    connect(&m_device, &WaveDevice::changed, this, &MMControl::updateStrip);
    connect(&m_device, &WaveDevice::positionTick, this, [this] { raiseEvent(PositionTick); });
}

QVariant MMControl::get(Forms::DispatchId id) const
{
    switch (id) {
    case DeviceType:
        return m_deviceType;
    case FileName:
        return m_fileName;
    case PlaybackPosition:
        // Limits the 64-bit position to what 32 bits hold, about 24.8 days, where a bare cast
        // would wrap to a negative number.
        return static_cast<qint32>(
            std::min<qint64>(m_device.position(), std::numeric_limits<qint32>::max()));
    default:
        return Dispatch::get(id);
    }
}

void MMControl::put(Forms::DispatchId id, const QVariant& value)
{
    switch (id) {
    case DeviceType:
        m_deviceType = Forms::toText(value);
        break;
    case FileName:
        m_fileName = Forms::toText(value);
        break;
    case Command:
        execute(Forms::toText(value).toLower());
        break;
    default:
        Dispatch::put(id, value);
    }
}

void MMControl::resizeEvent(QResizeEvent*)
{
    m_strip->resize(size());
}

void MMControl::execute(const QString& command)
{
    if (command == u"open") {
        open();
    } else if (command == u"close") {
        m_device.close();
    } else if (command == u"play") {
        m_device.play();
    } else if (command == u"pause") {
        m_device.pause();
    } else if (command == u"stop") {
        // Paused first, because seek() starts a playing device again at the new position.
        m_device.pause();
        m_device.seek(0);
    } else if (command == u"prev") {
        m_device.seek(0);
    } else if (command == u"next") {
        m_device.seek(m_device.length());
    } else if (command == u"back") {
        // May go below zero: 3000 - 5000 gives -2000, which seek() raises to 0.
        m_device.seek(m_device.position() - StepMilliseconds);
    } else if (command == u"step") {
        m_device.seek(m_device.position() + StepMilliseconds);
    } else if (command != u"record" && command != u"eject") {
        throw RuntimeError(RuntimeError::InvalidPropertyValue);
    }
}

void MMControl::open()
{
    // Thrown before anything is touched, so a recording that is already open stays so.
    if (m_deviceType.isEmpty() || m_fileName.isEmpty())
        throw RuntimeError(RuntimeError::InvalidPropertyValue);

    // Set before the device is called, since its changed() leads straight to updateStrip(), which
    // shows this path.
    m_path = localPath(m_fileName);
    if (m_deviceType.compare(u"waveaudio", Qt::CaseInsensitive) == 0)
        m_device.open(m_path);
    else
        m_device.close(Failure::UnknownDevice);
}

void MMControl::updateStrip()
{
    QStringList commands;
    if (m_device.state() != WaveDevice::State::Closed) {
        const bool isPlaying = m_device.state() == WaveDevice::State::Playing;
        // While playing, the position moves on without a changed(), so the ways back are offered
        // even at 0. Halted at 0 of 8000, the list is play, next and step; halted at 8000, it is
        // play, prev, back and stop.
        commands << (isPlaying ? u"pause"_s : u"play"_s);
        if (isPlaying || m_device.position() > 0)
            commands << u"prev"_s << u"back"_s << u"stop"_s;
        if (m_device.position() < m_device.length())
            commands << u"next"_s << u"step"_s;
    }
    m_strip->setEnabledCommands(commands);
    m_strip->setNotice(describe(m_device.failure()), m_path);
}

} // namespace Multimedia
