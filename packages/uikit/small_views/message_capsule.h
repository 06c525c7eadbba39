#pragma once

#include <QWidget>

#include <functional>

namespace ui {

class BoxedIcon;

/// The row of icon buttons floating over a sent message: reaction, reply (only with a reply
/// handler) and more. Handlers get the tap position in the button.
class MessageCapsule : public QWidget {
    Q_OBJECT
public:
    using Handler = std::function<void(QPoint)>;

    MessageCapsule(Handler onReaction, Handler onReply, Handler onMore, QWidget *parent = nullptr);

    [[nodiscard]] QList<BoxedIcon *> buttons() const { return m_buttons; }

private:
    QList<BoxedIcon *> m_buttons;
};

} // namespace ui
