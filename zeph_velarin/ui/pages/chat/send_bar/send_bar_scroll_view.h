#pragma once

#include <QScrollArea>
#include <QWidget>

namespace zeph {

class RichTextFieldBasic;

/// The field's scroll view: at most 96 px high, with an always-visible scrollbar on the right
/// that keeps the caret in view.
class SendBarScrollView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kLimit = 96;
    SendBarScrollView(QWidget *content, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    void ensureCaretVisible(RichTextFieldBasic *field);
};

} // namespace zeph
