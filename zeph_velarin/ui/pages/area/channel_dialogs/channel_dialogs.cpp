#include "ui/pages/area/channel_dialogs/channel_dialogs.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/cubit/channel_copy/copy_channel_holder.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/dialog_presenters.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/inputs/under_line_input.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr QRgb kDimText = app_theme::AppColors::textSecondary;
constexpr QRgb kHighlight = app_theme::AppColors::textHighlight;
constexpr QRgb kDanger = app_theme::AppColors::error;

void popOf(QWidget *widget)
{
    if (auto *route = ui::DialogRoute::of(widget)) {
        route->pop();
    }
}

/// A paragraph with one highlighted run; outside text is escaped, so names show as typed.
QLabel *paragraph(const QString &before, const QString &highlighted, const QString &after, qreal lineHeight,
                  QWidget *parent)
{
    auto html = [](const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); };
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    auto css = [](QRgb color) {
        return app_theme::cssColour(color);
    };
    label->setText(QStringLiteral("<p style=\"line-height:%1%\"><span style=\"color:%2\">%3</span>"
                                  "<span style=\"color:%4;font-weight:500\">%5</span>"
                                  "<span style=\"color:%2\">%6</span></p>")
                       .arg(qRound(lineHeight * 100))
                       .arg(css(kDimText), html(before), css(kHighlight), html(highlighted), html(after)));
    // A fixed width gives the wrapped paragraph its true height inside the dialog's column.
    label->setFixedWidth(kChannelDialogWidth - 32);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:transparent"));
    return label;
}

ui::FixedText *title(const QString &text, QRgb color)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(18, 500, color), .height = 26, .maxLines = 1});
}

QVBoxLayout *column(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout *buttonRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    return row;
}

ui::BoxedText *makeCancel(QWidget *owner, std::optional<qreal> width, std::optional<qreal> height)
{
    return new ui::BoxedText({.text = QStringLiteral("取消"),
                              .style = AppTextStyle::of(16, 400, kDimText),
                              .width = width,
                              .height = height,
                              .action = [owner] { popOf(owner); }});
}

ui::DialogRoute *openChannelDialog(QWidget *context, const std::function<QWidget *()> &build)
{
    return ui::openBasicDialog(
        context, [build](ui::DialogRoute &) { return build(); }, ui::BasicDialogOptions{.width = kChannelDialogWidth});
}

} // namespace

CopyChannel::CopyChannel(CopyChannelHolder &holder, QWidget *parent)
    : QWidget(parent)
    , m_holder(&holder)
    , m_controller(new ui::TextEditingController(holder.view().name, this))
{
    setObjectName(QStringLiteral("copyChannel"));
    const CopyChannelView &view = holder.view();
    const ChannelTypeDetail kind = view.source.channelType;
    const bool text = kind == ChannelTypeDetail::textChannel || kind == ChannelTypeDetail::privacyTextChannel;
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(QStringLiteral("复制频道"), AppColors::textStandard));
    layout->addSpacing(12);
    m_explanation = paragraph(QStringLiteral("新创建的%1频道将拥有与").arg(text ? QStringLiteral("文字") : QStringLiteral("语音")),
                              QLatin1Char(' ') + view.source.name + QLatin1Char(' '), QStringLiteral("相同的设置和权限"), 1.5,
                              this);
    layout->addWidget(m_explanation);
    layout->addSpacing(16);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("频道名称"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &name) {
                                          if (m_holder) {
                                              m_holder->nameChanged(name);
                                          }
                                      },
                                      .maxLength = CopyChannelView::kMaxNameLength,
                                      .onSubmitted = [this](const QString &) {
                                          if (m_holder && m_holder->view().canSave()) {
                                              copyChannel();
                                          }
                                      },
                                      .showCounter = true});
    layout->addWidget(m_input);
    layout->addSpacing(16);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, {}, 24);
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_create = new ui::BoxedText({.text = QStringLiteral("创建频道"), .height = 24});
    row->addWidget(m_create);
    layout->addLayout(row);
    connect(&holder, &CopyChannelHolder::changed, this, &CopyChannel::render);
    render();
}

void CopyChannel::copyChannel()
{
    if (m_holder) {
        m_holder->submit();
    }
}

void CopyChannel::render()
{
    if (!m_holder) {
        return;
    }
    const CopyChannelView &view = m_holder->view();
    const bool blank = view.name.trimmed().isEmpty();
    ui::BoxedTextProps create{.text = QStringLiteral("创建频道"),
                              .style = AppTextStyle::of(16, 400, blank ? kDimText : AppColors::textHighlight),
                              .height = 24};
    create.disabled = !view.canSave();
    if (!create.disabled) {
        create.action = [this] { copyChannel(); };
    }
    m_create->setProps(create);
}

