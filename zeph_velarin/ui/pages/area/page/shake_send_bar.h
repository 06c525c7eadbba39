#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

class AreaChatDriver;

/// Shakes the send bar (200 ms, amplitude 0.2) once per new non-zero shake stamp.
class ShakeSendBar final : public QWidget {
    Q_OBJECT
public:
    ShakeSendBar(QWidget *sendBar, AreaChatDriver &driver, QWidget *parent = nullptr);
    [[nodiscard]] int shakes() const { return m_shakes; }

private:
    QVariantAnimation m_animation;
    int m_shakes = 0;
};

} // namespace zeph
