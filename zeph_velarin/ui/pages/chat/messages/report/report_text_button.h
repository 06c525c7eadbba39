#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

namespace zeph {

/// A plain text button of the report dialog ("取消", "举报", "确定").
class ReportTextButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    ReportTextButton(QString text, int size, QRgb color, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void tapped(const QPoint &) override { Q_EMIT clicked(); }

private:
    QString m_text;
    int m_size;
    QRgb m_color;
};

} // namespace zeph
