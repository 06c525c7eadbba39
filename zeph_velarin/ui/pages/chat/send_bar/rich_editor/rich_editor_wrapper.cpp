#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QPointer>
#include <QEvent>

namespace zeph {

using app_theme::AppColors;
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

} // namespace zeph
