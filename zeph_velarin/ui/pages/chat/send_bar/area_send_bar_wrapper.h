#pragma once

#include "logic/bloc/sender/sender_state.h"
#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"
#include "ui/pages/chat/send_bar/send_bar.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class AreaBloc;
struct AreaState;

/// Which bar an area's text channel shows.
enum class AreaSendBarBranch { none, channelBlocked, forbidden, normal };
[[nodiscard]] AreaSendBarBranch areaSendBarBranch(const AreaState &state);

/// The send bar of an area's text channel, chosen again on every area state: nothing without a
/// selected channel of the list, the channel-blocked bar for a member level the channel silences,
/// the text-ban bar, else the normal bar (in the shaking wrapper) with the mode's hint.
class AreaSendBarWrapper final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        AreaBloc *area = nullptr;       ///< required
        SendBar::Props bar;             ///< hint and flags are set here
        /// Wraps the normal bar (the shaking wrapper); the bar itself when not given.
        std::function<QWidget *(QWidget *sendBar)> wrapNormal;
        /// The channel-blocked and text-ban bars (empty ones: plain notices).
        RestrictedSendBarSlots restricted;
    };
    explicit AreaSendBarWrapper(Props props, QWidget *parent = nullptr);

    [[nodiscard]] AreaSendBarBranch branch() const { return m_branch; }
    /// The normal bar while shown.
    [[nodiscard]] SendBar *sendBar() const { return m_bar; }
    /// "请输入 歌名;;歌手", "请输入问题" or "发送至频道 " and the channel's name.
    [[nodiscard]] static QString hintFor(SenderMode mode, const QString &channelName);

private:
    void rebuild();
    void updateHint();
    Props m_props;
    QPointer<AreaBloc> m_area;
    AreaSendBarBranch m_branch = AreaSendBarBranch::none;
    bool m_built = false;
    QString m_channelName;
    QPointer<QWidget> m_content;
    QPointer<SendBar> m_bar;
};

} // namespace zeph
