#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class RenameForm;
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
    [[nodiscard]] ui::UnderLineInput *input() const;
    [[nodiscard]] ui::BoxedText *cancelButton() const;
    [[nodiscard]] ui::BoxedText *saveButton() const;

private:
    QPointer<ChangeIdentityNameBloc> m_bloc;
    ui::RenameForm *m_form;
};

} // namespace zeph
