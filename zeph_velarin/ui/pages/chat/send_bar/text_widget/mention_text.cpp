#include "ui/pages/chat/send_bar/text_widget/mention_text.h"

#include "ui/widgets/user/user_source.h"

namespace zeph {

QString MentionText::label(const QString &uid, UserSource &users)
{
    if (uid == kAllId) {
        return QStringLiteral("@全体成员");
    }
    const UserId id{uid, false, RobotType::unknown};
    if (const UserPtr user = users.userSync(id); user && !user->name.isEmpty()) {
        return QLatin1Char('@') + user->name;
    }
    users.fetchUser(id);
    return QStringLiteral("@unknown");
}

QString MentionText::label(const QString &uid)
{
    return label(uid, UserSource::current());
}

} // namespace zeph
