#pragma once

#include <QWidget>

namespace zeph {

/// An invitation the service reports as expired: the title over "邀请已失效" (126 px high).
class ExpiredInviteContent final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 126;
    ExpiredInviteContent(int width, bool fromSelf, QWidget *parent = nullptr);
    [[nodiscard]] bool fromSelf() const { return m_fromSelf; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_fromSelf;
};

} // namespace zeph
