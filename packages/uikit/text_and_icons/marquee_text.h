#pragma once

#include "app_theme/app_text_style.h"

#include <QWidget>

class QVariantAnimation;

namespace ui {

/// One line of text that stands still when it fits its box and otherwise scrolls from right to
/// left at 34.4 pixels of text width per second, endlessly, clipped to the box.
class MarqueeText : public QWidget {
    Q_OBJECT
public:
    MarqueeText(QString text, app_theme::AppTextStyle style, QWidget *parent = nullptr);
    void setText(const QString &text);
    [[nodiscard]] bool overflows() const { return m_overflow; }
    [[nodiscard]] qreal textWidth() const { return m_textWidth; }
    /// Milliseconds of one pass for a text `width` pixels wide.
    [[nodiscard]] static int passDurationMs(qreal width);
    /// The text's horizontal offset now.
    [[nodiscard]] qreal currentOffset() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    QString m_text;
    app_theme::AppTextStyle m_style;
    QVariantAnimation *m_animation = nullptr;
    qreal m_textWidth = 0;
    bool m_overflow = false;
};

} // namespace ui
