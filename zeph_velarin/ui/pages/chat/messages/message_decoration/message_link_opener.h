#pragma once

#include <QList>
#include <functional>
#include <QString>
#include <QUrl>

namespace zeph {

/// What a tap on a link of a message does.
struct MessageLinkAction {
    enum class Kind { none, open, invitation };
    Kind kind = Kind::none;
    QUrl url;     ///< open: the address handed to the browser or mail program
    QString code; ///< invitation: the channel invitation code
    friend bool operator==(const MessageLinkAction &, const MessageLinkAction &) = default;
};

/// The action for a link's text: nothing for a failed message; an invitation link of the
/// service enters its channel; "http(s)://" and "ftp://" links open unchanged, e-mail addresses
/// as "mailto:", other links ("www.", bare domains) with "http://" in front. Only http, https,
/// ftp and mailto addresses that parse strictly are ever opened.
[[nodiscard]] MessageLinkAction messageLinkAction(const QString &link, bool failed);

/// Where link actions go: the browser and the channel invitation holder.
class MessageLinkOpener {
public:
    virtual ~MessageLinkOpener() = default;
    virtual void openUrl(const QUrl &url) = 0;
    virtual void enterInvitation(const QString &code) = 0;
    /// Runs an action.
    void run(const MessageLinkAction &action);
};

/// Opens addresses with the desktop's default program (never through a shell); invitation
/// codes go to the given function (nothing without one).
class DesktopLinkOpener final : public MessageLinkOpener {
public:
    explicit DesktopLinkOpener(std::function<void(const QString &code)> enterInvitation = {})
        : m_enter(std::move(enterInvitation))
    {
    }
    void openUrl(const QUrl &url) override;
    void enterInvitation(const QString &code) override;

private:
    std::function<void(const QString &code)> m_enter;
};

} // namespace zeph
