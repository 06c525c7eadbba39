#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QColor>
#include <QString>

#include <functional>

namespace zeph {

struct MixerSettingItemProps {
    QString title;
    QString subtitle;
    QString icon;
    QColor color;
    std::function<void()> onTap;
    /// The icon in its own colours (with its pressed picture while pressed), else tinted.
    bool ownColours = false;
};

/// One row of the mixer setting panel: the title, the subtitle taking the remaining width, and
/// the icon at the end; highlighted while hovered, dimmed while pressed. The action runs when
/// the button is released over it.
class MixerSettingItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 36;

    explicit MixerSettingItem(MixerSettingItemProps props, QWidget *parent = nullptr);
    void setProps(MixerSettingItemProps props);
    [[nodiscard]] const MixerSettingItemProps &props() const { return m_props; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MixerSettingItemProps m_props;
};

} // namespace zeph
