#include "ui/pages/chat/messages/message_decoration/message_link_opener.h"

#include "data/data/area/invitation_channel_provider.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace zeph {
namespace {

bool startsWithScheme(const QString &link)
{
    return link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://"))
        || link.startsWith(QLatin1String("ftp://"));
}

bool isEmail(const QString &link)
{
    // The e-mail rule of the message parser, anchored.
    static const QRegularExpression email(QStringLiteral("^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9]+\\.com$"));
    return email.match(link).hasMatch();
}

MessageLinkAction open(const QUrl &url)
{
    static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                     QStringLiteral("mailto")};
    if (!url.isValid() || !allowed.contains(url.scheme()) || (url.scheme() != QLatin1String("mailto") && url.host().isEmpty())) {
        return {};
    }
    return {MessageLinkAction::Kind::open, url, {}};
}

} // namespace

MessageLinkAction messageLinkAction(const QString &link, bool failed)
{
    if (failed || link.isEmpty()) {
        return {};
    }
    if (startsWithScheme(link)) {
        if (const auto first = StringForChannelInvitation::extractFirstLink(link)) {
            if (const auto code = StringForChannelInvitation::inviteCode(*first); code && !code->isEmpty()) {
                return {MessageLinkAction::Kind::invitation, {}, *code};
            }
        }
        return open(QUrl(link, QUrl::StrictMode));
    }
    if (isEmail(link)) {
        return open(QUrl(QStringLiteral("mailto:") + link, QUrl::StrictMode));
    }
    return open(QUrl(QStringLiteral("http://") + link, QUrl::StrictMode));
}

void MessageLinkOpener::run(const MessageLinkAction &action)
{
    switch (action.kind) {
    case MessageLinkAction::Kind::open:
        openUrl(action.url);
        break;
    case MessageLinkAction::Kind::invitation:
        enterInvitation(action.code);
        break;
    case MessageLinkAction::Kind::none:
        break;
    }
}

void DesktopLinkOpener::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void DesktopLinkOpener::enterInvitation(const QString &code)
{
    if (m_enter) {
        m_enter(code);
    }
}

} // namespace zeph
