#include "ui/pages/area/channel_list/channel_drag.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/area/area_bloc.h"
#include "uikit/buttons/button.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui_user/drag_item_state_notifier.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUuid>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr auto kWindowKeyProperty = "_wendroChannelDragWindowKey";

QString typeText(DraggableType type)
{
    switch (type) {
    case DraggableType::user: return QStringLiteral("user");
    case DraggableType::textChannel: return QStringLiteral("textChannel");
    case DraggableType::voiceChannel: return QStringLiteral("voiceChannel");
    case DraggableType::group: return QStringLiteral("group");
    }
    return {};
}

std::optional<DraggableType> typeFrom(const QString &text)
{
    for (DraggableType type : {DraggableType::user, DraggableType::textChannel, DraggableType::voiceChannel,
                               DraggableType::group}) {
        if (typeText(type) == text) {
            return type;
        }
    }
    return std::nullopt;
}

bool isVoiceRow(const Channel &channel)
{
    return channel.channelType == ChannelTypeDetail::voiceChannel ||
           channel.channelType == ChannelTypeDetail::privacyVoiceChannel;
}

bool isTextRow(const Channel &channel)
{
    return channel.channelType == ChannelTypeDetail::textChannel ||
           channel.channelType == ChannelTypeDetail::privacyTextChannel;
}

DisabledRightPointDrag::Starter &starter()
{
    static DisabledRightPointDrag::Starter current;
    return current;
}

} // namespace

QString ChannelDragCodec::processKey()
{
    static const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return key;
}

QString ChannelDragCodec::windowKey(const QWidget *widget)
{
    if (widget == nullptr) {
        return {};
    }
    QWidget *window = widget->window();
    QVariant key = window->property(kWindowKeyProperty);
    if (!key.isValid()) {
        key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        window->setProperty(kWindowKeyProperty, key);
    }
    return key.toString();
}

QByteArray ChannelDragCodec::encode(const ChannelDraggableData &data, const QWidget *source)
{
    QJsonObject object{{QStringLiteral("type"), typeText(data.type)},
                       {QStringLiteral("id"), data.id},
                       {QStringLiteral("process"), processKey()},
                       {QStringLiteral("window"), windowKey(source)}};
    if (data.channelId) {
        object.insert(QStringLiteral("from"), *data.channelId);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QMimeData *ChannelDragCodec::mimeData(const ChannelDraggableData &data, const QWidget *source)
{
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(kChannelDragMimeType), encode(data, source));
    return mime;
}

std::optional<ChannelDraggableData> ChannelDragCodec::decode(const QByteArray &bytes, const QWidget *target)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue process = object.value(QStringLiteral("process"));
    const QJsonValue window = object.value(QStringLiteral("window"));
    if (!process.isString() || process.toString() != processKey() || !window.isString() ||
        window.toString() != windowKey(target)) {
        return std::nullopt;
    }
    const QJsonValue id = object.value(QStringLiteral("id"));
    const auto type = typeFrom(object.value(QStringLiteral("type")).toString());
    if (!type || !id.isString() || id.toString().isEmpty()) {
        return std::nullopt;
    }
    ChannelDraggableData data{*type, id.toString(), std::nullopt};
    const QJsonValue from = object.value(QStringLiteral("from"));
    if (from.isString()) {
        data.channelId = from.toString();
    } else if (!from.isUndefined()) {
        return std::nullopt;
    }
    if (data.type == DraggableType::user && !data.channelId) {
        return std::nullopt; // a member is always dragged out of a channel
    }
    return data;
}

std::optional<ChannelDraggableData> ChannelDragCodec::decode(const QMimeData *mime, const QWidget *target)
{
    const QString type = QString::fromLatin1(kChannelDragMimeType);
    if (mime == nullptr || !mime->hasFormat(type)) {
        return std::nullopt;
    }
    return decode(mime->data(type), target);
}

