#include "ui/pages/chat/send_bar/rich_editor/rich_editor_pane.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/tooltips/tooltip_wrapper.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

namespace {

/// A 24-px icon button drawn from an asset, tinted lighter on hover.
class IconButton final : public ui::InteractiveView {
public:
    IconButton(QString icon, QString tooltip, std::function<void()> onTap, bool dimmed = false)
        : m_icon(std::move(icon))
        , m_onTap(std::move(onTap))
        , m_dimmed(dimmed)
    {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        if (!tooltip.isEmpty()) {
            new ui::TooltipWrapper(this, {std::move(tooltip), std::nullopt, QPointF(0, 4), 1});
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::FixedIconProps props;
        props.source = m_icon;
        props.size = 20;
        props.hover = isHovering();
        if (m_dimmed && !isHovering()) {
            painter.setOpacity(0.6);
        }
        ui::FixedIcon::paint(painter, QPointF(4, 4), props);
    }
    void tapped(const QPoint &) override
    {
        if (m_onTap) {
            const auto onTap = m_onTap; // the action may delete this button
            onTap();
        }
    }

private:
    QString m_icon;
    std::function<void()> m_onTap;
    bool m_dimmed;
};

QString stemOf(RichEditorButtonType type)
{
    switch (type) {
    case RichEditorButtonType::bold:
        return QStringLiteral("text_bold");
    case RichEditorButtonType::strikeThrough:
        return QStringLiteral("text_strike_through");
    case RichEditorButtonType::italic:
        return QStringLiteral("text_italic");
    case RichEditorButtonType::underscore:
        return QStringLiteral("text_underline");
    case RichEditorButtonType::important:
        return QStringLiteral("flag");
    case RichEditorButtonType::official:
        return QStringLiteral("lightbulb");
    }
    return {};
}

} // namespace

// ---- RichEditorToolsButton

RichEditorToolsButton::RichEditorToolsButton(RichEditorButtonType type, bool on, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_type(type)
    , m_on(on)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("RichEditorToolsButton"));
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    new ui::TooltipWrapper(this, {tooltipOf(type), std::nullopt, QPointF(0, 4), 1});
}

void RichEditorToolsButton::setOn(bool on)
{
    if (on != m_on) {
        m_on = on;
        update();
    }
}

QString RichEditorToolsButton::tooltipOf(RichEditorButtonType type)
{
    switch (type) {
    case RichEditorButtonType::bold:
        return QStringLiteral("粗体 (Ctrl+B) ");
    case RichEditorButtonType::strikeThrough:
        return QStringLiteral("删除线 (Ctrl+Shift+S) ");
    case RichEditorButtonType::italic:
        return QStringLiteral("斜体 (Ctrl+I) ");
    case RichEditorButtonType::underscore:
        return QStringLiteral("下划线 (Ctrl+U) ");
    case RichEditorButtonType::important:
        return QStringLiteral("重要消息");
    case RichEditorButtonType::official:
        return QStringLiteral("官方消息");
    }
    return {};
}

QString RichEditorToolsButton::iconOf(RichEditorButtonType type, bool on)
{
    return QStringLiteral("assets/vectors/chat/rich_editor/") + stemOf(type)
        + (on ? QStringLiteral("_selected.svg") : QStringLiteral("_normal.svg"));
}

void RichEditorToolsButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_on || isHovering()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(path, QColor::fromRgba(m_on ? AppColors::hoverVeil : AppColors::pressVeil));
    }
    ui::FixedIconProps props;
    props.source = iconOf(m_type, m_on);
    props.size = 20;
    props.selected = m_on;
    props.hover = isHovering();
    props.baseColor = QColor::fromRgba(m_on ? AppColors::textBright : AppColors::textSecondary);
    ui::FixedIcon::paint(painter, QPointF(4, 4), props);
}

void RichEditorToolsButton::tapped(const QPoint &)
{
    if (m_onTap) {
        const auto onTap = m_onTap; // the action may rebuild the toolbar and delete this button
        onTap();
    }
}

// ---- RichEditorToolBar

