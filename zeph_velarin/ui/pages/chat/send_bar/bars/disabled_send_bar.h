#pragma once

#include <QString>
#include <QWidget>

namespace zeph {

/// The one-line notice shown instead of the send bar where the user may not write: the text
/// (16 px, half-transparent white, cut with an ellipsis) on a 36-px line above the bar's bottom
/// rule, with an optional control at the right end.
class DisabledSendBar : public QWidget {
    Q_OBJECT
public:
    /// `trailing` (may be null) is taken over by the bar.
    explicit DisabledSendBar(QString text, QWidget *trailing = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QWidget *trailing() const { return m_trailing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRect textArea() const;

    QString m_text;
    QWidget *m_trailing = nullptr;
};

/// The notice of a member whose role may not write in the channel.
class ChannelBlockedSendBar final : public DisabledSendBar {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("你的身份组无法在该频道发言");
    explicit ChannelBlockedSendBar(QWidget *parent = nullptr)
        : DisabledSendBar(kText, nullptr, parent)
    {
    }
};

} // namespace zeph