DeleteChannel::DeleteChannel(Channel channel, AreaBloc *bloc, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deleteChannel"));
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(QStringLiteral("删除频道"), kDanger));
    layout->addSpacing(12);
    m_question = paragraph(QStringLiteral("确定要删除"), QLatin1Char(' ') + channel.name + QLatin1Char(' '),
                           QStringLiteral("频道吗?\n删除后无法恢复！"), 1.5, this);
    layout->addWidget(m_question);
    layout->addSpacing(20);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, 36, 24);
    row->addWidget(m_cancel);
    row->addSpacing(14);
    QPointer<AreaBloc> target(bloc);
    const QString channelId = channel.id;
    m_delete = new ui::BoxedText({.text = QStringLiteral("删除频道"),
                                  .style = AppTextStyle::of(16, 400, kDanger),
                                  .width = 68,
                                  .height = 24,
                                  .action = [this, target, channelId] {
                                      if (target && !target->isClosed()) {
                                          target->add(AreaDeleteChannel{channelId});
                                      }
                                      popOf(this);
                                  },
                                  .warning = true});
    row->addWidget(m_delete);
    layout->addLayout(row);
}

DeleteGroup::DeleteGroup(QString groupName, QString groupId, QString areaId, AreaBloc *bloc, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deleteGroup"));
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(QStringLiteral("删除分类"), kDanger));
    layout->addSpacing(12);
    m_question = paragraph(QStringLiteral("确定要删除"), QLatin1Char(' ') + groupName + QStringLiteral(" 分类吗?\n"),
                           QStringLiteral("删除后无法恢复\n删除后该分类下的频道不再属于任何分类"), 1.4, this);
    m_question->setFixedWidth(318);
    layout->addWidget(m_question);
    layout->addSpacing(20);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, 36, 24);
    row->addWidget(m_cancel);
    row->addSpacing(24);
    QPointer<AreaBloc> target(bloc);
    m_delete = new ui::BoxedText({.text = QStringLiteral("删除分类"),
                                  .style = AppTextStyle::of(16, 400, kDanger),
                                  .width = 68,
                                  .height = 24,
                                  .action = [this, target, groupId, areaId] {
                                      if (target && !target->isClosed()) {
                                          target->add(AreaDeleteGroup{groupId, areaId});
                                      }
                                      popOf(this);
                                  },
                                  .warning = true});
    row->addWidget(m_delete);
    layout->addLayout(row);
}

ui::DialogRoute *openCopyChannelDialog(QWidget *context, AreaBloc *bloc, CopyChannelHolder *holder)
{
    if (holder == nullptr) {
        return nullptr;
    }
    QPointer<CopyChannelHolder> copy(holder);
    ui::DialogRoute *route = openChannelDialog(context, [copy] { return new CopyChannel(*copy); });
    if (route == nullptr) {
        return nullptr;
    }
    QPointer<AreaBloc> target(bloc);
    QPointer<ui::DialogRoute> open(route);
    QObject::connect(holder, &CopyChannelHolder::changed, route, [copy, target, open] {
        if (!copy || !open || !open->isOpen()) {
            return;
        }
        const CopyChannelView &view = copy->view();
        if (view.status == CreateStatus::succeeded) {
            if (view.newChannelId && target && !target->isClosed()) {
                Channel channel = view.source;
                channel.id = *view.newChannelId;
                channel.name = view.nameToSend();
                QString groupId;
                for (const ChannelGroup &group : target->state().groupList) {
                    if (group.children.contains(view.source.id)) {
                        groupId = group.id;
                        break;
                    }
                }
                target->add(AreaAddChannel{channel, groupId});
            }
            open->pop();
        } else if (view.status == CreateStatus::failed) {
            open->pop();
        }
    });
    return route;
}

ui::DialogRoute *openDeleteChannelDialog(QWidget *context, AreaBloc *bloc, const Channel &channel)
{
    QPointer<AreaBloc> target(bloc);
    return openChannelDialog(context, [target, channel] { return new DeleteChannel(channel, target); });
}

ui::DialogRoute *openDeleteGroupDialog(QWidget *context, AreaBloc *bloc, const QString &groupName,
                                       const QString &groupId, const QString &areaId)
{
    QPointer<AreaBloc> target(bloc);
    return openChannelDialog(context, [=] { return new DeleteGroup(groupName, groupId, areaId, target); });
}

} // namespace zeph
