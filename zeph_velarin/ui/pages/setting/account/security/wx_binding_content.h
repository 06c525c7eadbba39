#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class UserBloc;
class WxBindingBloc;

/// What the binding dialog shows while the QR page is open in its own window.
class BindingWxContent final : public QWidget {
    Q_OBJECT
public:
    explicit BindingWxContent(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The binding dialog's body. It owns `bloc` (started here: the subscription, then the binding
/// address) and holds the user holder's binding scope while open. A click anywhere on it, or a
/// binding outcome, closes the dialog and hides the runner window; closing ends the holder.
class BindingWxWidget final : public QWidget {
    Q_OBJECT
public:
    BindingWxWidget(WxBindingBloc *bloc, UserBloc &user, QWidget *parent = nullptr);
    ~BindingWxWidget() override;

    [[nodiscard]] WxBindingBloc &bloc() const { return *m_bloc; }
    /// Closes the dialog (when still open) and hides the runner window.
    void goBack();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    WxBindingBloc *m_bloc;
    std::shared_ptr<void> m_bindingScope;
};

} // namespace zeph
