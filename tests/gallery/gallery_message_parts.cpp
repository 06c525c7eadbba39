#include "gallery_message_parts.h"

#include "gallery_sheet.h"

#include "app_theme/message_theme.h"
#include "data/data/user_data_provider.h"
#include "ui/pages/chat/messages/message_decoration/date_line.h"
#include "ui/pages/chat/messages/message_decoration/intrinsic_width_toggle.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_time.h"
#include "ui/pages/chat/messages/message_decoration/message_user_badge.h"
#include "ui/pages/chat/messages/small_views/emoji_panel_title.h"
#include "ui/pages/chat/messages/small_views/video_player_title_pill.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QThread>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

// A plain box standing for a part of the right column, labelled with what it is.
class Block final : public QWidget {
public:
    Block(QString label, QSize natural, QRgb fill)
        : m_label(std::move(label))
        , m_natural(natural)
        , m_fill(fill)
    {
    }
    QSize sizeHint() const override { return m_natural; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(m_fill));
        p.setPen(QColor(0xDC, 0xDC, 0xDC));
        p.drawText(rect(), Qt::AlignCenter, m_label);
    }

private:
    QString m_label;
    QSize m_natural;
    QRgb m_fill;
};

Message textAt(const QString &id, const QString &sender, const QDateTime &at)
{
    TextMessage m;
    m.id = id;
    m.senderUid = sender;
    m.content = QStringLiteral("带徽章的发送者");
    m.state = MessageStatus::success;
    m.timestamp = at.toMSecsSinceEpoch() * 1000;
    return Message(m);
}

QWidget *dark(QWidget *content, QSize size)
{
    auto *box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(0x14, 0x14, 0x14));
    box->setPalette(palette);
    content->setParent(box);
    content->setGeometry(QRect(QPoint(0, 0), size));
    box->setFixedSize(size);
    return box;
}

} // namespace

namespace gallery {

bool messagePartsSheet(const QString &out)
{
    const QString picture = ui::AssetPaths::resolve(QStringLiteral("assets/rasters/bot.png"));
    auto &users = UserDataProvider::instance();
    auto badged = std::make_shared<User>();
    badged->uid = QStringLiteral("p1");
    badged->name = QStringLiteral("一位名字相当长、带着三枚徽章和一枚未知徽章的玩家");
    badged->role = UserRoles::vip;
    UserBadge staff;
    staff.type = UserBadgeType::staff;
    staff.name = QStringLiteral("官方人员");
    staff.imageUrl = picture;
    UserBadge unknown;
    unknown.name = QStringLiteral("未知");
    badged->badges = {staff, unknown, staff, staff};
    users.putUser(badged);
    auto plain = std::make_shared<User>();
    plain->uid = QStringLiteral("p2");
    plain->name = QStringLiteral("小林");
    plain->badges = {staff};
    users.putUser(plain);

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime lastYear(QDate(now.date().year() - 1, 12, 31), QTime(23, 59, 58));

    GallerySheet sheet("Message row parts 消息行部件", {"a", "b", "c"});
    sheet.addRow("DateLine / MessageTime (this year, last year)",
                 {{dark(new DateLine(QStringLiteral("2024年05月01日")), {260, 20}), Drive::none},
                  {dark(new MessageTime(textAt("t1", "p2", now)), {160, 18}), Drive::none},
                  {dark(new MessageTime(textAt("t2", "p2", lastYear)), {200, 18}), Drive::none}});

    auto headerRow = [](const Message &m, int width) {
        auto *row = new MessageRow;
        row->bind(m, MessageRowContext{true, false, false});
        row->resize(width, row->heightAt(width));
        return dark(row, row->size());
    };
    MessageUserBadge tipped(staff, nullptr, appViews().images);
    ui::TooltipWrapperProps tip = tipped.tooltip()->props();
    sheet.addRow("header: long name + badges (one unknown), short name, the badge tip",
                 {{headerRow(textAt("h1", "p1", now), 560), Drive::none},
                  {headerRow(textAt("h2", "p2", lastYear), 420), Drive::none},
                  {ui::TooltipWrapper::buildBubble(tip), Drive::none}});

    auto column = [](bool notText, bool footer, QSize content, int width) {
        auto *toggle = new IntrinsicWidthToggle(
            notText, new Block(QStringLiteral("header"), {width, notText ? 20 : 18}, 0xFF2A2A2A),
            new Block(notText ? QStringLiteral("card") : QStringLiteral("text"), content, 0xFF31454F),
            footer ? new Block(QStringLiteral("footer"), {150, 20}, 0xFF4F3131) : nullptr,
            new Block(QStringLiteral("reactions"), {120, 26}, 0xFF2F3A39));
        const QSize size(width, toggle->heightForWidth(width));
        return dark(toggle, size);
    };
    sheet.addRow("IntrinsicWidthToggle: card + wider footer, wide card + footer, text + footer",
                 {{column(true, true, {110, 60}, 300), Drive::none},
                  {column(true, true, {240, 60}, 300), Drive::none},
                  {column(false, true, {90, 20}, 300), Drive::none}});

    auto sharer = std::make_shared<User>();
    sharer->uid = QStringLiteral("s1");
    sharer->name = QStringLiteral("正在分享的阿明");
    sharer->role = UserRoles::vip;
    sharer->avatar = picture;
    auto longSharer = std::make_shared<User>(*sharer);
    longSharer->name = QStringLiteral("名字特别特别特别特别特别长的分享者");
    auto title = [](UserPtr user, int width) {
        auto *strip = new VideoPlayerTitlePill(std::move(user), [] {}, nullptr, appViews().users, appViews().images);
        strip->setFixedSize(width > 0 ? width : strip->sizeHint().width(), VideoPlayerTitlePill::kHeight);
        return strip;
    };
    sheet.addRow("VideoPlayerTitlePill: no user yet, hovered, long name cut",
                 {{title(nullptr, 0), Drive::none}, {title(sharer, 0), Drive::hover}, {title(longSharer, 160), Drive::none}});

    auto heading = [](const QString &text, int width) {
        auto *h = new EmojiPanelTitle(text);
        h->setFixedWidth(width);
        return h;
    };
    sheet.addRow("EmojiPanelTitle: recent, all, cut",
                 {{heading(QStringLiteral("最近使用"), 200), Drive::none},
                  {heading(QStringLiteral("全部表情"), 200), Drive::none},
                  {heading(QStringLiteral("一个非常非常非常长的分组标题文字"), 60), Drive::none}});

    // Let badge and avatar pictures load.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return sheet.save(out, "message_row_parts");
}

} // namespace gallery
