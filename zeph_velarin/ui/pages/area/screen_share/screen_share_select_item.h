#pragma once

#include "data/data/voice/screen_share_data_provider.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// One format option of the format picker: its name in upper case, blue when chosen, faded when
/// the plan does not permit it (a tap then does nothing), a red Pro corner when tagged.
class ScreenShareSelectItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    ScreenShareSelectItem(ScreenShareParam param, std::function<void(const ScreenShareParam &)> onChoose, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] const ScreenShareParam &param() const { return m_param; }
    [[nodiscard]] QString label() const { return m_param.paramName.toUpper(); }
    [[nodiscard]] QColor textColour() const;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenShareParam m_param;
    std::function<void(const ScreenShareParam &)> m_onChoose;
    bool m_selected = false;
};

} // namespace zeph
