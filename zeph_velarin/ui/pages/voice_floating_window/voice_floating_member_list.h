#pragma once

#include "data/models/voice_channel_member.h"
#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QScrollArea;

namespace dyn_mouse_scroll {
class DynMouseScroll;
}

namespace ui {
class FixedText;
}

namespace zeph {

class VoiceFloatingMemberListCell;
class VoiceFloatingMemberStrip;
class VoiceMemberStreamBuilder;

/// The floating window's member strip: one dimmed line while the network is lost ("网络连接已中断")
/// or the user is in no voice channel ("请先进入语音频道"); otherwise the live members of the
/// channel in the detail's sort, 42 high, scrolled smoothly by the wheel and clamped at its ends.
/// Only the cells in view are built, so long lists cost what the window shows.
class VoiceFloatingMemberList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;
    static constexpr int kInset = 16;
    static constexpr int kHundred = 100;
    static inline const QString kNetworkLost = QStringLiteral("网络连接已中断");
    static inline const QString kNoVoice = QStringLiteral("请先进入语音频道");

    VoiceFloatingMemberList(VoiceFloatingContext context, FloatingWindowTooltipCubit *tooltip, QWidget *parent = nullptr);
    ~VoiceFloatingMemberList() override;

    /// The line shown instead of the cells, "" while the cells show.
    [[nodiscard]] QString notice() const;
    /// The members in strip order (after the test mode), one per cell.
    [[nodiscard]] const QList<VoiceChannelMember> &members() const { return m_members; }
    /// The cells built now, in strip order of their slots.
    [[nodiscard]] QList<VoiceFloatingMemberListCell *> builtCells() const;
    [[nodiscard]] QScrollArea *scrollArea() const { return m_area; }
    [[nodiscard]] dyn_mouse_scroll::DynMouseScroll *scroller() const { return m_scroll; }

    /// The strip order of a live list: the detail sort, members without a uid dropped.
    [[nodiscard]] static QList<VoiceChannelMember> stripOrder(const VoiceChannelMembers &members);

private:
    struct Followed {
        bool networkLost = false;
        bool hasMembers = false;
        QString channelId;
        QString areaId;
        QString cards; ///< only without the live lists
        friend bool operator==(const Followed &, const Followed &) = default;
    };
    [[nodiscard]] Followed followed() const;
    void follow();
    void showMembers(const std::optional<VoiceChannelMembers> &members);

    VoiceFloatingContext m_context;
    QPointer<FloatingWindowTooltipCubit> m_tooltip;
    std::optional<Followed> m_followed;
    QList<VoiceChannelMember> m_members;
    ui::FixedText *m_text = nullptr;
    dyn_mouse_scroll::DynMouseScroll *m_scroll = nullptr;
    QScrollArea *m_area = nullptr;
    VoiceFloatingMemberStrip *m_strip = nullptr;
    VoiceMemberStreamBuilder *m_live = nullptr;
};

} // namespace zeph
