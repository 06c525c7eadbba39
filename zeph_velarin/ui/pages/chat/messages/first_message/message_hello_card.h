#pragma once

#include "data/models/message.h"
#include "uikit/boxed_rows/boxed_text.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// One card: icon, title, subtitle and a button running its action (none: the button does
/// nothing). Lit while the pointer is over it.
class MessageHelloCard final : public QWidget {
    Q_OBJECT
public:
    MessageHelloCard(MessageHelloCardType type, QString title, QString subtitle, QString buttonText,
                     std::function<void()> action, QWidget *parent = nullptr);
    void setAction(std::function<void()> action);
    [[nodiscard]] ui::BoxedText *button() const { return m_button; }
    [[nodiscard]] bool hovering() const { return m_hovering; }
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] static QString iconOf(MessageHelloCardType type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_title;
    QString m_buttonText;
    ui::BoxedTextProps m_buttonProps;
    ui::BoxedText *m_button;
    bool m_hovering = false;
};

} // namespace zeph
