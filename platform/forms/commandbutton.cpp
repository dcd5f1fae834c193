/*
 * Builds a push button that shows ampersands literally by doubling them, so "A&B" is stored as
 * "A&&B".
 */
#include "commandbutton.h"

using namespace Qt::StringLiterals;

namespace Forms {

CommandButton::CommandButton(QString caption, QWidget* parent)
    : QPushButton(caption.replace(u'&', u"&&"_s), parent)
{
}

} // namespace Forms
