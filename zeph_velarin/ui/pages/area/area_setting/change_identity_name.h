#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class ChangeIdentityNameBloc;

/// "更改身份组名称": the role name input (at most 10 user-perceived characters, with a
/// counter) starting with the role's name, "取消" and "保存". Trailing blanks are not sent.
class ChangeIdentityName final : public QWidget {
    Q_OBJECT
public:
    explicit ChangeIdentityName(ChangeIdentityNameBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }

private:
    void render();
    void submit();
    QPointer<ChangeIdentityNameBloc> m_bloc;
    ui::TextEditingController *m_controller;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
};

} // namespace zeph
