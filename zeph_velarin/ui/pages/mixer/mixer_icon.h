#pragma once

#include "app_theme/app_colors.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class BoxedIcon;
class FixedIcon;
} // namespace ui

namespace zeph {

/// The pictures of the mixer's icons, by kind.
enum class MixerIconType { microphonePressedToSpeech, microphoneFreeSpeech, headphone, callExit, screenShare };

struct MixerIconProps {
    std::optional<QPointF> tooltipOffset;
    bool active = false;
    std::function<void()> onTap;
    std::function<void()> onSecondaryTap;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    QString tooltip;
    MixerIconType type = MixerIconType::microphoneFreeSpeech;
    bool on = true;
    /// Drawn in the disabled look, without hover, tooltip or clicks.
    bool greyed = false;
    qreal size = 20;
    QColor color = QColor::fromRgba(app_theme::AppColors::textSecondary);
};

/// One icon of the voice strip: a plain greyed picture, or an icon button that tints its
/// picture (by the microphone group while active) and draws the leave-call picture in its own
/// colours.
class MixerIcon final : public QWidget {
    Q_OBJECT
public:
    explicit MixerIcon(MixerIconProps props, QWidget *parent = nullptr);

    void setProps(MixerIconProps props);
    [[nodiscard]] const MixerIconProps &props() const { return m_props; }
    /// The picture shown now.
    [[nodiscard]] QString source() const { return sourceFor(m_props.type, m_props.on, m_props.active); }
    /// The button, null while greyed.
    [[nodiscard]] ui::BoxedIcon *button() const { return m_button; }

    /// The picture of a kind, on or off, active or not.
    [[nodiscard]] static QString sourceFor(MixerIconType type, bool on, bool active);

private:
    void rebuild();

    MixerIconProps m_props;
    ui::BoxedIcon *m_button = nullptr;
    ui::FixedIcon *m_plain = nullptr;
};

} // namespace zeph
