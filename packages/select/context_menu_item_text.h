#pragma once

#include "app_theme/app_text_style.h"
#include "uikit/interaction/interactive_view.h"
#include "app_theme/app_colors.h"

#include <QWidget>

#include <functional>

namespace select_ui {

struct ContextMenuItemTextProps {
    QString text;
    /// Empty for none; shown only in the tooltip of the hint icon.
    QString hint;
    app_theme::AppTextStyle style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard);
    qreal maxTextWidth = 256;
};

/// A menu entry's text on one line, cut with an ellipsis, with an optional hint icon; the whole
/// is at most `maxTextWidth` − 24 wide and 38 high.
class ContextMenuItemText : public QWidget {
    Q_OBJECT
public:
    explicit ContextMenuItemText(ContextMenuItemTextProps props, QWidget *parent = nullptr);

    [[nodiscard]] const ContextMenuItemTextProps &props() const { return m_props; }
    /// The text as drawn (elided to the width budget).
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QWidget *hintIcon() const { return m_hint; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static qreal widthBudget(qreal maxTextWidth) { return maxTextWidth - 24; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] qreal textBudget() const;
    ContextMenuItemTextProps m_props;
    QWidget *m_hint = nullptr;
};

/// A text with its own icon from the menu icon table and its own hover and press state.
class ContextMenuItemTextWithIcon : public ui::InteractiveView {
    Q_OBJECT
public:
    ContextMenuItemTextWithIcon(const QString &text, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QColor currentColor() const;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::function<void()> m_onTap;
};

} // namespace select_ui
