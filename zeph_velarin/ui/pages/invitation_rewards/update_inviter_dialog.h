#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
class DialogRoute;
class UnderLineInput;
} // namespace ui

namespace zeph {

class InvitationRewardsBloc;

/// "填写邀请码": a six-character code of letters and digits; "确定" (and Enter) only at six.
class UpdateInviterDialog final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("填写邀请码");
    static constexpr int kCodeLength = 6;

    UpdateInviterDialog(InvitationRewardsBloc &bloc, std::function<void()> close, QWidget *parent = nullptr);

    [[nodiscard]] const QString &typedCode() const { return m_code; }
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *confirmButton() const { return m_confirm; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    /// What "确定" and Enter do: submits a complete code; nothing otherwise.
    void submit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setCode(const QString &code);
    QPointer<InvitationRewardsBloc> m_bloc;
    QString m_code;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_confirm = nullptr;
    ui::BoxedText *m_cancel = nullptr;
};

/// Marks the dialog open on the holder, then shows it in the basic dialog (350 px, transparent);
/// it closes itself, fetching the activity again, once a submitted code is accepted.
ui::DialogRoute *openUpdateInviterDialog(QWidget *context, InvitationRewardsBloc &bloc);

} // namespace zeph
