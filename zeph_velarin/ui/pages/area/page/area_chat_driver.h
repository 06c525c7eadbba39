#pragma once

#include "logic/bloc/sender/sender_bloc.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace zeph {

class ChattingBloc;
class TopMessageBloc;

/// What the area chat column tells the chat's holders: the timeline, the send state, the
/// mention picker and the pinned bar. The send state's shake stamp comes back as a signal.
class AreaChatDriver : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Points the timeline at the channel (a fresh timeline, its session entered).
    virtual void createTimeline(const QString &channelId, const QString &areaId) = 0;
    /// Stores the previous channel's unsent text and restores the new one's.
    virtual void senderSessionChanged(const QString &channelId, int textGapSeconds, const QString &editorText,
                                      const QString &areaId) = 0;
    virtual void mentionAreaInfo(const QString &areaId, const QString &channelId) = 0;
    virtual void pinnedSessionChanged(const QString &channelId, const QString &areaId) = 0;
    /// Stores the unsent text of the current channel.
    virtual void cacheEditing(const QString &text) = 0;
    virtual void setTextGap(int seconds) = 0;
    /// The composer's holder, when the column has one (its send bar is shown then).
    [[nodiscard]] virtual SenderBloc *sender() const { return nullptr; }

Q_SIGNALS:
    /// The send state's last shake time changed (0 after a reset).
    void shakeStampChanged(qint64 stamp);
};

/// Passes the column's calls to the chat's holders: the timeline and the send state when given
/// (the send state's shake stamp comes back from it), the mention picker and the pinned bar once
/// they are set. Keeps nothing of what passes through: a page lives through any number of
/// channel switches and drafts.
class HolderAreaChatDriver : public AreaChatDriver {
    Q_OBJECT
public:
    explicit HolderAreaChatDriver(ChattingBloc *timeline = nullptr, QObject *parent = nullptr);
    void createTimeline(const QString &channelId, const QString &areaId) override;
    void senderSessionChanged(const QString &channelId, int textGapSeconds, const QString &editorText,
                              const QString &areaId) override;
    void mentionAreaInfo(const QString &areaId, const QString &channelId) override;
    void pinnedSessionChanged(const QString &channelId, const QString &areaId) override;
    void cacheEditing(const QString &text) override;
    void setTextGap(int seconds) override;
    /// Sets the shake stamp, as the send state would.
    void setShakeStamp(qint64 stamp);
    /// The pinned-message holder told of each channel shown; none by default.
    void setTopMessages(TopMessageBloc *bloc);
    /// The composer's holder the send-state calls go to from now on.
    void setSender(SenderBloc *sender);
    [[nodiscard]] SenderBloc *sender() const override { return m_sender; }

    /// Where the shown channel goes for the mention picker, when it exists.
    std::function<void(const QString &areaId, const QString &channelId)> mentionSink;

private:
    ChattingBloc *m_timeline;
    QPointer<TopMessageBloc> m_topMessages;
    QPointer<SenderBloc> m_sender;
    qint64 m_stamp = 0;
};

} // namespace zeph
