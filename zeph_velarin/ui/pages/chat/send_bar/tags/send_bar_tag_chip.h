#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// The chip every composer tag is drawn as: its content and a small dismiss icon that runs the
/// close action, on a dark grey background, as narrow as its content.
class SendBarTagChip : public QWidget {
    Q_OBJECT
public:
    static inline const QString kDismissIcon = QStringLiteral("assets/vectors/chat/dismiss.svg");

    SendBarTagChip(QList<QWidget *> content, std::function<void()> onDismiss, QWidget *parent = nullptr);
    /// The close icon (a click on it runs the close action).
    [[nodiscard]] QWidget *dismissButton() const { return m_dismiss; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_dismiss = nullptr;
};

} // namespace zeph
