#include "ui/pages/chat/send_bar/send_bar.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/mixin/app_focus_cubit.h"
#include "select/text_selection_toolbar.h"
#include "ui/pages/chat/send_bar/send_bar_buttons.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"
#include "ui/text_and_icons/fixed_icon.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

namespace {

class Line final : public QWidget {
public:
    explicit Line(QRgb color, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_color(color)
    {
        setFixedHeight(1);
    }
    void setColor(QRgb color)
    {
        m_color = color;
        update();
    }
    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.fillRect(rect(), QColor::fromRgba(m_color));
    }

private:
    QRgb m_color;
    qreal m_opacity = 1.0;
};

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isNumpadEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Enter || (event->modifiers() & Qt::KeypadModifier);
}

/// The toolkit's standard labels of the field menu's entries.
QString menuLabel(select_ui::TextEditingKind kind)
{
    switch (kind) {
    case select_ui::TextEditingKind::cut:
        return QStringLiteral("剪切");
    case select_ui::TextEditingKind::copy:
        return QStringLiteral("复制");
    case select_ui::TextEditingKind::paste:
        return QStringLiteral("粘贴");
    case select_ui::TextEditingKind::selectAll:
        return QStringLiteral("全选");
    case select_ui::TextEditingKind::other:
        break;
    }
    return {};
}

} // namespace

SendBarSlots &SendBarSlots::installed()
{
    static SendBarSlots slotsInstance;
    return slotsInstance;
}

// ---- keys ----

SendBarDetecter::SendBarDetecter(RichTextFieldBasic *field, RichEditingController &controller,
                                 MessageActionsMixin &actions, bool enterSends, QObject *parent)
    : QObject(parent)
    , m_field(field)
    , m_controller(&controller)
    , m_actions(actions)
    , m_enterSends(enterSends)
{
    field->installEventFilter(this);
}

bool SendBarDetecter::isOurs(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier
        && (event->key() == Qt::Key_V || event->key() == Qt::Key_X || event->key() == Qt::Key_C)) {
        return true;
    }
    if (isEnterKey(event->key()) && (mods == Qt::ControlModifier || mods == Qt::AltModifier)) {
        return true;
    }
    return isEnterKey(event->key()) && mods == Qt::NoModifier;
}

bool SendBarDetecter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isOurs(key) && !(isEnterKey(key->key()) && key->modifiers() == Qt::NoModifier && !m_enterSends)) {
                key->accept(); // the bar's keys win over window shortcuts
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            return handle(static_cast<QKeyEvent *>(event));
        }
    }
    return QObject::eventFilter(watched, event);
}

bool SendBarDetecter::handle(QKeyEvent *event)
{
    if (!m_controller || !m_field) {
        return false;
    }
    RichEditingController &controller = *m_controller;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_V:
            if (!event->isAutoRepeat()) {
                MessageActionsMixin::run(m_actions.processPasteBoard(&controller));
            }
            return true;
        case Qt::Key_X:
            m_actions.cutSelection(controller);
            return true;
        case Qt::Key_C:
            m_actions.copySelection(controller);
            return true;
        default:
            break;
        }
    }
    if (!isEnterKey(event->key())) {
        return false;
    }
    if (mods == Qt::ControlModifier || mods == Qt::AltModifier) {
        MessageActionsMixin::addNewLine(controller);
        return true;
    }
    if (mods != Qt::NoModifier || !m_enterSends) {
        return false; // Shift+Enter, or the rich editor's own line break
    }
    if (event->isAutoRepeat()) {
        return true; // a held Enter sends once
    }
    if (!isNumpadEnter(event)) {
        const TextRange composing = controller.value().composing;
        if (composing.isValid() && !composing.isCollapsed()) {
            // The input method's letters are taken as typed (its syllable marks dropped);
            // nothing is sent.
            QString letters = controller.text().mid(composing.start, composing.end - composing.start);
            letters.remove(QLatin1Char('\''));
            m_field->replaceComposing(letters);
            return true;
        }
    }
    m_actions.submitText(controller);
    return true;
}

// ---- listener ----

