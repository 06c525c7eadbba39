#pragma once

#include <QWidget>

namespace zeph {

/// The overflow count of the compact row: "+N" on a 20 × 20 round box.
class RowEnder final : public QWidget {
    Q_OBJECT
public:
    explicit RowEnder(QString text, QWidget *parent = nullptr);
    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace zeph
