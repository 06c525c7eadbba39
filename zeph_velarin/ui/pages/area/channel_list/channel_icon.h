#pragma once

#include "app_theme/app_colors.h"
#include "data/models/channel.h"
#include "ui/pages/area/channel_list/channel_drag.h"

#include <QWidget>

namespace zeph {

/// The kind icon of a channel (14 px small, 24 px large) with its unread dot over the top-right
/// corner for non-voice kinds. The dot is red while the channel's notifications reach the user,
/// grey otherwise, ringed in the colour behind the row.
class ChannelIcon final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        ChannelTypeDetail kind = ChannelTypeDetail::textChannel;
        bool selected = false;
        bool home = false;
        bool unread = false;
        bool large = false;
        bool dotRed = true;
        bool onBackground = false;
        friend bool operator==(const Props &, const Props &) = default;
    };
    explicit ChannelIcon(Props props, QWidget *parent = nullptr);
    void setProps(const Props &props);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] bool showsDot() const;
    [[nodiscard]] QRgb dotColor() const { return m_props.dotRed ? app_theme::AppColors::error : app_theme::AppColors::greyMark; }
    /// The icon file for a kind.
    [[nodiscard]] static QString source(ChannelTypeDetail kind, bool home, bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Props m_props;
};

} // namespace zeph
