#pragma once

#include <QWidget>

namespace zeph {

/// The light rounded frame of the dialog's column.
class ChannelInvitationWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit ChannelInvitationWrapper(QWidget *column, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
