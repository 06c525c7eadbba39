#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_row_inputs.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {
class FixedText;
class SessionBadge;
} // namespace ui

namespace ui_user {
class AnimatedBackground;
} // namespace ui_user

namespace zeph {

class ChannelIcon;
class ChannelListContext;
class VoiceChannelBadge;

/// The interactive channel row, 38 px high: kind icon, name, trailing badge or invitation control,
/// hover and press background (text kinds also when selected). Reports taps, double taps (voice
/// and unknown rows) and menu requests to the list's context.
class ChannelItemWrapper final : public ui::InteractiveView {
    Q_OBJECT
public:
    ChannelItemWrapper(ChannelListContext *context, const ChannelRowInputs &inputs, bool outline = false,
                       QWidget *parent = nullptr);
    void setInputs(const ChannelRowInputs &inputs);
    void setMemberCount(int members);
    /// The row's invitation control, shown instead of the badge while hovering; null removes it.
    void setInvitationControl(QWidget *control);
    [[nodiscard]] ChannelIcon *icon() const { return m_icon; }
    [[nodiscard]] VoiceChannelBadge *voiceBadge() const { return m_voiceBadge; }
    [[nodiscard]] ui::SessionBadge *mentionBadge() const { return m_mentionBadge; }
    [[nodiscard]] bool showsBackground() const;
    [[nodiscard]] QRgb nameColor() const;
    [[nodiscard]] int nameWeight() const;
    [[nodiscard]] QSize sizeHint() const override { return {270, 38}; }

protected:
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return !m_outline; }
    void secondaryTapped(const QPoint &position) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLooks();
    void refreshBadge();
    [[nodiscard]] bool isDisturb() const;
    ChannelListContext *m_context;
    ChannelRowInputs m_inputs;
    bool m_outline;
    int m_members = 0;
    ui_user::AnimatedBackground *m_background = nullptr;
    ChannelIcon *m_icon = nullptr;
    ui::FixedText *m_name = nullptr;
    VoiceChannelBadge *m_voiceBadge = nullptr;
    ui::SessionBadge *m_mentionBadge = nullptr;
    QPointer<QWidget> m_invitation;
    QTimer *m_pendingTap = nullptr; ///< a voice row's single click, until it is not a double click
    bool m_afterDoubleClick = false;
    /// The notification choice the row shows now.
    bool m_shownDisturb = true;
};

} // namespace zeph