bool ChannelDropRules::onChannelRow(const ChannelDraggableData &payload, const ChannelRowDropInfo &row,
                                    ui_user::DragItemStateNotifier &state)
{
    bool accepted = false;
    switch (payload.type) {
    case DraggableType::user:
        if (isVoiceRow(row.channel)) {
            // The member's own channel lights too (it is a voice row) but takes nothing.
            state.onDragUserStart();
            return payload.channelId.value_or(QString()) != row.channel.id;
        }
        break;
    case DraggableType::textChannel:
        accepted = !isVoiceRow(row.channel);
        if (accepted) {
            state.onDragChannelStart();
        }
        break;
    case DraggableType::voiceChannel:
        accepted = !isTextRow(row.channel) || row.isLastTextChannel;
        if (accepted) {
            state.onDragChannelStart();
        }
        break;
    case DraggableType::group:
        accepted = row.isLastChildOfGroup;
        if (accepted) {
            state.onDragGroupStart();
        }
        break;
    }
    if (!accepted) {
        state.onDragDone();
    }
    return accepted;
}

bool ChannelDropRules::onGroupHeader(const ChannelDraggableData &payload, ui_user::DragItemStateNotifier &state)
{
    switch (payload.type) {
    case DraggableType::user: state.onDragDone(); return false;
    case DraggableType::group: state.onDragGroupStart(); return true;
    case DraggableType::textChannel:
    case DraggableType::voiceChannel: state.onDragChannelStart(); return true;
    }
    return false;
}

std::optional<AreaEvent> ChannelDropRules::dropOnChannelRow(const ChannelDraggableData &payload,
                                                            const ChannelRowDropInfo &row)
{
    switch (payload.type) {
    case DraggableType::user:
        return AreaMoveUser{payload.id, payload.channelId.value_or(QString()), row.channel.id};
    case DraggableType::textChannel:
    case DraggableType::voiceChannel:
        return AreaMoveChannel{payload.type == DraggableType::voiceChannel, payload.id, row.channel.id, row.groupId};
    case DraggableType::group:
        return AreaMoveGroup{payload.id, std::nullopt};
    }
    return std::nullopt;
}

std::optional<AreaEvent> ChannelDropRules::dropOnGroupHeader(const ChannelDraggableData &payload, const QString &groupId)
{
    switch (payload.type) {
    case DraggableType::user: return std::nullopt;
    case DraggableType::textChannel:
    case DraggableType::voiceChannel:
        return AreaMoveChannel{payload.type == DraggableType::voiceChannel, payload.id, std::nullopt, groupId};
    case DraggableType::group: return AreaMoveGroup{payload.id, groupId};
    }
    return std::nullopt;
}

DisabledRightPointDrag::DisabledRightPointDrag(QWidget *view, Props props)
    : QObject(view)
    , m_view(view)
    , m_props(std::move(props))
{
    view->installEventFilter(this);
}

void DisabledRightPointDrag::setStarter(Starter starter)
{
    ::zeph::starter() = std::move(starter);
}

bool DisabledRightPointDrag::startDrag(QPoint pressAt)
{
    if (!isEnabled() || !m_props.payload) {
        return false;
    }
    const ChannelDraggableData payload = m_props.payload();
    QPixmap image;
    if (m_props.dragView) {
        QWidget *copy = m_props.dragView();
        copy->setAttribute(Qt::WA_DontShowOnScreen);
        copy->ensurePolished();
        copy->resize(copy->sizeHint().expandedTo(m_view->size()).boundedTo(QSize(m_view->width(), 10000)));
        image = copy->grab();
        delete copy;
    } else {
        image = m_view->grab();
    }
    QMimeData *mime = ChannelDragCodec::mimeData(payload, m_view);
    Q_EMIT dragStarted(payload);
    if (::zeph::starter()) {
        ::zeph::starter()(m_view, mime, image, pressAt);
        return true;
    }
    auto *drag = new QDrag(m_view);
    drag->setMimeData(mime);
    drag->setPixmap(image);
    drag->setHotSpot(pressAt);
    drag->exec(Qt::MoveAction);
    return true;
}

