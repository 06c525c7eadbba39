#pragma once

#include "logic/provider/main_holder.h"

#include <QString>

namespace zeph {

class VoiceChannelDetailHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    virtual void switchChannelId(const QString &channelId, const QString &channelAreaId) = 0;
    virtual void closeOrOpenPrompt(bool open) = 0;
    virtual void switchToggle(bool show) = 0;
    /// The user asked not to be prompted about the hidden voice detail again.
    [[nodiscard]] virtual bool noMorePrompt() const = 0;
};

} // namespace zeph
