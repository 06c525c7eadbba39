#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
class RadioIcon;
} // namespace ui

namespace zeph {

/// The radio mark and "自动登录"; a tap on either reports the opposite value.
class AutoLoginToggle final : public QWidget {
    Q_OBJECT
public:
    AutoLoginToggle(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);
    void setValue(bool value);
    [[nodiscard]] bool value() const { return m_value; }
    [[nodiscard]] ui::BoxedText *label() const { return m_label; }

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
    ui::RadioIcon *m_mark = nullptr;
    ui::BoxedText *m_label = nullptr;
};

} // namespace zeph