SendBarListener::SendBarListener(QWidget *bar, SendBarTextField *field, RichEditingController &controller,
                                 SenderBloc &sender, AppFocusCubit *focus, NavBloc *nav, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_field(field)
    , m_controller(&controller)
    , m_sender(&sender)
    , m_focus(focus)
{
    auto last = std::make_shared<SenderState>(sender.state());
    connect(&sender, &bloc::BlocBase::stateChanged, this, [this, last] {
        if (!m_sender) {
            return;
        }
        const SenderState previous = std::exchange(*last, m_sender->state());
        onState(previous, *last);
    });
    if (nav) {
        auto lastRoute = std::make_shared<QString>(nav->state().route);
        QPointer<NavBloc> navGuard(nav);
        connect(nav, &bloc::BlocBase::stateChanged, this, [this, lastRoute, navGuard] {
            if (!navGuard) {
                return;
            }
            const QString route = navGuard->state().route;
            const QString before = std::exchange(*lastRoute, route);
            const QString detail = QStringLiteral("/area/detail");
            if (!before.startsWith(detail) && route.startsWith(detail)) {
                requestFocus();
            }
        });
    }
    // After the first frame: the conversation's draft, then the focus.
    QTimer::singleShot(0, this, [this] {
        loadDraft();
        requestFocus();
    });
}

void SendBarListener::loadDraft()
{
    if (!m_controller || !m_sender) {
        return;
    }
    m_controller->setText(m_sender->state().lastEditText); // the caret goes to its end
}

void SendBarListener::requestFocus()
{
    QPointer<SendBarListener> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->m_bar || !self->m_bar->isVisible()) {
            return;
        }
        if (self->m_focus) {
            self->m_focus->requestSendBarTextFieldFocus();
        } else if (self->m_field) {
            self->m_field->field()->setFocus(Qt::OtherFocusReason);
        }
    });
}

void SendBarListener::onState(const SenderState &previous, const SenderState &current)
{
    if (previous.sessionId != current.sessionId) {
        QTimer::singleShot(0, this, [this] {
            loadDraft();
            requestFocus();
        });
    }
    if (previous.mode != current.mode) {
        requestFocus();
        // Back in text mode the mention picker records the field's text; its holder hooks in here
        // when it exists.
    }
    const bool commandDone = previous.botActivated() && previous.commandState == CommandState::processing
                             && current.mode == SenderMode::text && current.commandState == CommandState::idle;
    if (commandDone && m_controller) {
        m_controller->setText(QString());
    }
}

// ---- underline, scroll view, hint ----

SendBarLodashSwitcher::SendBarLodashSwitcher(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_lodash(new Line(AppColors::faintLine))
{
    setObjectName(QStringLiteral("SendBarLodashSwitcher"));
    m_lodash->setObjectName(QStringLiteral("SendBarLodash"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(child);
    column->addWidget(m_lodash);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const bool inside = now && (now == m_child || m_child->isAncestorOf(now));
        if (inside != m_focusNotifier) {
            m_focusNotifier = inside;
            static_cast<Line *>(m_lodash)->setColor(inside ? AppColors::faintLine : AppColors::rule);
        }
    });
}

SendBarScrollView::SendBarScrollView(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("SendBarScrollView"));
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}")
                  + app_theme::scrollBarStyleSheet(app_theme::ScrollBarTheme::composer()));
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize SendBarScrollView::sizeHint() const
{
    const QSize content = widget() ? widget()->sizeHint() : QSize(0, 0);
    return {content.width(), std::min(content.height(), kLimit)};
}

void SendBarScrollView::ensureCaretVisible(RichTextFieldBasic *field)
{
    if (!field || !widget()) {
        return;
    }
    const auto caret = field->getCursorRelativePosition();
    if (!caret) {
        return;
    }
    const QPoint inContent = field->mapTo(widget(), *caret);
    ensureVisible(inContent.x(), inContent.y() + 10, 0, 14);
}

SendBarTooltip::SendBarTooltip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SendBarTooltip"));
}

QSize SendBarTooltip::sizeHint() const
{
    const QFontMetrics metrics(app_theme::AppTextStyle::of(12, 400, AppColors::textStandard).font());
    return {std::min(metrics.horizontalAdvance(kText) + 44, 420), 28};
}

QRect SendBarTooltip::closeRect() const
{
    return {width() - 24, (height() - 14) / 2, 14, 14};
}

void SendBarTooltip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::raised));
    const auto style = app_theme::AppTextStyle::of(12, 400, AppColors::textStandard);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QRect textRect(10, 0, width() - 44, height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(kText, Qt::ElideRight, textRect.width()));
    ui::FixedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/tooltip_dismiss.svg");
    props.size = 14;
    ui::FixedIcon::paint(painter, closeRect().topLeft(), props);
}

void SendBarTooltip::mouseReleaseEvent(QMouseEvent *event)
{
    if (closeRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) {
        Q_EMIT closeClicked();
    }
}