RichEditorToolBar::RichEditorToolBar(const RichEditorPageContext &context, std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("RichEditorToolBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 4);
    column->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    column->addLayout(row);
    QPointer<RichEditorBloc> editor = m_context.editor;
    for (RichEditorButtonType type : {RichEditorButtonType::bold, RichEditorButtonType::strikeThrough, RichEditorButtonType::italic,
                                      RichEditorButtonType::underscore}) {
        auto *button = new RichEditorToolsButton(type, editor->state().isOn(type), [editor, type] {
            if (editor) {
                editor->add(RichEditorOnClick{type});
            }
        });
        row->addWidget(button);
        bloc::observeSelect(*editor, button, [type](const RichEditorState &state) { return state.isOn(type); },
                            [button](bool on) { button->setOn(on); });
    }
    m_tagButtons = new QWidget;
    auto *tagRow = new QHBoxLayout(m_tagButtons);
    tagRow->setContentsMargins(4, 0, 0, 0);
    tagRow->setSpacing(4);
    row->addWidget(m_tagButtons);
    row->addStretch(1);
    m_close = new IconButton(QStringLiteral("assets/vectors/chat/chat_bar/arrow_minimize.svg"), QStringLiteral("收起"),
                             std::move(close), true);
    m_close->setObjectName(QStringLiteral("RichEditorCloseButton"));
    row->addWidget(m_close);
    column->addWidget(new SendBarTagsWrapper(m_context.sender));
    rebuildTagButtons();
    if (m_context.sender != nullptr) {
        connect(m_context.sender, &bloc::BlocBase::stateChanged, this, &RichEditorToolBar::rebuildTagButtons);
    }
    if (m_context.area != nullptr) {
        connect(m_context.area, &bloc::BlocBase::stateChanged, this, &RichEditorToolBar::rebuildTagButtons);
    }
}

QList<RichEditorToolsButton *> RichEditorToolBar::buttons() const
{
    return findChildren<RichEditorToolsButton *>();
}

void RichEditorToolBar::rebuildTagButtons()
{
    for (QWidget *old : m_tagButtons->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater(); // a click may be running inside it
    }
    const bool areaChat = m_context.sender != nullptr && m_context.sender->state().isInArea() && m_context.area != nullptr;
    if (!areaChat || !m_context.area->state().canSendImportantMessage()) {
        return;
    }
    QPointer<SenderBloc> sender = m_context.sender;
    const bool important = sender->state().importantSelected();
    m_tagButtons->layout()->addWidget(new RichEditorToolsButton(RichEditorButtonType::important, important, [sender, important] {
        if (sender) {
            sender->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, !important});
        }
    }));
    if (sender->state().officialSelected()) {
        m_tagButtons->layout()->addWidget(new RichEditorToolsButton(RichEditorButtonType::official, true, [sender] {
            if (sender) {
                sender->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::official, false});
            }
        }));
    }
}

// ---- RichEditor

RichEditor::RichEditor(const RichEditorPageContext &context, QString hintText, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_hintText(std::move(hintText))
{
    setObjectName(QStringLiteral("RichEditor"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 0);
    buildField();
    if (m_context.sender != nullptr) {
        connect(m_context.sender, &bloc::BlocBase::stateChanged, this, [this] {
            if (int(m_context.sender->state().mode) != m_shownMode) {
                buildField();
            }
        });
    }
    if (m_context.focus != nullptr) {
        auto first = std::make_shared<bool>(true);
        bloc::observeSelect(*m_context.focus, this,
                            [](const AppFocusState &state) { return state.requestSendBarTextFieldExpandedFocusTime; },
                            [this, first](qint64) {
                                if (*first) {
                                    *first = false;
                                    return;
                                }
                                if (m_field != nullptr && !m_field->hasFocus() && m_field->isVisible()) {
                                    m_field->setFocus(Qt::OtherFocusReason);
                                }
                            });
        QPointer<AppFocusCubit> focus = m_context.focus;
        QTimer::singleShot(0, this, [focus] {
            if (focus) {
                focus->requestSendBarTextFieldExpandedFocus(); // after the first frame
            }
        });
    }
}

QString RichEditor::hint() const
{
    const SenderMode mode = m_context.sender != nullptr ? m_context.sender->state().mode : SenderMode::text;
    switch (mode) {
    case SenderMode::music:
        return kMusicHint;
    case SenderMode::chat:
        return kChatHint;
    case SenderMode::text:
        break;
    }
    return m_hintText;
}

void RichEditor::buildField()
{
    const bool hadFocus = m_field != nullptr && m_field->hasFocus();
    if (m_field != nullptr) {
        // Its listener goes now, not with the field: two pane listeners would write a click twice.
        delete m_field->findChild<RichEditorListener *>();
        m_field->hide();
        m_field->deleteLater();
    }
    m_shownMode = m_context.sender != nullptr ? int(m_context.sender->state().mode) : 0;
    m_field = new RichTextFieldBasic({m_context.controller, hint(), 1, 9999, 14}, this);
    m_field->setObjectName(QStringLiteral("RichEditorField"));
    // Enter writes a line feed here; sending is the bottom bar's button.
    connect(m_field, &RichTextFieldBasic::enterPressed, this, [controller = QPointer(m_context.controller)] {
        if (controller) {
            controller->replaceSelection(QStringLiteral("\n"));
        }
    });
    new RichEditorListener({m_field, m_context.controller, m_context.editor, true, m_context.sender, m_context.focus, nullptr});
    if (m_context.attachField) {
        m_context.attachField(m_field);
    }
    layout()->addWidget(m_field);
    if (hadFocus) {
        m_field->setFocus(Qt::OtherFocusReason);
    }
}

// ---- RichEditorBottomToolBar

RichEditorBottomToolBar::RichEditorBottomToolBar(const RichEditorPageContext &context, std::function<void()> afterSend,
                                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RichEditorBottomToolBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 8);
    row->setSpacing(10);
    row->addStretch(1);
    if (context.emojiButton) {
        row->addWidget(context.emojiButton());
    }
    m_send = new IconButton(QStringLiteral("assets/vectors/chat/rich_editor/send.svg"), {},
                            [submit = context.submitText, afterSend = std::move(afterSend)] {
                                if (submit) {
                                    submit();
                                }
                                if (afterSend) {
                                    afterSend(); // closes also when the send was refused
                                }
                            });
    m_send->setObjectName(QStringLiteral("RichEditorSendButton"));
    row->addWidget(m_send);
}

// ---- RichEditorWrapper

namespace {

/// The dark panel with rounded top corners.
class Panel final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const QRectF box(rect());
        path.addRoundedRect(box.adjusted(0, 0, 0, 12), 12, 12);
        painter.fillPath(path, QColor::fromRgba(AppColors::panel));
    }
};

} // namespace

