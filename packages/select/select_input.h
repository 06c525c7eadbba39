#pragma once

#include "uikit/interaction/interactive_view.h"

#include <functional>
#include <optional>

namespace select_ui {

struct SelectInputProps {
    QString placeholder;
    bool underline = false;
    std::function<void()> onTap;
    std::optional<QString> valueText;
    bool enabled = true;
    bool light = false;
};

/// The look of every selector field: the chosen value (or a placeholder), a chevron while
/// usable and an optional 2-px underline. It holds no value; a click runs the tap action.
class SelectInput : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit SelectInput(SelectInputProps props = {}, QWidget *parent = nullptr);

    void setProps(SelectInputProps props);
    [[nodiscard]] const SelectInputProps &props() const { return m_props; }
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QColor underlineColor() const;
    [[nodiscard]] bool showsChevron() const { return m_props.enabled; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] bool handlesTaps() const override { return m_props.enabled; }
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SelectInputProps m_props;
};

} // namespace select_ui
