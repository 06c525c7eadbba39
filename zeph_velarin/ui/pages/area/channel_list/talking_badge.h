#pragma once

#include <QWidget>

namespace ui {
class FixedIcon;
} // namespace ui

namespace zeph {

class ChannelListContext;

/// The speaking mark of a member in one channel, followed by a 6 px gap; nothing otherwise.
class TalkingBadge final : public QWidget {
    Q_OBJECT
public:
    TalkingBadge(ChannelListContext *context, QString uid, QString channelId, QWidget *parent = nullptr);
    [[nodiscard]] bool isTalking() const { return m_talking; }

private:
    void refresh();
    ChannelListContext *m_context;
    QString m_uid;
    QString m_channelId;
    bool m_talking = false;
    ui::FixedIcon *m_icon = nullptr;
};

} // namespace zeph
