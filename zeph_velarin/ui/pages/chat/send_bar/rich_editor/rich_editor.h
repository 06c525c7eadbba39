#pragma once

#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"

#include <QWidget>

namespace zeph {

class RichTextFieldBasic;

/// The pane's field: many lines, Enter writes a line feed, the hint by mode, the style
/// shortcuts through its listener (`isRichEditor` true). It asks for the focus after its first
/// frame and takes it on every expanded focus request.
class RichEditor final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kMusicHint = QStringLiteral("请输入 歌名;;歌手");
    static inline const QString kChatHint = QStringLiteral("请输入问题");

    RichEditor(const RichEditorPageContext &context, QString hintText, QWidget *parent = nullptr);

    [[nodiscard]] RichTextFieldBasic *field() const { return m_field; }
    [[nodiscard]] QString hint() const;

private:
    void buildField();

    RichEditorPageContext m_context;
    QString m_hintText;
    RichTextFieldBasic *m_field = nullptr;
    int m_shownMode = -1;
};

} // namespace zeph
