#include "ui/pages/chat/send_bar/mention/send_mention_list.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list_item.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace zeph {

namespace {

const QString kAll = QStringLiteral("All");

QLabel *mentionHeader(const QString &html, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("mentionHeader"));
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setFont(app_theme::AppTextStyle::of(12, std::nullopt, AppColors::textSecondary).font());
    label->setStyleSheet(QStringLiteral("color: %1; padding: 6px 12px 2px 12px;")
                             .arg(QColor::fromRgba(AppColors::textSecondary).name(QColor::HexArgb)));
    return label;
}

QWidget *mentionDivider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(AppColors::rule));
    line->setPalette(palette);
    return line;
}

} // namespace

SendMentionList::SendMentionList(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("SendMentionList"));
    if (showMentionAll()) {
        m_rows.append(MentionMember{kAll});
    }
    m_rows.append(m_props.members);
    build();
    qApp->installEventFilter(this);
}

SendMentionList::~SendMentionList()
{
    qApp->removeEventFilter(this);
}

bool SendMentionList::showMentionAll() const
{
    return m_props.canMentionAll && m_props.keyWords.size() == 1;
}

QString SendMentionList::headerText() const
{
    if (m_props.keyWords.size() < 2) {
        return QStringLiteral("域成员");
    }
    return QStringLiteral("符合 ") + m_props.keyWords + QStringLiteral(" 的成员");
}

int SendMentionList::scrollOffset() const
{
    return m_scroll->verticalScrollBar()->value();
}

void SendMentionList::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    // Styled on the bar alone: a style sheet on the area would style every row under it, and
    // polishing and measuring a list's rows through it cost more than building them.
    m_scroll->verticalScrollBar()->setStyleSheet(app_theme::scrollBarStyleSheet(app_theme::ScrollBarTheme::panel()));
    m_scroll->viewport()->setAutoFillBackground(false);
    // A click on a row leaves the focus in the field: a scroll area takes it by default, and
    // the field's focus then comes back only after a delay, so an Enter typed right after the
    // click was lost.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_scroll);

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    const QString keyword = m_props.keyWords.toHtmlEscaped();
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString uid = m_rows[i].uid;
        if (uid == kAll) {
            auto *row = new MentionAllItem(i == m_selectedIndex, [this] {
                if (m_props.onChoose) {
                    m_props.onChoose(kAll);
                }
            }, column);
            layout->addWidget(row);
            m_rowViews.append(row);
            layout->addWidget(mentionDivider(column));
            layout->addWidget(mentionHeader(QStringLiteral("域成员"), column));
            continue;
        }
        if (i == 0) {
            const QString html = m_props.keyWords.size() < 2
                ? QStringLiteral("域成员")
                : QStringLiteral("符合 <span style=\"color:#%1\">%2</span> 的成员")
                      .arg(QString::number(AppColors::accent & 0xFFFFFF, 16), keyword);
            layout->addWidget(mentionHeader(html, column));
        }
        auto *row = new SendMentionListItem(uid, i == m_selectedIndex, [this](const QString &chosen) {
            if (m_props.onChoose) {
                m_props.onChoose(chosen);
            }
        }, column, m_props.users != nullptr ? *m_props.users : UserSource::current(), ImageSource::current());
        layout->addWidget(row);
        m_rowViews.append(row);
    }
    layout->addStretch(1);
    m_scroll->setWidget(column);
    column->setAutoFillBackground(false); // the area turned it on: the entry's panel shows through
    const int contentHeight = column->sizeHint().height();
    setFixedSize(m_props.width, std::min(contentHeight, kMaxHeight));
}

void SendMentionList::applySelection()
{
    for (int i = 0; i < m_rowViews.size(); ++i) {
        if (auto *member = qobject_cast<SendMentionListItem *>(m_rowViews[i])) {
            member->setSelected(i == m_selectedIndex);
        } else if (auto *all = qobject_cast<MentionAllItem *>(m_rowViews[i])) {
            all->setSelected(i == m_selectedIndex);
        }
    }
}

void SendMentionList::selectNextItem()
{
    if (m_rows.isEmpty()) {
        return;
    }
    m_previousIndex = m_selectedIndex;
    m_selectedIndex = (m_selectedIndex + 1) % m_rows.size();
    applySelection();
    scrollToItem(m_selectedIndex);
}

void SendMentionList::selectPreviousItem()
{
    if (m_rows.isEmpty()) {
        return;
    }
    m_previousIndex = m_selectedIndex;
    m_selectedIndex = m_selectedIndex == 0 ? static_cast<int>(m_rows.size()) - 1 : m_selectedIndex - 1;
    applySelection();
    scrollToItem(m_selectedIndex);
}

void SendMentionList::scrollToItem(int index)
{
    const int delta = m_selectedIndex - m_previousIndex;
    if (delta > 0 && index < 5) {
        return;
    }
    QScrollBar *bar = m_scroll->verticalScrollBar();
    bar->setValue(std::clamp(bar->value() + delta * kRowHeight, bar->minimum(), bar->maximum()));
}

void SendMentionList::chooseSelected()
{
    if (m_selectedIndex >= 0 && m_selectedIndex < m_rows.size() && m_props.onChoose) {
        m_props.onChoose(m_rows[m_selectedIndex].uid);
    }
}

bool SendMentionList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isVisible()) {
        return false;
    }
    // A key travels up from the focused view to its parents; act on its first delivery only.
    auto *widget = static_cast<QWidget *>(watched);
    // Without an active window (no window manager) the application names no focus widget,
    // yet keys still reach the window's own one.
    QWidget *focused = QApplication::focusWidget();
    if (focused == nullptr) {
        focused = widget->window()->focusWidget();
    }
    if (focused != nullptr ? widget != focused : !widget->isWindow()) {
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    const QPointer<SendMentionList> self(this);
    switch (key->key()) {
    case Qt::Key_Up:
        selectPreviousItem();
        break;
    case Qt::Key_Down:
        selectNextItem();
        break;
    case Qt::Key_Return:
        if (!key->isAutoRepeat() && !key->modifiers().testFlag(Qt::KeypadModifier)) {
            // After this key's delivery: the field's listener still sees the list shown and keeps
            // the key from the send bar (choosing hides the list at once).
            QTimer::singleShot(0, this, [self] {
                if (self) {
                    self->chooseSelected();
                }
            });
        }
        break;
    case Qt::Key_Escape:
        if (!key->isAutoRepeat() && m_props.onEscape) {
            m_props.onEscape();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace zeph
