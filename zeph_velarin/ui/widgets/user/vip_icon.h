#pragma once

#include <QWidget>

namespace zeph {

/// The membership badge of the profile card (129 x 45); an empty view for non-members.
class VipIcon final : public QWidget {
    Q_OBJECT
public:
    explicit VipIcon(bool member, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_member;
};

} // namespace zeph
