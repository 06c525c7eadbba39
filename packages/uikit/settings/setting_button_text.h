#pragma once

#include <QWidget>

#include <functional>

namespace ui {

class BoxedButtonTextWithIcon;

struct SettingButtonTextProps {
    QString text;
    QString icon;
    bool selected = false;
    std::function<void()> onTap;
    bool warning = false;
    bool keepIconColors = false;
};

/// An entry of a settings side bar: icon and label, with selected and warning looks.
class SettingButtonText : public QWidget {
    Q_OBJECT
public:
    explicit SettingButtonText(SettingButtonTextProps props, QWidget *parent = nullptr);
    [[nodiscard]] BoxedButtonTextWithIcon *button() const { return m_button; }

private:
    BoxedButtonTextWithIcon *m_button = nullptr;
};

} // namespace ui
