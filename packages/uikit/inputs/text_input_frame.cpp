#include "uikit/inputs/text_input_frame.h"

#include "app_theme/app_text_style.h"
#include "uikit/inputs/text_length.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

TextInputFrame::TextInputFrame(InputFrameGeometry geometry, QWidget *parent)
    : QWidget(parent), m_geometry(geometry)
{
    m_field = new InputField(this);
    m_trailing = new QWidget(this);
    m_trailingLayout = new QHBoxLayout(m_trailing);
    m_trailingLayout->setContentsMargins(0, 0, 0, 0);
    m_trailingLayout->setSpacing(0);
    setFocusProxy(m_field);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFrameGeometry(geometry);
    connect(m_field, &InputField::focusChanged, this, [this](bool focused) {
        onFocusChange(focused);
        m_focused = focused;
        refresh();
    });
    connect(m_field, &QLineEdit::textChanged, this, [this] { update(); });
}

bool TextInputFrame::isFocused() const
{
    return m_focused || window()->focusWidget() == m_field;
}

TextInputFrame::~TextInputFrame()
{
    disconnect(m_field, nullptr, this, nullptr);
}

QString TextInputFrame::text() const
{
    return m_field->text();
}

QString TextInputFrame::counter() const
{
    return m_counterMax ? counterText(m_field->text(), *m_counterMax) : QString();
}

QSize TextInputFrame::sizeHint() const
{
    const int height = m_geometry.kind == InputFrameGeometry::Kind::underline
                           ? m_geometry.fieldHeight + m_geometry.gap + m_geometry.ruleHeight
                           : m_geometry.fieldHeight;
    return {240, height};
}

void TextInputFrame::setCounterMax(std::optional<int> maxLength)
{
    m_counterMax = maxLength;
    update();
}

void TextInputFrame::addTrailing(QWidget *widget, int spaceAfter)
{
    m_trailingLayout->addWidget(widget, 0, Qt::AlignVCenter);
    if (spaceAfter > 0) {
        m_trailingLayout->addSpacing(spaceAfter);
    }
    layoutChildren();
}

void TextInputFrame::setFrameGeometry(InputFrameGeometry geometry)
{
    m_geometry = geometry;
    m_field->setFont(app_theme::AppTextStyle::of(geometry.textSize, 400, AppColors::textHighlight).font());
    setFixedHeight(sizeHint().height());
    layoutChildren();
}

void TextInputFrame::refresh()
{
    layoutChildren();
    const InputLook current = look();
    m_field->setColors(current.text, current.hint, current.selection);
    update();
}

void TextInputFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const InputLook current = look();
    if (m_geometry.kind == InputFrameGeometry::Kind::underline) {
        const QRectF rule(0, height() - m_geometry.ruleHeight, width(), m_geometry.ruleHeight);
        QPainterPath path;
        path.addRoundedRect(rule, m_geometry.ruleRadius, m_geometry.ruleRadius);
        painter.fillPath(path, current.line);
    } else {
        const qreal half = m_geometry.borderWidth / 2;
        const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
        painter.setPen(QPen(current.line, m_geometry.borderWidth));
        painter.setBrush(current.fill);
        painter.drawRoundedRect(box, m_geometry.radius, m_geometry.radius);
    }
    if (m_counterMax) {
        const auto style = app_theme::AppTextStyle::of(12, 400, current.text.rgba());
        painter.setFont(style.font());
        painter.setPen(current.text);
        const QRectF area(0, m_geometry.counterTop, width() - m_geometry.counterRight, 18);
        painter.drawText(area, Qt::AlignRight | Qt::AlignTop, counter());
    }
}

void TextInputFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void TextInputFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void TextInputFrame::layoutChildren()
{
    const QSize trailingSize = m_trailing->sizeHint();
    const int fieldHeight = m_geometry.fieldHeight;
    m_trailing->setGeometry(width() - trailingSize.width(), (fieldHeight - trailingSize.height()) / 2,
                            trailingSize.width(), trailingSize.height());
    const int textRight = std::max(m_geometry.rightInset, trailingSize.width());
    m_field->setGeometry(m_geometry.leftInset, 0, std::max(0, width() - m_geometry.leftInset - textRight),
                         fieldHeight);
}

} // namespace ui
