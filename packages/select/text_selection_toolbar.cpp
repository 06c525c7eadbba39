#include "select/text_selection_toolbar.h"

#include "select/context_menu_action.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/overlay/escape_closer.h"
#include "uikit/inputs/text_field_menu_hook.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "app_theme/app_colors.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace select_ui {

namespace {

constexpr int kWidth = 180;
constexpr int kButtonHeight = 36;
constexpr int kAreaPadding = 8;

const char *const kMenuProperty = "select_ui_text_menu";

QString labelOf(TextEditingKind kind)
{
    switch (kind) {
    case TextEditingKind::cut:
        return QStringLiteral("剪切");
    case TextEditingKind::copy:
        return QStringLiteral("复制");
    case TextEditingKind::paste:
        return QStringLiteral("粘贴");
    case TextEditingKind::selectAll:
        return QStringLiteral("全选");
    case TextEditingKind::other:
        break;
    }
    return {};
}

bool clipboardHasText()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

} // namespace

CustomDesktopTextSelectionToolbarButton::CustomDesktopTextSelectionToolbarButton(const QString &label,
                                                                                 std::function<void()> onPressed,
                                                                                 QWidget *parent)
    : ui::InteractiveView(parent), m_label(label), m_onPressed(std::move(onPressed))
{
    setFixedSize(kWidth, kButtonHeight);
}

QColor CustomDesktopTextSelectionToolbarButton::contentColor() const
{
    return QColor::fromRgba(isPressed() ? AppColors::textSecondary : AppColors::textStandard);
}

QColor CustomDesktopTextSelectionToolbarButton::backgroundColor() const
{
    return QColor::fromRgba(isHovering() ? AppColors::rule : AppColors::panel);
}

void CustomDesktopTextSelectionToolbarButton::tapped(const QPoint &)
{
    if (m_onPressed) {
        const auto action = m_onPressed;
        action();
    }
}

void CustomDesktopTextSelectionToolbarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, backgroundColor());
    const QColor color = contentColor();
    ui::FixedTextProps text{.text = m_label, .style = app_theme::AppTextStyle::of(14, 400, color.rgba())};
    const qreal lineHeight = ui::FixedText::rowHeight(text);
    ui::FixedText::paint(painter, QRectF(12, (height() - lineHeight) / 2, width() - 24 - 20, lineHeight), text);
    const QString icon = ContextMenuBase::iconFor(m_label);
    if (!icon.isEmpty()) {
        ui::FixedIcon::paint(painter, QPointF(width() - 12 - 20, (height() - 20) / 2.0),
                             ui::FixedIconProps{.source = icon, .size = 20, .baseColor = color, .fit = ui::BoxFit::fill});
    }
}

CustomDesktopTextSelectionToolbar::CustomDesktopTextSelectionToolbar(QWidget *field, QList<TextEditingEntry> entries)
    : m_field(field)
{
    setObjectName(QStringLiteral("text_selection_toolbar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto &entry : entries) {
        auto onPressed = entry.onPressed;
        auto *button = new CustomDesktopTextSelectionToolbarButton(entry.label, [this, onPressed] {
            QPointer<CustomDesktopTextSelectionToolbar> self(this);
            if (onPressed) {
                onPressed();
            }
            if (self) {
                close();
            }
        });
        column->addWidget(button);
        m_buttons.append(button);
    }
    setFixedSize(kWidth, kButtonHeight * static_cast<int>(entries.size()));
    m_outsidePress = new ui::TransparentPointerMaskLayer(field, [self = QPointer(this)] {
        if (self) {
            self->close();
        }
    }, {}, this);
    new ui::EscapeCloser(field, [self = QPointer(this)] {
        if (self) {
            self->close();
        }
    }, this);
}

void CustomDesktopTextSelectionToolbar::close()
{
    if (m_field) {
        m_field->setProperty(kMenuProperty, QVariant());
    }
    if (auto *overlay = qobject_cast<ui::OverlayHost *>(parentWidget())) {
        overlay->remove(this);
    } else {
        deleteLater();
    }
}

CustomDesktopTextSelectionToolbar *CustomDesktopTextSelectionToolbar::openMenu(const QWidget *field)
{
    return qobject_cast<CustomDesktopTextSelectionToolbar *>(field->property(kMenuProperty).value<QObject *>());
}

CustomDesktopTextSelectionToolbar *CustomDesktopTextSelectionToolbar::contextMenuBuilder(QWidget *field, QPoint anchor,
                                                                                         QList<TextEditingEntry> entries)
{
    if (field == nullptr || entries.isEmpty()) {
        return nullptr;
    }
    if (auto *open = openMenu(field)) {
        open->close();
    }
    dealStateList(entries);
    auto *menu = new CustomDesktopTextSelectionToolbar(field, std::move(entries));
    QWidget *window = field->window();
    menu->move(place(window->size(), anchor, menu->size()));
    field->setProperty(kMenuProperty, QVariant::fromValue<QObject *>(menu));
    ui::OverlayHost::of(window)->insert(menu);
    return menu;
}

QList<TextEditingEntry> &CustomDesktopTextSelectionToolbar::dealStateList(QList<TextEditingEntry> &items)
{
    if (items.size() < 2) {
        return items;
    }
    qsizetype cut = -1;
    qsizetype copy = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].kind == TextEditingKind::cut) {
            cut = i;
        } else if (items[i].kind == TextEditingKind::copy) {
            copy = i;
        }
    }
    if (cut >= 0 && copy >= 0) {
        items.swapItemsAt(cut, copy);
    }
    return items;
}

