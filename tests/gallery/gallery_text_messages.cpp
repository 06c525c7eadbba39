#include "gallery_text_messages.h"
#include "gallery_sheet.h"

#include "app_theme/theme_data_helper.h"
#include "constants/emoji_data_provider.h"
#include "data/data/user_data_provider.h"
#include "logic/cubit/report/report_cubit.h"
#include "service/account/auth_data_provider.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/multi_line_input.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_text_block.h"
#include "ui/pages/chat/messages/report/report.h"
#include "ui/pages/chat/messages/report/report_succeed.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace zeph;

namespace {

void textMessagesSettle(int ms = 300)
{
    const auto until = QDeadlineTimer(ms);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

QPalette textMessagesDark()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x14, 0x14, 0x14));
    return palette;
}

TextMessage make(const QString &id, const QString &uid, const QString &content, MessageStatus state = MessageStatus::success)
{
    TextMessage m;
    m.id = id;
    m.senderUid = uid;
    m.content = content;
    m.state = state;
    m.areaId = QStringLiteral("20001");
    m.channelId = QStringLiteral("c1");
    m.timestamp = QDateTime(QDate(2024, 5, 1), QTime(9, 0)).toMSecsSinceEpoch() * 1000;
    return m;
}

void textMessagesPutUser(const QString &uid, const QString &name)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    user->type = UserTypes::person;
    UserDataProvider::instance().putUser(user);
}

QWidget *column(const QList<std::pair<Message, bool>> &rows, int width)
{
    auto *host = new QWidget;
    host->setAutoFillBackground(true);
    host->setPalette(textMessagesDark());
    int top = 0;
    for (const auto &[message, pressed] : rows) {
        auto *row = new MessageRow(host);
        row->bind(message, MessageRowContext{true, false, false});
        row->setGeometry(0, top, width, row->heightAt(width));
        if (pressed) {
            // Held down on the text's start: the row's links take their pressed look.
            const QPointF at = row->geometryNow().block.topLeft() + QPointF(2, 2);
            QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(row, &press);
        }
        top += row->height();
    }
    host->setFixedSize(width, top);
    return host;
}

} // namespace

