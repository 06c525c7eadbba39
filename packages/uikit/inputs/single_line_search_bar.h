#pragma once

#include "uikit/inputs/input_formatter.h"
#include "uikit/inputs/text_input_frame.h"
#include "app_theme/app_colors.h"

#include <functional>

namespace ui {

class BoxedIcon;

struct SingleLineSearchBarProps {
    QString placeholder;
    QString initialText;
    bool autofocus = false;
    std::function<void(const QString &)> onChanged;
    std::function<void()> onClear;
    std::function<void(const QString &)> onSubmit;
    std::function<void(bool)> onFocus;
    QList<InputFormatter> inputFormatters;
    std::optional<int> maxLength;
    bool showClear = true;
    QColor lineColor = QColor::fromRgba(app_theme::AppColors::searchLine);
    bool light = false;
};

/// The underlined search line above lists: a search icon, and a clear icon while focused and
/// not empty. Every change is reported at once.
class SingleLineSearchBar : public TextInputFrame {
    Q_OBJECT
public:
    explicit SingleLineSearchBar(SingleLineSearchBarProps props, QWidget *parent = nullptr);
    /// The digits-only form (dark, clear on, line `searchLine`, no autofocus).
    [[nodiscard]] static SingleLineSearchBar *number(QString placeholder, std::function<void(const QString &)> onChanged,
                                                     std::function<void()> onClear = {},
                                                     std::function<void(const QString &)> onSubmit = {},
                                                     QString initialText = {}, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
    [[nodiscard]] bool isEmpty() const { return m_empty; }
    [[nodiscard]] bool isClearShown() const;
    [[nodiscard]] BoxedIcon *clearIcon() const { return m_clear; }
    [[nodiscard]] BoxedIcon *searchIcon() const { return m_search; }

protected:
    void onFocusChange(bool focused) override;
    void showEvent(QShowEvent *event) override;

private:
    void submit();
    void clear();
    void setEmpty(bool empty);
    void updateIcons();
    SingleLineSearchBarProps m_props;
    BoxedIcon *m_clear = nullptr;
    QWidget *m_clearSpace = nullptr;
    BoxedIcon *m_search = nullptr;
    bool m_empty = true;
    bool m_autofocusDone = false;
};

} // namespace ui
