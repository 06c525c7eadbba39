#include "ui/pages/chat/messages/message_decoration/message_header_layout.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/pages/chat/messages/message_decoration/message_time.h"
#include "ui/pages/chat/messages/message_decoration/message_user_badge.h"

#include <QFontMetrics>
#include <QWidget>

namespace zeph {
namespace {

constexpr int kUnknownGap = 30;
constexpr int kBadgeGap = 4;
constexpr int kTimeGap = 6;

QFont nameFont()
{
    return app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary).font();
}

} // namespace

MessageHeaderLayout layoutMessageHeader(const QRect &header, const std::optional<QString> &name,
                                        const QList<UserBadge> &badges, const QString &time, int suffixWidth)
{
    MessageHeaderLayout out;
    const int limit = header.right() + 1 - std::max(0, suffixWidth);
    const int timeWidth = MessageTime::naturalWidth(time);
    int x = header.left();
    if (!name) {
        x += kUnknownGap;
    } else {
        out.known = true;
        int badgeWidth = 0;
        for (const auto &badge : badges) {
            badgeWidth += MessageUserBadge::takesSpace(badge) ? kHeaderBadgeSize : 0;
        }
        // The gap before the badges stands whenever the list is not empty, even if none shows.
        const int reserve = (badges.isEmpty() ? 0 : kBadgeGap + badgeWidth) + kTimeGap + timeWidth;
        const QFontMetrics metrics(nameFont());
        const int room = std::max(0, limit - x - reserve);
        out.shownName = metrics.elidedText(*name, Qt::ElideRight, room);
        const int nameWidth = std::min(room, metrics.horizontalAdvance(out.shownName));
        out.name = QRect(x, header.top(), nameWidth, header.height());
        x += nameWidth;
        if (!badges.isEmpty()) {
            x += kBadgeGap;
            const int top = header.top() + (header.height() - kHeaderBadgeSize) / 2;
            for (const auto &badge : badges) {
                if (!MessageUserBadge::takesSpace(badge)) {
                    out.badges.append(QRect());
                    continue;
                }
                out.badges.append(QRect(x, top, kHeaderBadgeSize, kHeaderBadgeSize));
                x += kHeaderBadgeSize;
            }
        }
        x += kTimeGap;
    }
    const int timeRoom = std::max(0, std::min(timeWidth, limit - x));
    out.time = QRect(x, header.top() + (header.height() - MessageTime::kHeight) / 2, timeRoom, MessageTime::kHeight);
    out.shownTime = QFontMetrics(MessageTime::font()).elidedText(time, Qt::ElideRight, timeRoom);
    return out;
}

MessageHeaderLayout layoutMessageHeaderFor(const Message &message, const QRect &header, int suffixWidth,
                                           const UserPtr &sender, QList<UserBadge> *badgesOut)
{
    std::optional<QString> name;
    QList<UserBadge> badges;
    if (sender) {
        name = sender->name;
        if (!message.common().isBot) {
            badges = sender->badges;
        }
    }
    if (badgesOut) {
        *badgesOut = badges;
    }
    return layoutMessageHeader(header, name, badges, ExtensionMessageTimestamp::time(message), suffixWidth);
}

void placeHeaderBadges(QWidget *row, const QList<UserBadge> &badges, const QList<QRect> &boxes, ImageSource &images)
{
    auto views = row->findChildren<MessageUserBadge *>(Qt::FindDirectChildrenOnly);
    int used = 0;
    for (int i = 0; i < badges.size() && i < boxes.size(); ++i) {
        if (boxes[i].isNull()) {
            continue;
        }
        MessageUserBadge *view = used < views.size() ? views[used] : new MessageUserBadge(badges[i], row, images);
        if (used < views.size()) {
            view->setBadge(badges[i]);
        }
        ++used;
        view->setGeometry(boxes[i]);
        view->show();
    }
    for (int i = used; i < views.size(); ++i) {
        views[i]->hide();
    }
}

} // namespace zeph