SendBarTooltipSwitcher::SendBarTooltipSwitcher(SenderBloc &sender, OnBoardCubit *onBoard, QWidget *parent)
    : QWidget(parent)
    , m_sender(&sender)
    , m_onBoard(onBoard)
    , m_tooltip(new SendBarTooltip(this))
{
    setObjectName(QStringLiteral("SendBarTooltipSwitcher"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tooltip);
    connect(m_tooltip, &SendBarTooltip::closeClicked, this, [this] { dismissTooltip(); });
    connect(&sender, &bloc::BlocBase::stateChanged, this, [this] { update_(); });
    if (onBoard) {
        connect(onBoard, &bloc::BlocBase::stateChanged, this, [this] { update_(); });
    }
    update_();
}

void SendBarTooltipSwitcher::update_()
{
    const bool inMusic = m_sender && m_sender->state().mode == SenderMode::music;
    const int step = m_onBoard ? m_onBoard->state().musicRobotSendBarStep : OnBoardState::kNotLoaded;
    const bool shown = inMusic && step <= 2;
    if (shown != m_shown) {
        m_shown = shown;
        updateGeometry();
    }
    setVisible(m_shown);
}

void SendBarTooltipSwitcher::dismissTooltip()
{
    if (m_sender && m_sender->state().mode == SenderMode::music && m_onBoard) {
        MessageActionsMixin::run(m_onBoard->onboardClick(OnboardPage::musicBotSendBar));
    }
}

QSize SendBarTooltipSwitcher::sizeHint() const
{
    return m_shown ? m_tooltip->sizeHint() : QSize(0, 0);
}

// ---- the bar ----

SendBar::SendBar(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_controller(m_props.controller)
{
    setObjectName(QStringLiteral("SendBar"));
    MessageActionsContext context = m_props.actions;
    context.sender = m_props.sender;
    context.focus = m_props.focus;
    context.view = this;
    m_actions = std::make_unique<MessageActionsMixin>(std::move(context));
    RichEditingController &controller = *m_props.controller;

    SendBarTextField::Props fieldProps;
    fieldProps.hintText = m_props.hintText;
    fieldProps.controller = m_props.controller;
    fieldProps.focus = m_props.focus;
    QPointer<SenderBloc> sender(m_props.sender);
    fieldProps.isInArea = [sender] { return sender && sender->state().isInArea(); };
    fieldProps.route = m_props.route;
    if (m_props.editor) {
        fieldProps.isOpenRichEditor = [editor = QPointer<RichEditorBloc>(m_props.editor)] {
            return editor && editor->state().isOpenRichEditor;
        };
    }
    m_field = new SendBarTextField(fieldProps);
    RichTextFieldBasic *basic = m_field->field();

    // The field's menu: cut, copy and paste are the composer's own.
    connect(basic, &RichTextFieldBasic::contextMenuRequested, this, [this, basic](const QPoint &global) {
        QPointer<RichEditingController> c(m_controller);
        if (!c) {
            return;
        }
        const TextSelection selection = c->selection();
        const bool selected = selection.isValid() && !selection.isCollapsed();
        QList<select_ui::TextEditingEntry> entries;
        auto entry = [&](select_ui::TextEditingKind kind, MessageActionsMixin::MenuItem item) {
            entries.append({kind, menuLabel(kind), [this, c, item] {
                                if (c) {
                                    m_actions->determineMenuAction(item, *c);
                                }
                            }});
        };
        if (selected) {
            entry(select_ui::TextEditingKind::cut, MessageActionsMixin::MenuItem::cut);
            entry(select_ui::TextEditingKind::copy, MessageActionsMixin::MenuItem::copy);
        }
        entry(select_ui::TextEditingKind::paste, MessageActionsMixin::MenuItem::paste);
        if (!c->text().isEmpty() && !(selection.start() == 0 && selection.end() == c->text().size())) {
            entries.append({select_ui::TextEditingKind::selectAll,
                            menuLabel(select_ui::TextEditingKind::selectAll),
                            [c] {
                                if (c) {
                                    c->setSelection({0, int(c->text().size())});
                                }
                            }});
        }
        select_ui::CustomDesktopTextSelectionToolbar::contextMenuBuilder(basic, basic->window()->mapFromGlobal(global),
                                                                         std::move(entries));
    });

    new SendBarDetecter(basic, controller, *m_actions, true, this);
    new SendBarListener(this, m_field, controller, *m_props.sender, m_props.focus, m_props.nav, this);

    // Buttons, each from its slot or the bar's own simple form.
    const SendBarSlots &slots_ = SendBarSlots::installed();
    const QPointer<SendBar> self(this);
    const auto baseHint = [self] { return self ? self->baseHint() : QString(); };
    const SendBarSlots::Context slotContext{m_props.sender, m_props.controller, m_actions.get(), baseHint,
                                            m_props.area,   m_props.editor,     m_props.focus,      m_props.route};
    QList<QWidget *> buttons;
    if (slots_.emojiButton) {
        if (QWidget *button = slots_.emojiButton(slotContext)) {
            buttons << button;
        }
    }
    if (m_props.showMusicBot) {
        QWidget *robot = slots_.robotButton ? slots_.robotButton(slotContext) : nullptr;
        if (!robot) {
            robot = new SendBarButton(SendBarButtonKind::robot, [sender] {
                if (sender) {
                    const bool music = sender->state().mode == SenderMode::music;
                    sender->add(SenderModeChanged{music ? SenderMode::text : SenderMode::music});
                }
            });
        }
        buttons << robot;
    }
    QWidget *file = slots_.fileButton ? slots_.fileButton(slotContext) : nullptr;
    if (!file) {
        MessageActionsMixin *actions = m_actions.get();
        QPointer<SendBar> self(this);
        file = new SendBarButton(SendBarButtonKind::file, [self, actions] {
            MessageActionsMixin::run([](QPointer<SendBar> bar, MessageActionsMixin *a) -> QCoro::Task<> {
                auto picking = a->getFile();
                const std::optional<FileHandle> picked = co_await std::move(picking);
                if (!bar || !picked) {
                    co_return;
                }
                auto sending = a->processFileToSend(picked->path);
                co_await std::move(sending);
            }(self, actions));
        });
    }
    buttons << file;
    if (slots_.openRichEditorButton) {
        if (QWidget *open = slots_.openRichEditorButton(slotContext)) {
            buttons << open;
        }
    }
    auto *sendButton = new SendButton(*m_actions, controller);
    auto *senderButtons = new SenderButtons(sendButton, buttons);

    // Layout: caret divider, slow-mode bar, tags row, then the field and the buttons.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *divider = new Line(AppColors::rule);
    divider->setObjectName(QStringLiteral("SendBarCaretDivider"));
    divider->setOpacity(0);
    m_divider = divider;
    column->addWidget(divider);
    if (slots_.slowModeBar) {
        if (QWidget *bar = slots_.slowModeBar(slotContext)) {
            column->addWidget(bar);
        }
    }
    if (slots_.tagsRow) {
        if (QWidget *tags = slots_.tagsRow(slotContext)) {
            column->addWidget(tags);
        }
    }
    auto *fieldArea = new QWidget;
    auto *fieldLayout = new QVBoxLayout(fieldArea);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->addWidget(m_field);
    m_scroll = new SendBarScrollView(fieldArea);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(8);
    row->addWidget(m_scroll, 1, Qt::AlignBottom);
    row->addWidget(senderButtons, 0, Qt::AlignBottom);
    column->addLayout(row);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new SendBarLodashSwitcher(content));

    m_dividerFade.setDuration(300);
    connect(&m_dividerFade, &QVariantAnimation::valueChanged, this,
            [divider](const QVariant &value) { divider->setOpacity(value.toReal()); });
    m_lastText = controller.text();
    m_listenerId = controller.addListener([this] { onTextChanged(); });
    if (m_props.attach) {
        m_props.attach(*this);
    }
}

SendBar::~SendBar()
{
    if (m_controller) {
        m_controller->removeListener(m_listenerId);
    }
}

RichTextFieldBasic *SendBar::field() const
{
    return m_field->field();
}

void SendBar::setHintText(const QString &hint)
{
    m_field->field()->setHintText(hint);
}

void SendBar::onTextChanged()
{
    RichEditingController *controller = m_controller;
    if (controller == nullptr) {
        return;
    }
    const QString text = controller->text();
    const bool changed = text != m_lastText;
    m_lastText = text;
    QPointer<SendBar> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) {
            self->m_field->field()->updateGeometry();
            self->m_scroll->widget()->adjustSize();
            self->m_scroll->updateGeometry();
            self->m_scroll->ensureCaretVisible(self->m_field->field());
        }
    });
    if (!changed || !controller->selection().isCollapsed()) {
        return;
    }
    // Next frame: the caret below the first line shows the divider.
    QTimer::singleShot(0, this, [self] {
        if (!self) {
            return;
        }
        const auto caret = self->m_field->field()->getCursorOffsetFromFirstLine();
        const bool show = caret && caret->y() > 0;
        if (show == self->m_dividerShown) {
            return;
        }
        self->m_dividerShown = show;
        self->m_dividerFade.stop();
        self->m_dividerFade.setStartValue(show ? 0.0 : 1.0);
        self->m_dividerFade.setEndValue(show ? 1.0 : 0.0);
        self->m_dividerFade.start();
    });
}

} // namespace zeph
