#include "form2.h"

#include "form2layout.h"

#include "about_window/credits.h"
#include "components/skin.h"
#include "forms/picturebox.h"
#include "shell/shell.h"

using namespace Qt::StringLiterals;

namespace About {

Form2::Form2(Forms::Runtime& runtime, Desktop::Shell& shell)
    : Form(runtime, form2Layout())
    , m_shell(shell)
{
}

void Form2::bindEvents()
{
    connect(&window().control<Forms::PictureBox>(u"Pictuer1"_s), &Forms::PictureBox::Click, this,
            handler(&Form2::Pictuer1_Click));
}

void Form2::Load()
{
    Components::Skin(window().control<Forms::Dispatch>(u"Skin1"_s)).AttachSkin(handle());
}

void Form2::Pictuer1_Click()
{
    // A desktop without a browser is no failure of the program's, so the result is not read.
    m_shell.ShellExecuteA(handle(), "open", AuthorWebAddress.toLocal8Bit().constData(), nullptr,
                          nullptr, Desktop::ShowNormal);
}

} // namespace About
