#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace ui {
class BoxedText;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class CopyChannelHolder;

/// Copies a channel under a new name: the explanation, the name input (starting with the source
/// channel's name) and "创建频道", which is enabled while the name can be saved.
class CopyChannel final : public QWidget {
    Q_OBJECT
public:
    explicit CopyChannel(CopyChannelHolder &holder, QWidget *parent = nullptr);

    void copyChannel();
    [[nodiscard]] QLabel *explanation() const { return m_explanation; }
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *createButton() const { return m_create; }

private:
    void render();
    QPointer<CopyChannelHolder> m_holder;
    ui::TextEditingController *m_controller;
    QLabel *m_explanation = nullptr;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_create = nullptr;
};

} // namespace zeph