namespace gallery {

bool textMessagesSheet(const QString &out)
{
    AuthDataProvider::instance().setup(QStringLiteral("u-self"), QStringLiteral("sig"));
    textMessagesPutUser(QStringLiteral("u-self"), QStringLiteral("我自己"));
    textMessagesPutUser(QStringLiteral("u-ming"), QStringLiteral("小明"));
    textMessagesPutUser(QStringLiteral("u-lin"), QStringLiteral("小林"));
    EmojiDataProvider::instance().getEmojis();
    MarkdownBodyWrapper::clearCache();

    const QString smile = QString::fromUcs4(U"\U0001F600");
    TextMessage bot = make("t5", "u-lin", "问问 (met)b-1(met) 机器人");
    bot.mentions = {Mention{QStringLiteral("b-1"), true}};
    TextMessage quoted = make("q", "u-ming", "被回复的那条消息");
    TextMessage reply = make("t8", "u-lin", "这是一条回复，引用在正文下方");
    reply.referencedId = QStringLiteral("q");
    reply.replyMessages = {Message(quoted)};
    TextMessage missing = make("t9", "u-lin", "引用的消息还没到：留出 24 px 空白");
    missing.referencedId = QStringLiteral("gone");

    auto *marks = column({{Message(make("t1", "u-ming", "**粗体** *斜体* ~~删除线~~ <u>下划线<u> **~~粗体删除~~** <u>~~下划删除~~<u>\n"
                                                         "_单下划线_ __双下划线__ ~单波浪~ ~~~三波浪~~~ 未闭合的 (met) 和孤立的 <u>")), false},
                          {Message(make("t2", "u-ming", "链接 https://example.com/docs 、www.example.org/a 、team@example.com "
                                                         "和 **加粗里的 https://bold.example.com/x**")), false},
                          {Message(make("t3", "u-ming", "按住时的链接 https://example.com/pressed")), true}},
                         640);
    auto *mentions = column({{Message(make("t4", "u-ming", "(met)All(met) 大家注意，(met)u-self(met) 和 (met)u-lin(met) 来一下，"
                                                           "还有 (met)u-unknown(met)")), false},
                             {Message(bot), false},
                             {Message(make("t6", "u-ming", smile)), false},
                             {Message(make("t6b", "u-ming", smile + smile + " 两个表情按文字显示")), false}},
                            640);
    auto *states = column({{Message(make("t7", "u-self", "发送失败 https://example.com/failed (met)u-ming(met)", MessageStatus::failed)), false},
                           {Message(reply), false},
                           {Message(missing), false}},
                          640);
    textMessagesSettle(100);
    GallerySheet sheet("Text messages 文字消息", {"rows"});
    sheet.addWide("marks (and what stays plain), links normal / inside bold / pressed", marks);
    sheet.addWide("mentions: everyone and self on pills, a person, unknown, a bot; one large emoji; two emojis as text", mentions);
    sheet.addWide("failed (disabled colour, footer), reply quote below the text, quote not loaded yet", states);
    const bool ok = sheet.save(out, "text_messages");
    AuthDataProvider::instance().clear();
    return ok;
}

bool messageMenusSheet(const QString &out)
{
    AuthDataProvider::instance().setup(QStringLiteral("u-self"), QStringLiteral("sig"));
    struct Case {
        QString label;
        TextMessage message;
        MessagePrivileges privileges;
        bool pinned = false;
    };
    TextMessage other = make("m1", "u-ming", "别人的消息");
    TextMessage own = make("m2", "u-self", "自己的消息");
    own.fromSelf = true;
    TextMessage failed = make("m3", "u-self", "失败", MessageStatus::failed);
    failed.fromSelf = true;
    TextMessage bot = make("m4", "b-1", "机器人");
    bot.isBot = true;
    TextMessage direct = make("m5", "u-ming", "私信");
    direct.areaId.clear();
    const QList<Case> cases{
        {"other, both privileges", other, {true, true}},
        {"other, pinned, no recall", other, {true, false}, true},
        {"other, no privileges", other, {}},
        {"own message", own, {}},
        {"failed", failed, {true, true}},
        {"bot", bot, {}},
        {"direct chat", direct, {true, true}},
    };
    GallerySheet sheet("Message menus 消息菜单", {"menu"});
    QList<QWidget *> boxes;
    for (const auto &c : cases) {
        auto *box = new QWidget;
        box->setFixedSize(220, 250);
        sheet.addRow(c.label, {{box, Drive::none}});
        boxes.append(box);
    }
    sheet.adjustSize();
    sheet.show();
    QApplication::processEvents();
    QList<MessageActions *> opened;
    for (int i = 0; i < cases.size(); ++i) {
        auto hooks = std::make_shared<MessageActionHooks>();
        hooks->privileges = [p = cases[i].privileges] { return p; };
        hooks->isPinned = [pinned = cases[i].pinned](const QString &) { return pinned; };
        hooks->selection = [] { return QString(); };
        auto *actions = new MessageActions(boxes[i], hooks);
        actions->showContextMenu(Message(cases[i].message), boxes[i]->mapToGlobal(QPoint(10, 10)));
        opened.append(actions);
        QApplication::processEvents();
    }
    textMessagesSettle();
    const bool ok = sheet.save(out, "message_menus");
    for (auto *actions : opened) {
        actions->dismissMenu();
    }
    AuthDataProvider::instance().clear();
    return ok;
}

bool reportDialogSheet(const QString &out)
{
    auto shot = [](const std::function<void(Report &)> &drive, bool thanks = false) {
        QWidget window;
        app_theme::ThemeDataHelper::installAppTheme(&window);
        window.resize(560, 420);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(0xFF2B2B2B));
        window.setPalette(palette);
        window.show();
        TextMessage m = make("r1", "u-ming", "举报我");
        m.remoteId = QStringLiteral("svc-r1");
        ui::BasicDialogOptions options;
        options.width = 350;
        ui::DialogRoute *route = thanks ? ui::openBasicDialog(
                                              &window, [](ui::DialogRoute &) -> QWidget * { return new ReportSucceed({}); }, options)
                                        : openReportDialog(&window, Message(m), AuthDataProvider::instance());
        QApplication::processEvents();
        for (auto *wrapper : window.findChildren<ui::DialogAnimationWrapper *>()) {
            wrapper->skipToEnd();
        }
        if (auto *report = window.findChild<Report *>()) {
            drive(*report);
        }
        textMessagesSettle(100);
        auto *label = new QLabel;
        label->setPixmap(window.grab());
        if (route) {
            route->pop();
        }
        return label;
    };
    auto *form = shot([](Report &) {});
    auto *other = shot([](Report &report) { report.cubit().reportChangeType(ReportState::kOtherType); });
    auto *filled = shot([](Report &report) {
        report.cubit().reportChangeType(ReportState::kOtherType);
        report.content()->description()->editor()->insertPlainText(QStringLiteral("一直发广告链接"));
    });
    auto *thanks = shot([](Report &) {}, true);
    GallerySheet sheet("Report 举报", {"form", "其他问题 (required, disabled)", "其他问题 filled", "thank-you"});
    sheet.addRow("dialog", {{form, Drive::none}, {other, Drive::none}, {filled, Drive::none}, {thanks, Drive::none}});
    return sheet.save(out, "report_dialog");
}

} // namespace gallery
