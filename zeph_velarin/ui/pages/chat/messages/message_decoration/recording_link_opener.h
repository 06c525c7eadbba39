#pragma once

#include "ui/pages/chat/messages/message_decoration/message_link_opener.h"

#include <QList>
#include <QString>

namespace zeph {

/// Records "open <url>" and "invite <code>".
class RecordingLinkOpener final : public MessageLinkOpener {
public:
    void openUrl(const QUrl &url) override { calls.append(QStringLiteral("open ") + url.toString(QUrl::FullyEncoded)); }
    void enterInvitation(const QString &code) override { calls.append(QStringLiteral("invite ") + code); }
    QList<QString> calls;
};

} // namespace zeph
