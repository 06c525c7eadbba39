#pragma once

#include "ui/pages/area/page/area_chat_driver.h"

#include <QStringList>

namespace zeph {

/// The column's driver for tests: records every call as a line ("create c1 20001",
/// "sender c1 0 [draft] 20001", "cache [draft]"…) and passes it on to the holders it is given.
class RecordingAreaChatDriver final : public HolderAreaChatDriver {
    Q_OBJECT
public:
    using HolderAreaChatDriver::HolderAreaChatDriver;
    void createTimeline(const QString &channelId, const QString &areaId) override;
    void senderSessionChanged(const QString &channelId, int textGapSeconds, const QString &editorText,
                              const QString &areaId) override;
    void mentionAreaInfo(const QString &areaId, const QString &channelId) override;
    void pinnedSessionChanged(const QString &channelId, const QString &areaId) override;
    void cacheEditing(const QString &text) override;
    void setTextGap(int seconds) override;

    QStringList calls;
};

} // namespace zeph
