#pragma once

#include "data/models/channel.h"
#include "data/models/voice_channel_member.h"

#include <QWidget>

class QVBoxLayout;

namespace zeph {

class ChannelListContext;
class ChannelMemberList;
class ChannelMemberRow;
class VoiceMemberStreamBuilder;

/// The members under a voice channel row: nothing, the full list, or the compact row, with the
/// toggle "切换排列方式" over the top-right corner.
class ChannelMemberListView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactFrom = 11;
    enum class Form { none, full, compact };
    ChannelMemberListView(ChannelListContext *context, Channel channel, bool forcedExpanded,
                          QWidget *parent = nullptr);
    void setForcedExpanded(bool expanded);
    void setChannel(const Channel &channel);
    [[nodiscard]] Form form() const { return m_form; }
    [[nodiscard]] int memberCount() const;
    [[nodiscard]] ChannelMemberList *fullList() const { return m_full; }
    [[nodiscard]] ChannelMemberRow *compactRow() const { return m_compact; }
    /// The toggle, null when not shown.
    [[nodiscard]] QWidget *toggle() const;
    [[nodiscard]] VoiceMemberStreamBuilder *feed() const { return m_feed; }

Q_SIGNALS:
    /// The member count changed (the row's badge follows it).
    void membersChanged(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void placeToggle();
    ChannelListContext *m_context;
    Channel m_channel;
    bool m_forcedExpanded;
    Form m_form = Form::none;
    QList<VoiceChannelMember> m_ordered;
    VoiceMemberStreamBuilder *m_feed = nullptr;
    QVBoxLayout *m_layout = nullptr;
    ChannelMemberList *m_full = nullptr;
    ChannelMemberRow *m_compact = nullptr;
    QWidget *m_compactBox = nullptr;
    QWidget *m_toggle = nullptr;
};

} // namespace zeph
