#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace Multimedia {

// The nine transport buttons, and beside them a notice when there is one. Each button's object
// name is the command word that it asks for.
class ButtonStrip final : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonStrip(QWidget* parent = nullptr);

    void setEnabledCommands(const QStringList& commands);
    // An empty `reason` removes the notice.
    void setNotice(const QString& reason, const QString& path);

signals:
    void commandRequested(const QString& command);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QList<QPushButton*> m_buttons;
    QLabel* m_notice = nullptr;
};

} // namespace Multimedia
