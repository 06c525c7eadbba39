#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
}

namespace zeph {

class UserBloc;
class WxBindingBloc;

/// The unbinding dialog's body: "确定要解绑微信账号?", "取消" and "解除绑定". Success refreshes
/// the user and closes; a refusal keeps the dialog for another try. It owns `bloc`.
class UnbindWxContent final : public QWidget {
    Q_OBJECT
public:
    UnbindWxContent(WxBindingBloc *bloc, UserBloc &user, QWidget *parent = nullptr);
    ~UnbindWxContent() override;

    [[nodiscard]] WxBindingBloc &bloc() const { return *m_bloc; }
    [[nodiscard]] ui::BoxedText *unbindButton() const { return m_unbind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WxBindingBloc *m_bloc;
    QPointer<UserBloc> m_user;
    ui::BoxedText *m_unbind = nullptr;
};

} // namespace zeph