bool DisabledRightPointDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the primary button picks a row up; a secondary press opens menus.
        m_pressAt = mouse->button() == Qt::LeftButton && isEnabled() ? std::optional(mouse->position().toPoint())
                                                                     : std::nullopt;
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressAt && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - *m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            const QPoint at = *m_pressAt;
            m_pressAt.reset();
            // The view's own press ends here: the drag owns the pointer now.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(m_view, &leave);
            startDrag(at);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: m_pressAt.reset(); break;
    default: break;
    }
    return false;
}

ChannelAllDrag::ChannelAllDrag(AreaBloc *bloc, Channel source, Channel target, std::function<void()> close,
                               QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_source(std::move(source))
    , m_target(std::move(target))
    , m_close(std::move(close))
{
    setObjectName(QStringLiteral("ChannelAllDrag"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto *title = new QLabel(QStringLiteral("调度全员"), this);
    title->setFont(app_theme::AppTextStyle::of(18, 500, app_theme::AppColors::textHighlight).font());
    title->setStyleSheet(QStringLiteral("color:%1").arg(app_theme::cssColour(app_theme::AppColors::textHighlight)));
    column->addWidget(title);

    const auto plain = [](const QString &text) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(app_theme::cssColour(app_theme::AppColors::textSecondary), text.toHtmlEscaped());
    };
    const auto marked = [](const QString &name) {
        return QStringLiteral("<span style=\"color:%1;font-weight:500\">「%2」</span>").arg(app_theme::cssColour(app_theme::AppColors::textHighlight), name.toHtmlEscaped());
    };
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("ChannelAllDragText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setFixedWidth(350 - 48); // the dialog's width less its margins, so the text wraps
    text->setFont(app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary).font());
    text->setText(QStringLiteral("<div style=\"line-height:150%\">") + plain(QStringLiteral("确定要将当前在")) +
                  marked(m_source.name) + plain(QStringLiteral("频道中的所有成员调度到")) + marked(m_target.name) +
                  plain(QStringLiteral("？（只能调度身份组等级低于你的成员）")) + QStringLiteral("</div>"));
    text->setMinimumHeight(text->heightForWidth(text->width()));
    column->addWidget(text);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addStretch(1);
    auto *cancelButton = new ui::Button(
        ui::ButtonProps{.text = QStringLiteral("取消"), .height = 32, .width = 88.0, .action = [this] { cancel(); },
                        .type = ui::ButtonType::colorNormalDefaultSquareButton},
        this);
    cancelButton->setObjectName(QStringLiteral("ChannelAllDragCancel"));
    auto *confirmButton = new ui::Button(
        ui::ButtonProps{.text = QStringLiteral("确认调度"), .height = 32, .width = 88.0, .action = [this] { confirm(); }},
        this);
    confirmButton->setObjectName(QStringLiteral("ChannelAllDragConfirm"));
    buttons->addWidget(cancelButton);
    buttons->addWidget(confirmButton);
    column->addLayout(buttons);
}

void ChannelAllDrag::confirm()
{
    if (m_done) {
        return; // one request per dialog, however often the button is hit
    }
    m_done = true;
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(AreaChanelAllDrag{m_source.id, m_target.id, m_bloc->state().areaDetail().id});
    }
    if (m_close) {
        m_close();
    }
}

void ChannelAllDrag::cancel()
{
    m_done = true;
    if (m_close) {
        m_close();
    }
}

void ChannelAllDrag::open(QWidget *context, AreaBloc *bloc, const Channel &source, const Channel &target)
{
    QPointer<AreaBloc> guarded(bloc);
    (void)ui::openBasicDialog(context, [guarded, source, target](ui::DialogRoute &route) -> QWidget * {
        QPointer<ui::DialogRoute> routePtr(&route);
        auto *body = new ChannelAllDrag(guarded, source, target, [routePtr] {
            if (routePtr) {
                routePtr->pop();
            }
        });
        return body;
    }, ui::BasicDialogOptions{.width = 350});
}

} // namespace zeph
