#include "gallery_composer.h"

#include "gallery_sheet.h"

#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>

using namespace zeph;

namespace gallery {

namespace {

QWidget *field(RichEditingController *controller, bool focused, int height = 40)
{
    auto *view = new SendBarTextField({QStringLiteral("发送到 #大厅"), controller, nullptr, {}, {}, {}});
    view->setFixedSize(420, height);
    if (!focused) {
        view->field()->setFocusPolicy(Qt::NoFocus); // the sheet's window would focus it first
    } else {
        // A focus frame without a real focus: the sheet is one window.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(view->field(), &in);
    }
    return view;
}

} // namespace

bool composerFieldSheet(const QString &out)
{
    auto *sheet = new GallerySheet(QStringLiteral("Composer text field"), {QStringLiteral("unfocused"), QStringLiteral("focused")});
    auto *empty = new RichEditingController(sheet);
    sheet->addRow(QStringLiteral("empty with hint"), {{field(empty, false), Drive::none}, {field(empty, true), Drive::none}});
    auto *styled = new RichEditingController(sheet);
    styled->setValue({QStringLiteral("**粗体** *斜体* ~~删除~~ <u>下划线<u> (met)All(met) 你好 (met)10001(met) www.example.com"),
                      TextSelection{2, 4}, {}});
    sheet->addRow(QStringLiteral("marks, chips, link, selection"),
                  {{field(styled, false, 52), Drive::none}, {field(styled, true, 52), Drive::none}});
    auto *tall = new RichEditingController(sheet);
    QString body;
    for (int i = 1; i <= 8; ++i) {
        body += QStringLiteral("第 %1 行 line %1\n").arg(i);
    }
    tall->setText(body.trimmed());
    auto *scroll = new QScrollArea;
    scroll->setFixedSize(440, 96);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(field(tall, true, 8 * 20 + 8));
    sheet->addRow(QStringLiteral("taller than the bar: scrollbar"), {{scroll, Drive::none}, {new QWidget, Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("composer_field"));
    delete sheet;
    return ok;
}

bool composerLongParagraphSheet(const QString &out)
{
    auto *sheet = new GallerySheet(QStringLiteral("Composer: one long paragraph"),
                                   {QStringLiteral("in stretches"), QStringLiteral("one layout")});
    auto *controller = new RichEditingController(sheet);
    QString body;
    for (int i = 0; body.size() < 1800; ++i) {
        body += QStringLiteral("第%1句，**粗体**和(met)10001(met)成员 with some words between spaces, 然后是一些汉字。").arg(i);
    }
    controller->setValue({body, TextSelection::collapsed(700), {}});
    const auto view = [&](int stretchLength) {
        auto *field = new RichTextFieldBasic({controller, {}, 1, 60, 14, stretchLength});
        field->setFixedWidth(420);
        field->setFixedHeight(field->sizeHint().height());
        field->setFocusPolicy(Qt::NoFocus);
        return field;
    };
    QWidget *cut = view(RichTextFieldBasic::Props{}.stretchLength);
    QWidget *whole = view(1 << 30);
    // A keystroke after the first layout, then a selection over several stretches' ends.
    controller->replaceSelection(QStringLiteral("x"));
    controller->setSelection({130, 1500});
    for (QWidget *field : {cut, whole}) {
        field->setFixedHeight(field->sizeHint().height());
    }
    sheet->addRow(QStringLiteral("typed into, a selection across its stretches"), {{cut, Drive::none}, {whole, Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("composer_long_paragraph"));
    delete sheet;
    return ok;
}

} // namespace gallery
