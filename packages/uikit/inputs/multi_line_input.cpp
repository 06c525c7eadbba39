#include "uikit/inputs/multi_line_input.h"

#include "app_theme/app_text_style.h"
#include "uikit/inputs/text_field_menu_hook.h"
#include "uikit/inputs/text_length.h"
#include "uikit/text_and_icons/text_lines.h"
#include "app_theme/app_colors.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using app_theme::AppColors;

namespace ui {

namespace {

// Both owners pass 200; the field never takes more whatever it is given.
constexpr int kMaxLength = 200;
constexpr int kMaxLines = 5;
constexpr int kTopGap = 6;
constexpr int kBottomGap = 5;
constexpr int kRule = 2;
constexpr int kCounterWidth = 68;
constexpr int kCounterHeight = 24;
constexpr int kLineHeight = 24;

} // namespace

MultiLineInput::MultiLineInput(MultiLineInputProps props, QWidget *parent)
    : QWidget(parent), m_props(std::move(props)), m_controller(m_props.controller)
{
    if (!m_controller) {
        m_controller = new TextEditingController({}, this);
    }
    m_editor = new QPlainTextEdit(this);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setPlaceholderText(m_props.hintText);
    m_editor->setFont(app_theme::AppTextStyle::of(16, 400, AppColors::textHighlight).font());
    m_editor->setCursorWidth(1);
    m_editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_editor->document()->setDocumentMargin(0);
    m_editor->viewport()->installEventFilter(this);
    m_editor->installEventFilter(this);
    m_editor->viewport()->setAutoFillBackground(false);
    setFocusProxy(m_editor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_applying = true;
    m_editor->setPlainText(m_controller->text());
    m_applying = false;
    m_accepted = m_editor->toPlainText();
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &MultiLineInput::onContentsChanged);
    connect(m_controller, &TextEditingController::textChanged, this, [this](const QString &text) {
        if (m_applying || text == m_editor->toPlainText()) {
            return;
        }
        m_applying = true;
        m_editor->setPlainText(text);
        m_accepted = text;
        m_applying = false;
        updateLayout();
        update();
    });
    applyColors();
    updateLayout();
}

MultiLineInput::~MultiLineInput()
{
    m_editor->removeEventFilter(this);
    m_editor->viewport()->removeEventFilter(this);
    disconnect(m_editor->document(), nullptr, this, nullptr);
    if (m_controller) {
        disconnect(m_controller, nullptr, this, nullptr);
    }
}

QString MultiLineInput::text() const
{
    return m_editor->toPlainText();
}

QString MultiLineInput::counter() const
{
    return counterText(text(), m_props.maxLength);
}

QSize MultiLineInput::sizeHint() const
{
    return {320, std::max(38, kTopGap + m_lines * kLineHeight + kBottomGap + kRule)};
}

void MultiLineInput::onContentsChanged()
{
    if (m_applying) {
        return;
    }
    QString text = m_editor->toPlainText();
    if (charLength(text) > kMaxLength) {
        // A full field refuses more; otherwise the first characters up to the limit are kept.
        const QString kept = charLength(m_accepted) >= kMaxLength ? m_accepted : leftChars(text, kMaxLength);
        const int cursor = std::min<int>(m_editor->textCursor().position(), int(kept.size()));
        m_applying = true;
        m_editor->setPlainText(kept);
        QTextCursor textCursor = m_editor->textCursor();
        textCursor.setPosition(cursor);
        m_editor->setTextCursor(textCursor);
        m_applying = false;
        text = kept;
    }
    if (text == m_accepted) {
        update();
        return;
    }
    m_accepted = text;
    m_applying = true;
    m_controller->setText(text);
    m_applying = false;
    if (m_props.onChanged) {
        m_props.onChanged(text);
    }
    updateLayout();
    update();
}

bool MultiLineInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        applyColors();
        update();
    } else if (watched == m_editor->viewport() && event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        TextFieldMenuHook::open({m_editor, menuEvent->globalPos(), true, false});
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MultiLineInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor bright = QColor::fromRgba(AppColors::textHighlight);
    const QColor dim = QColor::fromRgba(AppColors::textSecondary);
    painter.fillRect(QRect(0, height() - kRule, width(), kRule), m_focused ? bright : QColor::fromRgba(AppColors::ruleStrong));
    painter.setFont(app_theme::AppTextStyle::of(12, 400, AppColors::textHighlight).font());
    painter.setPen(m_focused ? bright : dim);
    const QRect counterBox(width() - kCounterWidth, height() - kRule - kBottomGap - kCounterHeight, kCounterWidth,
                           kCounterHeight);
    painter.drawText(counterBox, Qt::AlignRight | Qt::AlignBottom, counter());
}

void MultiLineInput::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

void MultiLineInput::updateLayout()
{
    const int fieldWidth = std::max(0, width() - kCounterWidth);
    m_editor->setGeometry(0, kTopGap, fieldWidth, m_lines * kLineHeight);
    // Count wrapped lines ourselves: the editor lays blocks out lazily.
    int lines = 0;
    const qreal lineWidth = std::max(1, fieldWidth - 4);
    for (QTextBlock block = m_editor->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), m_editor->font());
        lines += std::max(1, ui::layoutTextLines(layout, lineWidth).count);
    }
    const int wanted = std::clamp(lines, 1, kMaxLines);
    if (wanted != m_lines) {
        m_lines = wanted;
        m_editor->setGeometry(0, kTopGap, fieldWidth, m_lines * kLineHeight);
        setFixedHeight(sizeHint().height());
        updateGeometry();
    } else if (height() != sizeHint().height()) {
        setFixedHeight(sizeHint().height());
    }
}

void MultiLineInput::applyColors()
{
    QPalette pal = m_editor->palette();
    pal.setColor(QPalette::Text, QColor::fromRgba(m_focused ? AppColors::textHighlight : AppColors::textSecondary));
    pal.setColor(QPalette::PlaceholderText, QColor::fromRgba(AppColors::textSecondary));
    pal.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(pal);
}

} // namespace ui
