#include "ui/pages/chat/send_bar/send_bar.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "select/text_selection_toolbar.h"
#include "ui/pages/chat/send_bar/send_bar_button.h"
#include "ui/pages/chat/send_bar/send_bar_detecter.h"
#include "ui/pages/chat/send_bar/send_bar_listener.h"
#include "ui/pages/chat/send_bar/send_bar_lodash_switcher.h"
#include "ui/pages/chat/send_bar/send_bar_view_parts.h"
#include "ui/pages/chat/send_bar/send_button.h"
#include "ui/pages/chat/send_bar/sender_buttons.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

using namespace send_bar_view_parts;

namespace {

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
    if (!context.tree) {
        context.tree = m_props.tree;
    }
    if (!context.membership) {
        context.membership = m_props.pieces.membership.get();
    }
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
    const SendBarSlots &slots_ = m_props.pieces;
    const QPointer<SendBar> self(this);
    const auto baseHint = [self] { return self ? self->baseHint() : QString(); };
    const SendBarSlots::Context slotContext{m_props.sender, m_props.controller, m_actions.get(), baseHint,     m_props.area,
                                            m_props.editor, m_props.focus,      m_props.route,   m_props.tree};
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
