#pragma once

#include "uikit/boxed_rows/boxed_icon.h"

namespace ui {

/// Sizes of `RadioIcon`: `mini` draws at 16 px, any later size at 20 px.
enum class RadioIconSize { mini, normal };

/// A radio check: the checked or unchecked picture; a click reports the opposite of `checked`.
class RadioIcon : public BoxedIcon {
    Q_OBJECT
public:
    RadioIcon(bool checked, std::function<void(bool)> onChange, RadioIconSize size = RadioIconSize::mini,
              QWidget *parent = nullptr);

    void setChecked(bool checked);
    [[nodiscard]] bool isChecked() const { return m_checked; }

private:
    [[nodiscard]] BoxedIconProps makeProps() const;
    bool m_checked;
    std::function<void(bool)> m_onChange;
    RadioIconSize m_size;
};

} // namespace ui
