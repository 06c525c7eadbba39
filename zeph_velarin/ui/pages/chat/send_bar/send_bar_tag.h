#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace zeph {

/// A tag chip: its children and a small dismiss icon on a dark grey background.
class SendBarTag final : public QWidget {
    Q_OBJECT
public:
    SendBarTag(const QList<QWidget *> &children, std::function<void()> onDismiss, QWidget *parent = nullptr);
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onDismiss;
};

} // namespace zeph
