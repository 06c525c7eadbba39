#pragma once

#include <QString>
#include <QWidget>

namespace zeph {

/// A plain one-line notice in the place of the bar.
class SendBarNotice final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarNotice(const QString &text, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override { return {200, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace zeph
