#pragma once

#include <QWidget>

#include <optional>

namespace zeph {

class ChannelListContext;

/// The badge after a member: screen sharing, muted, or the speaking mark.
class MemberBadge final : public QWidget {
    Q_OBJECT
public:
    enum class Shows { sharing, muted, talking };
    MemberBadge(ChannelListContext *context, QString uid, QString channelId, bool sharing, QWidget *parent = nullptr);
    void setSharing(bool sharing);
    [[nodiscard]] Shows shows() const { return m_shows; }

private:
    void refresh();
    ChannelListContext *m_context;
    QString m_uid;
    QString m_channelId;
    bool m_sharing;
    std::optional<Shows> m_built;
    Shows m_shows = Shows::talking;
    QWidget *m_content = nullptr;
};

} // namespace zeph
