#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
class RenameForm;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class AccountUpdateNameCubit;
class UserBloc;

/// The name dialog's body: "更改用户名", the name with its "n/10" counter, "取消" and "保存".
/// Saving (the button or Enter, only while the name is acceptable) sends the name through the
/// holder and runs `onSaved` at once (the page drops the cached copy of the user there).
class UpdateNameContent final : public QWidget {
    Q_OBJECT
public:
    UpdateNameContent(UserBloc &user, AccountUpdateNameCubit &cubit, std::function<void()> onSaved, QWidget *parent = nullptr);

    /// A trimmed name that is not empty, at most 10 characters, and the holder agrees.
    [[nodiscard]] bool acceptable() const;
    void save();
    [[nodiscard]] ui::UnderLineInput *input() const;
    [[nodiscard]] ui::TextEditingController *controller() const;
    [[nodiscard]] ui::BoxedText *saveButton() const;
    [[nodiscard]] ui::BoxedText *cancelButton() const;

protected:
    /// Its own dark panel: the dialog around it is transparent.
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<AccountUpdateNameCubit> m_cubit;
    std::function<void()> m_onSaved;
    QString m_name;
    ui::RenameForm *m_form;
};

} // namespace zeph
