/*
 * Runs the lesson window: buttons play and pause the narration, open another form or quit, ticks
 * from the media control choose the caption, and moves over the image drag the window. Each load
 * makes a new window, so bindEvents looks up its controls and connects them before Load attaches
 * the skin. The handlers then work through the two wrappers that bindEvents fills.
 */
#include "form1.h"

#include "captiontimeline.h"
#include "form1layout.h"

#include "components/skin.h"
#include "forms/commandbutton.h"
#include "forms/imagearea.h"

using namespace Qt::StringLiterals;

namespace Lesson {

Form1::Form1(Forms::Runtime& runtime, Forms::FormInstance& form2)
    : Form(runtime, form1Layout())
    , m_Form2(form2)
{
}

void Form1::bindEvents()
{
    // Emplacing replaces the wrapper of an earlier load, whose reference belongs to a window that
    // has been unloaded.
    m_MMControl1.emplace(window().control<Forms::Dispatch>(u"MMControl1"_s));
    m_SkinLabel2.emplace(window().control<Forms::Dispatch>(u"SkinLabel2"_s));

    const auto onClick = [this](const QString& button, void (Form1::*function)()) {
        connect(&window().control<Forms::CommandButton>(button), &Forms::CommandButton::clicked,
                this, handler(function));
    };
    onClick(u"Command1"_s, &Form1::Command1_Click);
    onClick(u"Command2"_s, &Form1::Command2_Click);
    onClick(u"Command3"_s, &Form1::Command3_Click);
    onClick(u"Command5"_s, &Form1::Command5_Click);
    connect(&window().control<Forms::ImageArea>(u"Image1"_s), &Forms::ImageArea::MouseMove, this,
            handler(&Form1::Image1_MouseMove));
    m_MMControl1->onPositionTick(handler(&Form1::MMControl1_PositionTick));
}

void Form1::Load()
{
    Components::Skin(window().control<Forms::Dispatch>(u"Skin1"_s)).AttachSkin(handle());
}

void Form1::Command1_Click()
{
    QString path = runtime().programFolder();
    if (!path.endsWith(u'\\'))
        path += u'\\';
    path += NarrationFileName;

    // The control needs its type and file before it can open, and must be open before it can play.
    m_MMControl1->setDeviceType(u"waveaudio"_s);
    m_MMControl1->setFileName(path);
    m_MMControl1->setCommand(u"open"_s);
    m_MMControl1->setCommand(u"play"_s);
}

void Form1::Command2_Click()
{
    runtime().showMessageBox({
        .prompt = u"نتمنى ان تكونوا قد استفدتم من البرنامج"_s,
        .style = Forms::OkOnlyStyle,
        .title = u"مكتبة الكزموني للمعلومات الدينية"_s,
    });
    runtime().end();
}

void Form1::Command3_Click()
{
    m_MMControl1->setCommand(u"Pause"_s);
}

void Form1::Command5_Click()
{
    m_Form2.get().show();
}

void Form1::Image1_MouseMove(qint16 button, qint16, float x, float y)
{
    if (button == Forms::NoButton) {
        m_DragAnchorY = y;
        m_DragAnchorX = x;
    } else if (button == Forms::LeftButton) {
        // The anchor stays fixed during a drag. With the anchor at 300 and the pointer at 450,
        // Left grows by 150; the image moves along, which brings the pointer back to about 300.
        setLeft(Left() - (m_DragAnchorX - x));
        setTop(Top() - (m_DragAnchorY - y));
    }
}

void Form1::MMControl1_PositionTick()
{
    // Every cue reads the position for itself and every match writes, so the label ends on the
    // highest threshold passed. The control and the label are built to make that cheap.
    for (const CaptionCue& cue : CaptionTimeline) {
        // fromRawData wraps the literal without copying it, which is allowed because a literal is
        // never freed.
        if (cue.matches(m_MMControl1->PlaybackPosition()))
            m_SkinLabel2->setText(QString::fromRawData(cue.Line.data(), cue.Line.size()));
    }
}

} // namespace Lesson