RichEditorWrapper::RichEditorWrapper(RichEditorPageContext context, bloc::BlocBase *navigation, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("RichEditorWrapper"));
    hide(); // shown, masked to the panel, only while open: the page stays usable beside it
    if (m_context.sender != nullptr) {
        m_sessionId = m_context.sender->state().sessionId;
        connect(m_context.sender, &bloc::BlocBase::stateChanged, this, [this] {
            const QString session = m_context.sender->state().sessionId;
            if (session != m_sessionId) {
                m_sessionId = session;
                close();
            }
        });
    }
    if (navigation != nullptr) {
        connect(navigation, &bloc::BlocBase::stateChanged, this, &RichEditorWrapper::close);
    }
    bloc::observeSelect(*m_context.editor, this, [](const RichEditorState &state) { return state.isOpenRichEditor; },
                        [this](bool) { sync(); });
    if (m_context.widthAnchor) {
        m_context.widthAnchor->installEventFilter(this);
    }
}

void RichEditorWrapper::close()
{
    if (m_context.closeMentionList) {
        m_context.closeMentionList();
    }
    if (m_context.editor != nullptr && !m_context.editor->isClosed()) {
        m_context.editor->add(RichEditorChangeEditorWindowState{false, std::nullopt});
    }
}

void RichEditorWrapper::sync()
{
    const bool open = m_context.editor->state().isOpenRichEditor;
    if (open == isOpen()) {
        return;
    }
    if (!open) {
        m_content->hide();
        m_content->deleteLater(); // the send button's click may be running inside it
        m_content = nullptr;
        m_editor = nullptr;
        m_toolBar = nullptr;
        m_bottomBar = nullptr;
        clearMask();
        hide();
        return;
    }
    show();
    raise();
    auto *panel = new Panel;
    panel->setObjectName(QStringLiteral("RichEditorPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QPointer<RichEditorWrapper> self(this);
    m_toolBar = new RichEditorToolBar(m_context, [self] {
        if (self) {
            self->close();
        }
    });
    column->addWidget(m_toolBar);
    m_editor = new RichEditor(m_context, m_context.editor->state().hintText);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    scroll->setWidget(m_editor);
    column->addWidget(scroll, 1);
    m_bottomBar = new RichEditorBottomToolBar(m_context, [self] {
        if (self) {
            self->close();
        }
    });
    column->addWidget(m_bottomBar);
    m_content = panel;
    m_content->setParent(this);
    placeContent();
    m_content->show();
}

void RichEditorWrapper::placeContent()
{
    if (m_content == nullptr) {
        return;
    }
    const int gap = m_context.sender != nullptr && m_context.sender->state().isInArea() ? 0 : kDirectChatGap;
    const int anchorWidth = m_context.widthAnchor ? m_context.widthAnchor->width() : width();
    m_content->setGeometry(0, gap, std::max(0, anchorWidth - 1), std::max(0, height() - gap));
    setMask(QRegion(m_content->geometry()));
}

void RichEditorWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

bool RichEditorWrapper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_context.widthAnchor && event->type() == QEvent::Resize) {
        placeContent();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- SendBarOpenRichEditorButtonWrapper

SendBarOpenRichEditorButtonWrapper::SendBarOpenRichEditorButtonWrapper(RichEditorBloc *editor, AppFocusCubit *focus,
                                                                       std::function<QString()> baseHint, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_editor(editor)
    , m_focus(focus)
    , m_baseHint(std::move(baseHint))
{
    setObjectName(QStringLiteral("SendBarOpenRichEditorButton"));
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    new ui::TooltipWrapper(this, {kTooltip, std::nullopt, QPointF(0, 4), 1});
    if (m_editor) {
        m_wasOpen = m_editor->state().isOpenRichEditor;
        connect(m_editor, &bloc::BlocBase::stateChanged, this, [this] {
            const bool open = m_editor->state().isOpenRichEditor;
            if (m_wasOpen && !open && m_focus) {
                m_focus->requestSendBarTextFieldFocus(false);
            }
            m_wasOpen = open;
        });
    }
}

void SendBarOpenRichEditorButtonWrapper::click()
{
    if (m_editor) {
        m_editor->add(RichEditorChangeEditorWindowState{true, m_baseHint ? m_baseHint() : QString()});
    }
}

void SendBarOpenRichEditorButtonWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::FixedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/arrow_maximize.svg");
    props.size = 24;
    props.hover = isHovering();
    ui::FixedIcon::paint(painter, QPointF(0, 0), props);
}

} // namespace zeph
