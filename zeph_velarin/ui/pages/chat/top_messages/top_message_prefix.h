#pragma once

#include <QWidget>

namespace zeph {

/// "【置顶" + position (from 1) + "/" + count + "】".
[[nodiscard]] QString topMessagePrefixText(int barMessageIndex, int count);

/// The pin mark and the position text, tinted, one line.
class TopMessagePrefix final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessagePrefix(QString text, QWidget *parent = nullptr);
    void setText(const QString &text);
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace zeph
