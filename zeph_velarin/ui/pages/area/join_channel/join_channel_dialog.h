#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class FixedText;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class AreaJoinChannelCubit;

/// The voice channel's password dialog: the title (or the red error), a digits-only input of at
/// most 15 characters with its counter, "取消" and "确认". It follows the voice join's state and
/// submits the typed password to it; the listener closes it once the channel is entered.
class JoinChannelDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;

    explicit JoinChannelDialog(AreaJoinChannelCubit &cubit, QWidget *parent = nullptr);

    [[nodiscard]] ui::FixedText *title() const { return m_title; }
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *confirmButton() const { return m_confirm; }
    [[nodiscard]] bool canConfirm() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void submit();
    QPointer<AreaJoinChannelCubit> m_cubit;
    ui::TextEditingController *m_controller;
    ui::FixedText *m_title = nullptr;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_confirm = nullptr;
    bool m_focused = false;
};

} // namespace zeph
