#pragma once

#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class AppFocusCubit;

/// The send bar's field: a `RichTextFieldBasic` with the hint, 1 to 19 lines, bright text only
/// while focused, and the composer's focus rule: a focus request is taken only by the field of
/// the page on screen (area composer and "/area" route agree), never while the rich editor is
/// open, 100 ms after the focus was first let go.
class SendBarTextField final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString hintText;
        RichEditingController *controller = nullptr;
        AppFocusCubit *focus = nullptr;
        /// Whether this composer writes to an area (its state has an area id).
        std::function<bool()> isInArea;
        /// The current route of the main window.
        std::function<QString()> route;
        /// Whether the rich editor is open; closed unless given.
        std::function<bool()> isOpenRichEditor;
    };

    explicit SendBarTextField(Props props, QWidget *parent = nullptr);

    [[nodiscard]] RichTextFieldBasic *field() const { return m_field; }
    [[nodiscard]] bool hasFocus() const { return m_hasFocus; }

private:
    void onFocusRequested();
    [[nodiscard]] bool richEditorOpen() const { return m_props.isOpenRichEditor && m_props.isOpenRichEditor(); }

    Props m_props;
    RichTextFieldBasic *m_field = nullptr;
    bool m_hasFocus = false;
    bool m_firstStamp = true;
};

} // namespace zeph
