#pragma once

#include "etc/toast/toast_presenter.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace zeph {

class ToastWrapper;

/// The toast layer of the main window: a child covering the whole window that lets every
/// pointer event through and places each toast as its request says. Install it with
/// `ToastService::setPresenter`.
class ToastOverlay final : public QWidget, public ToastPresenter {
    Q_OBJECT

public:
    /// `window` is the top-level window the layer covers (it follows its size).
    explicit ToastOverlay(QWidget *window);

    void present(const ToastRequest &request) override;
    /// The toasts on screen, oldest first.
    [[nodiscard]] QList<ToastWrapper *> toasts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(ToastWrapper *toast, const ToastRequest &request);
    QList<QPointer<ToastWrapper>> m_toasts;
};

} // namespace zeph
