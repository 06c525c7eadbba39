#pragma once

#include "ui/pages/chat/messages/message_decoration/message_actions.h"

#include <QStringList>

namespace zeph {

/// Records the calls as "copyFile <id>", "saveAs <id>", "openFolder <id>", "addSticker <id>".
class RecordingFileMessageActions final : public FileMessageActionHandler {
public:
    void copyFile(const Message &message) override { calls.append(QStringLiteral("copyFile ") + message.id()); }
    void saveAs(const Message &message) override { calls.append(QStringLiteral("saveAs ") + message.id()); }
    void openFolder(const Message &message) override { calls.append(QStringLiteral("openFolder ") + message.id()); }
    void addSticker(const Message &message) override { calls.append(QStringLiteral("addSticker ") + message.id()); }
    QStringList calls;
};

} // namespace zeph
