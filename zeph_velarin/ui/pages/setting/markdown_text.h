#pragma once

#include "app_theme/app_text_style.h"

#include <QTextDocument>
#include <QWidget>

namespace zeph {

/// Markdown drawn in one text style, as tall as its width needs, without scrolling: paragraphs
/// and bullets as body text; second-level headings larger.
class MarkdownText final : public QWidget {
    Q_OBJECT

public:
    explicit MarkdownText(const QString &markdown, app_theme::AppTextStyle style, QWidget *parent = nullptr);

    [[nodiscard]] QString plainText() const { return m_document.toPlainText(); }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    mutable QTextDocument m_document;
    app_theme::AppTextStyle m_style;
};

} // namespace zeph
