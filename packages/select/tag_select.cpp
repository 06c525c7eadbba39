#include "select/tag_select.h"

#include "select/text_selection_toolbar.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/overlay/build_context_ext.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace select_ui {

namespace {

constexpr int kFieldHeight = 32;
constexpr int kChevronSize = 16;

app_theme::AppTextStyle chipStyle()
{
    return app_theme::AppTextStyle::of(16, 400, AppColors::textStandard);
}

} // namespace

Tag::Tag(const QString &name, std::function<void(const QString &)> onClose, QWidget *parent)
    : QWidget(parent), m_name(name)
{
    m_close = new ui::BoxedIcon(ui::BoxedIconProps{.source = QStringLiteral("assets/vectors/Dismiss.svg"),
                                                   .size = 8,
                                                   .colorType = ui::IconColorType::normal,
                                                   .onTap = [onClose, name] {
                                                       if (onClose) {
                                                           onClose(name);
                                                       }
                                                   }},
                                this);
}

QSize Tag::sizeHint() const
{
    const QSizeF text = ui::FixedText::measure(ui::FixedTextProps{.text = m_name, .style = chipStyle()});
    const int width = qMin(350, qCeil(text.width()) + 8 + 4 + m_close->sizeHint().width() + 8);
    return QSize(width, 28);
}

void Tag::resizeEvent(QResizeEvent *)
{
    const QSize icon = m_close->sizeHint();
    m_close->setGeometry(width() - 8 - icon.width(), (height() - icon.height()) / 2, icon.width(), icon.height());
}

void Tag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2, 2);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
    ui::FixedTextProps text{.text = m_name, .style = chipStyle()};
    const qreal lineHeight = ui::FixedText::rowHeight(text);
    ui::FixedText::paint(painter, QRectF(8, (height() - lineHeight) / 2, width() - 20 - m_close->width(), lineHeight), text);
}

// Clicks on the chip are taken and do nothing.
void Tag::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Tag::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

TagSelectControl::TagSelectControl(QWidget *parent) : QWidget(parent)
{
    m_chipRow = new QWidget(this);
    m_chipLayout = new QHBoxLayout(m_chipRow);
    m_chipLayout->setContentsMargins(0, 0, 0, 0);
    m_chipLayout->setSpacing(4);
    m_field = new QLineEdit(this);
    m_field->setFrame(false);
    m_field->setMaxLength(kMaxLength);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setFont(app_theme::AppTextStyle::of(16, 400, AppColors::textHighlight).font());
    m_field->installEventFilter(this);
    CustomDesktopTextSelectionToolbar::install(m_field);
    m_chevron = new ui::FixedIcon(ui::FixedIconProps{.source = QStringLiteral("assets/vectors/chevronDown.svg"),
                                                     .size = kChevronSize,
                                                     .colorType = ui::IconColorType::normal,
                                                     .baseColor = QColor::fromRgba(AppColors::textSecondary)},
                                  this);
    m_chevron->installEventFilter(this);
    m_menu = new ContextMenuMixin(this);
    m_typed = new ValueNotifier<QString>(QString(), this);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_typed->setValue(text);
        showDiagMenus();
    });
    connect(m_field, &QLineEdit::returnPressed, this, &TagSelectControl::submit);
    connect(&isContextMenuShow(), &ContextMenuShowFlag::changed, this, [this](bool shown) {
        m_menuOpen = m_menu->isOpen() ? shown : false;
        update();
    });
    refreshLook();
}

TagSelectControl::~TagSelectControl()
{
    m_menu->dismissMenu();
}

QList<Tag *> TagSelectControl::chips() const
{
    return m_chipRow->findChildren<Tag *>(QString(), Qt::FindDirectChildrenOnly);
}

QColor TagSelectControl::textColor() const
{
    if (isReadOnly()) {
        return QColor::fromRgba(AppColors::midGrey);
    }
    return QColor::fromRgba(m_field->hasFocus() ? AppColors::textHighlight : AppColors::textSecondary);
}

QColor TagSelectControl::lineColor() const
{
    if (m_field->hasFocus() || m_menuOpen) {
        return QColor::fromRgba(AppColors::textHighlight);
    }
    return QColor::fromRgba(isReadOnly() ? AppColors::ruleStrong : AppColors::rule);
}

void TagSelectControl::refreshLook()
{
    m_field->setReadOnly(isReadOnly());
    m_field->setPlaceholderText(isReadOnly() ? QString() : kPlaceholder);
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Text, textColor());
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(AppColors::textSecondary));
    palette.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(palette);
    m_chipRow->setVisible(!m_tags.isEmpty());
    resizeEvent(nullptr);
    update();
}

void TagSelectControl::addTag(const QString &text)
{
    const QString tag = text.trimmed();
    if (tag.isEmpty()) {
        return;
    }
    m_field->clear();
    m_tags.append(tag);
    auto *chip = new Tag(tag, [this](const QString &) {
        if (m_onClear) {
            const auto onClear = m_onClear;
            onClear();
        }
    });
    m_chipLayout->addWidget(chip);
    chip->show();
    refreshLook();
}

void TagSelectControl::clearTags()
{
    while (!m_tags.isEmpty()) {
        m_tags.removeLast();
        const auto all = chips();
        if (!all.isEmpty()) {
            delete all.last();
        }
    }
    refreshLook();
}

void TagSelectControl::submit()
{
    QString text = m_field->text();
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    if (!text.isEmpty() && m_onSubmit) {
        const auto onSubmit = m_onSubmit;
        onSubmit(text);
    }
}

void TagSelectControl::showDiagMenus()
{
    const auto anchor = ui::BuildContextExt::toGlobalLeftBottom(this);
    const auto size = ui::BuildContextExt::renderSize(this);
    if (!anchor || !size) {
        return;
    }
    m_menu->showContextMenu(*anchor, m_menu->allActions(),
                            ContextMenuOptions{.filterL1 = m_typed,
                                               .link = this,
                                               .maxHeight = kMenuHeight,
                                               .menuWidth = size->width(),
                                               .popMode = PopMode::mirrorMode});
    m_menuOpen = m_menu->isOpen() && isContextMenuShow().value();
    update();
}

bool TagSelectControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            showDiagMenus();
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QTimer::singleShot(0, this, &TagSelectControl::refreshLook);
        }
    } else if (watched == m_chevron) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_chevronArmed = true;
            m_field->setFocus(Qt::MouseFocusReason);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_chevronArmed) {
            m_chevronArmed = false;
            showDiagMenus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TagSelectControl::resizeEvent(QResizeEvent *)
{
    int left = 0;
    if (!m_tags.isEmpty()) {
        const QSize chips = m_chipLayout->sizeHint();
        const int width = qMin(chips.width(), this->width() / 2);
        m_chipRow->setGeometry(0, qMax(0, (height() - 2 - 4 - chips.height()) / 2) - 1, width, chips.height());
        left = width + 4;
    }
    m_chevron->setGeometry(width() - kChevronSize, (height() - 2 - kChevronSize) / 2, kChevronSize, kChevronSize);
    m_field->setGeometry(left, 0, qMax(0, width() - left - kChevronSize - 4), height() - 2);
}

void TagSelectControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 2, width(), 2), lineColor());
}

} // namespace select_ui