QPoint CustomDesktopTextSelectionToolbar::place(QSize window, QPoint anchor, QSize size, int topInset)
{
    const QRect area(kAreaPadding, topInset + kAreaPadding, window.width() - 2 * kAreaPadding,
                     window.height() - topInset - 2 * kAreaPadding);
    const int x = qMax(area.left(), qMin(anchor.x(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(anchor.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

QList<TextEditingEntry> CustomDesktopTextSelectionToolbar::editingEntries(QLineEdit *field)
{
    QList<TextEditingEntry> entries;
    const bool obscured = field->echoMode() != QLineEdit::Normal;
    const bool selected = field->hasSelectedText();
    QPointer<QLineEdit> guard(field);
    const auto entry = [&](TextEditingKind kind, std::function<void(QLineEdit *)> run) {
        entries.append({kind, labelOf(kind), [guard, run] {
                            if (guard) {
                                run(guard.data());
                            }
                        }});
    };
    if (selected && !obscured && !field->isReadOnly()) {
        entry(TextEditingKind::cut, [](QLineEdit *f) { f->cut(); });
    }
    if (selected && !obscured) {
        entry(TextEditingKind::copy, [](QLineEdit *f) { f->copy(); });
    }
    if (!field->isReadOnly() && clipboardHasText()) {
        entry(TextEditingKind::paste, [](QLineEdit *f) { f->paste(); });
    }
    if (!field->text().isEmpty() && field->selectedText() != field->text()) {
        entry(TextEditingKind::selectAll, [](QLineEdit *f) { f->selectAll(); });
    }
    return entries;
}

QList<TextEditingEntry> CustomDesktopTextSelectionToolbar::editingEntries(QPlainTextEdit *field)
{
    QList<TextEditingEntry> entries;
    const bool selected = field->textCursor().hasSelection();
    QPointer<QPlainTextEdit> guard(field);
    const auto entry = [&](TextEditingKind kind, void (QPlainTextEdit::*slot)()) {
        entries.append({kind, labelOf(kind), [guard, slot] {
                            if (guard) {
                                (guard.data()->*slot)();
                            }
                        }});
    };
    if (selected && !field->isReadOnly()) {
        entry(TextEditingKind::cut, &QPlainTextEdit::cut);
    }
    if (selected) {
        entry(TextEditingKind::copy, &QPlainTextEdit::copy);
    }
    if (!field->isReadOnly() && clipboardHasText()) {
        entry(TextEditingKind::paste, &QPlainTextEdit::paste);
    }
    const QString text = field->toPlainText();
    if (!text.isEmpty() && field->textCursor().selectedText().size() != text.size()) {
        entry(TextEditingKind::selectAll, &QPlainTextEdit::selectAll);
    }
    return entries;
}

void CustomDesktopTextSelectionToolbar::install(QLineEdit *field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field](const QPoint &position) {
        contextMenuBuilder(field, field->mapTo(field->window(), position), editingEntries(field));
    });
}

void CustomDesktopTextSelectionToolbar::install(QPlainTextEdit *field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field](const QPoint &position) {
        contextMenuBuilder(field, field->viewport()->mapTo(field->window(), position), editingEntries(field));
    });
}

void CustomDesktopTextSelectionToolbar::installAsTextFieldMenu()
{
    ui::TextFieldMenuHook::install([](const ui::TextFieldMenuRequest &request) {
        QWidget *field = request.field;
        if (field == nullptr) {
            return;
        }
        QList<TextEditingEntry> entries;
        if (auto *line = qobject_cast<QLineEdit *>(field)) {
            entries = editingEntries(line);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
            entries = editingEntries(plain);
        }
        entries.removeIf([&request](const TextEditingEntry &entry) {
            const bool copies = entry.kind == TextEditingKind::cut || entry.kind == TextEditingKind::copy;
            const bool edits = entry.kind == TextEditingKind::cut || entry.kind == TextEditingKind::paste;
            return (copies && !request.allowCopy) || (edits && request.readOnly);
        });
        contextMenuBuilder(field, field->window()->mapFromGlobal(request.globalPosition), std::move(entries));
    });
}

void CustomDesktopTextSelectionToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
}

} // namespace select_ui
