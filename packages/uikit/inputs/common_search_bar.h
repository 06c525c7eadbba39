#pragma once

#include "uikit/inputs/text_input_frame.h"

#include <functional>

namespace ui {

class BoxedIcon;

/// The boxed field for typing an area's numeric ID ("请输入域ID", at most 9 digits).
class CommonSearchBar : public TextInputFrame {
    Q_OBJECT
public:
    [[nodiscard]] static CommonSearchBar *number(std::function<void(const QString &)> onChanged, int height = 32,
                                                 QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
    [[nodiscard]] bool isClearShown() const;
    [[nodiscard]] BoxedIcon *clearIcon() const { return m_clear; }

protected:
    void onFocusChange(bool focused) override;
    void showEvent(QShowEvent *event) override;

private:
    CommonSearchBar(std::function<void(const QString &)> onChanged, int height, QWidget *parent);
    void updateLookForTheme();
    std::function<void(const QString &)> m_onChanged;
    BoxedIcon *m_clear = nullptr;
    QWidget *m_clearSpace = nullptr;
    BoxedIcon *m_search = nullptr;
    bool m_empty = true;
};

} // namespace ui
