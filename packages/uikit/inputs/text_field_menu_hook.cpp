#include "uikit/inputs/text_field_menu_hook.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

namespace ui {

namespace {

TextFieldMenuHook::Opener &opener()
{
    static TextFieldMenuHook::Opener instance;
    return instance;
}

void openFallback(const TextFieldMenuRequest &request)
{
    QPointer<QWidget> field = request.field;
    auto *menu = new QMenu(request.field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *line = qobject_cast<QLineEdit *>(request.field)) {
        const bool selected = line->hasSelectedText();
        if (request.allowCopy && !request.readOnly) {
            menu->addAction(QStringLiteral("剪切"), line, &QLineEdit::cut)->setEnabled(selected);
        }
        if (request.allowCopy) {
            menu->addAction(QStringLiteral("复制"), line, &QLineEdit::copy)->setEnabled(selected);
        }
        if (!request.readOnly) {
            menu->addAction(QStringLiteral("粘贴"), line, &QLineEdit::paste);
        }
        menu->addAction(QStringLiteral("全选"), line, &QLineEdit::selectAll);
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(request.field)) {
        if (request.allowCopy) {
            menu->addAction(QStringLiteral("剪切"), text, &QPlainTextEdit::cut);
            menu->addAction(QStringLiteral("复制"), text, &QPlainTextEdit::copy);
        }
        menu->addAction(QStringLiteral("粘贴"), text, &QPlainTextEdit::paste);
        menu->addAction(QStringLiteral("全选"), text, &QPlainTextEdit::selectAll);
    }
    menu->popup(request.globalPosition);
}

} // namespace

void TextFieldMenuHook::install(Opener newOpener)
{
    opener() = std::move(newOpener);
}

void TextFieldMenuHook::open(const TextFieldMenuRequest &request)
{
    if (!request.field) {
        return;
    }
    if (opener()) {
        opener()(request);
    } else {
        openFallback(request);
    }
}

bool TextFieldMenuHook::installed()
{
    return static_cast<bool>(opener());
}

} // namespace ui
