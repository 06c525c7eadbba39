#include "ui/pages/chat/send_bar/mention/mention_listener.h"

#include "logic/bloc/mention/mention_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QKeyEvent>

namespace zeph {

MentionListener::MentionListener(Props props)
    : QObject(props.field)
    , m_props(std::move(props))
    , m_mention(m_props.mention)
    , m_sender(m_props.sender)
{
    setObjectName(QStringLiteral("send bar mention listener"));
    if (m_props.identity == nullptr && m_sender) {
        m_props.identity = &m_sender->session().identity();
    }
    if (m_props.field == nullptr || m_mention == nullptr) {
        return;
    }
    m_lastVisible = m_mention->state().mentionVisible;
    m_lastTimes = m_mention->state().currentMentionTimes;
    if (RichEditingController *text = controller()) {
        m_listener = text->addListener([this] { onControllerChanged(); });
        m_listenedTo = text;
    }
    m_props.field->installEventFilter(this);
    connect(m_props.field, &RichTextFieldBasic::focusChanged, this, &MentionListener::onFocusChanged);
    connect(m_mention, &bloc::BlocBase::stateChanged, this, &MentionListener::onMentionState);
}

MentionListener::~MentionListener()
{
    // The field may be mid-destruction (we are its child): ask it nothing, only the controller
    // listened to, if that still exists.
    if (m_listenedTo && m_listener != 0) {
        m_listenedTo->removeListener(m_listener);
    }
}

QString MentionListener::markerFor(const QString &uid)
{
    return QStringLiteral(" (met)") + uid + QStringLiteral("(met) ");
}

RichEditingController *MentionListener::controller() const
{
    return m_props.field ? m_props.field->controller() : nullptr;
}

bool MentionListener::textMode() const
{
    if (m_props.textMode) {
        return m_props.textMode();
    }
    return m_sender != nullptr && m_sender->state().mode == SenderMode::text;
}

bool MentionListener::areaTextMode() const
{
    if (m_props.areaTextMode) {
        return m_props.areaTextMode();
    }
    return textMode() && m_sender != nullptr && m_sender->state().isInArea();
}

bool MentionListener::richEditorOpen() const
{
    return m_props.isOpenRichEditor && m_props.isOpenRichEditor();
}

void MentionListener::onControllerChanged()
{
    if (!areaTextMode() || !m_mention || m_mention->isClosed()) {
        return;
    }
    const TextEditingValue &value = controller()->value();
    m_mention->add(MentionTextToKeyWords{value.selection.baseOffset, value.selection.extentOffset, value.text, true});
}

void MentionListener::onFocusChanged(bool focused)
{
    if (!areaTextMode() || !m_mention || m_mention->isClosed()) {
        return;
    }
    const MentionState &state = m_mention->state();
    if (!focused && !state.inside) {
        m_mention->add(MentionUpdateMentionVisible{false});
    } else if (focused && !state.mentionVisible) {
        const TextEditingValue &value = controller()->value();
        m_mention->add(MentionTextToKeyWords{value.selection.baseOffset, value.selection.extentOffset, value.text, true});
    }
}

bool MentionListener::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_props.field || event->type() != QEvent::KeyPress || !m_mention || !areaTextMode()) {
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    // Delete never acts here: it would cut into a mention chip from the wrong side.
    if (key->key() == Qt::Key_Delete) {
        return true;
    }
    if (!m_mention->state().mentionVisible) {
        return false;
    }
    const bool mainEnter = key->key() == Qt::Key_Return && !key->modifiers().testFlag(Qt::KeypadModifier);
    return key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || mainEnter;
}

void MentionListener::onMentionState()
{
    if (!m_mention) {
        return;
    }
    const MentionState &state = m_mention->state();
    const bool visible = state.mentionVisible;
    const int times = state.currentMentionTimes;
    const bool visibleChanged = visible != m_lastVisible;
    const bool timesChanged = times != m_lastTimes;
    m_lastVisible = visible;
    m_lastTimes = times;

    // Only the visible editor's listener opens the list.
    const bool ownsField = m_props.isRich ? richEditorOpen() : !richEditorOpen();
    if (visibleChanged && textMode() && ownsField) {
        if (visible) {
            std::optional<QPoint> offset;
            if (m_props.isRich) {
                if (auto caret = m_props.field->getCursorRelativePosition()) {
                    offset = QPoint(0, caret->y());
                }
            }
            ShowMentionOverlay::showMentionList(
                MentionOverlayContext{m_props.field, m_mention, m_props.canMentionAll, m_props.users}, m_props.isRich,
                offset);
        } else {
            ShowMentionOverlay::closeMentionList();
        }
    }
    if (timesChanged) {
        insertMention();
    }
}

void MentionListener::insertMention()
{
    const MentionState &state = m_mention->state();
    if (!textMode()) {
        return;
    }
    const QString &uid = state.currentMentionUid;
    const QString own = m_props.identity != nullptr ? m_props.identity->uid() : QString();
    if (uid.isEmpty() || (uid != QLatin1String("All") && uid.size() != own.size())) {
        return;
    }
    if (m_props.isRich ? !richEditorOpen() : richEditorOpen()) {
        return;
    }
    RichEditingController *text = controller();
    if (text == nullptr) {
        return;
    }
    const QString marker = markerFor(uid);
    const TextEditingValue value = text->value();
    const int caret = value.selection.end();
    if (state.addAsPrefix) {
        if (caret < 0) {
            return;
        }
        text->setValue(TextEditingValue{marker + value.text, TextSelection::collapsed(caret + static_cast<int>(marker.size())), {}});
    } else {
        const int keywordLength = static_cast<int>(state.currentMentionKeyWords.size());
        if (caret < 0 || caret - keywordLength < 0) {
            return;
        }
        const int from = state.needDeleteKeywords ? caret - keywordLength : caret;
        QString next = value.text;
        next.replace(from, caret - from, marker);
        text->setValue(TextEditingValue{next, TextSelection::collapsed(from + static_cast<int>(marker.size())), {}});
    }
    if (m_props.focus != nullptr) {
        if (m_props.isRich) {
            m_props.focus->requestSendBarTextFieldExpandedFocus();
        } else {
            m_props.focus->requestSendBarTextFieldFocus(false);
        }
    }
}

} // namespace zeph
