#include "gallery_mentions.h"

#include "gallery_sheet.h"

#include "constants/emoji_data_provider.h"
#include "data/data/session_context.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "logic/cubit/emojis/emojis_cubit.h"
#include "ui/pages/chat/send_bar/emoji/emoji_panel.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list.h"
#include "ui/pages/chat/send_bar/sticker/sticker_item.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_switcher.h"
#include "ui/pages/chat/send_bar/sticker/stickers_panel.h"
#include "ui/widgets/user/user_source.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

using namespace zeph;

namespace gallery {

namespace {

class SheetUsers final : public UserSource {
public:
    SheetUsers()
    {
        const char *const names[] = {"测试用户", "好友甲", "路人乙", "Aaron", "Abby", "Abel", "Adam", "Alice"};
        int i = 0;
        for (const char *name : names) {
            auto user = std::make_shared<User>();
            user->name = QString::fromUtf8(name);
            user->role = i == 1 ? UserRoles::vip : UserRoles::normal;
            users.insert(QString::number(10001 + i), user);
            ++i;
        }
    }
    QHash<QString, UserPtr> users;
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

QWidget *framed(QWidget *content)
{
    auto *frame = new QWidget;
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    frame->setPalette(palette);
    content->setParent(frame);
    content->move(0, 0);
    frame->setFixedSize(content->size());
    return frame;
}

QList<MentionMember> members(int from, int count)
{
    QList<MentionMember> list;
    for (int i = 0; i < count; ++i) {
        list.append(MentionMember{QString::number(from + i)});
    }
    return list;
}

QString stickerPicture(int seed)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("wendro-gallery-stickers"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("s%1.png").arg(seed));
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((seed * 47) % 360, 160, 240));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(8, 8, 104, 104));
    painter.setBrush(QColor(40, 30, 20));
    painter.drawEllipse(QPointF(42, 50), 8, 8);
    painter.drawEllipse(QPointF(78, 50), 8, 8);
    painter.setPen(QPen(QColor(40, 30, 20), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(36, 50, 48, 36), 200 * 16, 140 * 16);
    painter.end();
    image.save(path);
    return path;
}

} // namespace

bool mentionListSheet(const QString &out)
{
    SheetUsers users;
    auto *sheet = new GallerySheet(QStringLiteral("Mention list"), {QStringLiteral("list")});
    auto *everyone = new SendMentionList({.members = members(10001, 8), .width = 360, .canMentionAll = true,
                                          .keyWords = QStringLiteral("@"), .users = &users});
    sheet->addRow(QStringLiteral("\"@\": everyone row, members"), {{framed(everyone), Drive::none}});
    auto *narrowed = new SendMentionList({.members = members(10005, 2), .width = 360, .canMentionAll = true,
                                          .keyWords = QStringLiteral("@ab"), .users = &users});
    narrowed->selectNextItem();
    sheet->addRow(QStringLiteral("\"@ab\": second row selected"), {{framed(narrowed), Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("mention_list"));
    delete sheet;
    return ok;
}

bool emojiPanelSheet(const QString &out)
{
    EmojiDataProvider &table = SessionContext::application().emojis();
    table.getEmojis();
    auto *sheet = new GallerySheet(QStringLiteral("Emoji panel"), {QStringLiteral("panel")});
    auto *plain = new SendBarPanel({{}, {}, {PanelType::emoji, PanelType::sticker}, nullptr, &table});
    plain->setFixedSize(EmojiPickerPresenter::pickerSize({PanelType::emoji, PanelType::sticker}));
    sheet->addRow(QStringLiteral("no recent emojis, both tabs"), {{plain, Drive::none}});

    auto *emojis = new EmojisCubit(table, sheet);
    const QList<Emoji> &all = table.emojis();
    for (int i : {12, 3, 40, 7, 25}) {
        if (i < all.size()) {
            emojis->use(all[i]);
        }
    }
    auto *recent = new SendBarPanel({{}, {}, {PanelType::emoji}, emojis, &table});
    recent->setFixedSize(EmojiPickerPresenter::pickerSize({PanelType::emoji}));
    sheet->addRow(QStringLiteral("recent emojis, reaction picker (no tab row)"), {{recent, Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("emoji_panel"));
    delete sheet;
    return ok;
}

bool stickerTabSheet(const QString &out)
{
    auto *sheet = new GallerySheet(QStringLiteral("Sticker tab"), {QStringLiteral("tab")});
    auto *empty = new SendBarPanel({{}, {}, {PanelType::sticker, PanelType::emoji}, nullptr, &SessionContext::application().emojis(),
                                    StickerPanelSwitcher::tab({})});
    empty->setFixedSize(276, 278);
    sheet->addRow(QStringLiteral("empty"), {{empty, Drive::none}});

    auto *stickers = new StickersBloc(SessionContext::application(), sheet);
    QList<Sticker> list;
    for (int i = 0; i < 7; ++i) {
        list.append(Sticker{QString::number(i), {}, stickerPicture(i), false});
    }
    list.append(Sticker{QStringLiteral("broken"), {}, QStringLiteral("/nonexistent/picture.png"), false});
    list.append(Sticker{QStringLiteral("pending"), {}, {}, false});
    stickers->seedForPreview(list);
    auto *filled = new StickersPanel(stickers, {});
    filled->setFixedSize(276, 240);
    sheet->addRow(QStringLiteral("filled (one unreadable, one still downloading)"), {{framed(filled), Drive::none}});
    auto *removing = new StickersPanel(stickers, {});
    removing->setRemoving(true);
    removing->setFixedSize(276, 240);
    sheet->addRow(QStringLiteral("remove mode"), {{framed(removing), Drive::none}});
    // The pictures are read off the UI thread: shown once every item has its file read.
    QElapsedTimer reading;
    reading.start();
    auto stillReading = [&] {
        for (auto *panel : {filled, removing}) {
            for (const StickerItem *item : panel->items()) {
                if (item->loading()) {
                    return true;
                }
            }
        }
        return false;
    };
    while (stillReading() && reading.elapsed() < 10'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const bool ok = sheet->save(out, QStringLiteral("sticker_tab"));
    delete sheet;
    return ok;
}

} // namespace gallery
