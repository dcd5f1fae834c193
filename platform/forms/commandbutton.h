#pragma once

#include <QPushButton>

namespace Forms {

// A push button whose caption carries no access key.
class CommandButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QString caption, QWidget* parent = nullptr);
};

} // namespace Forms
