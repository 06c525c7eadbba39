#pragma once

#include <QFont>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
}

namespace zeph {

struct InviteContentProps {
    bool fromSelf = false;
    QString areaId;
    QString areaName;
    QString areaAvatar;
    QString channelId;
    QString channelName;
    QString channelType;
    int width = 320;
    /// "进入": enter the channel (area id, channel id, channel type).
    std::function<void(const QString &, const QString &, const QString &)> enter;
};

/// A valid invitation: who sent it, the area and channel, and "进入" (162 px high).
class InviteContent final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 162;
    explicit InviteContent(InviteContentProps props, QWidget *parent = nullptr);

    [[nodiscard]] const InviteContentProps &props() const { return m_props; }
    [[nodiscard]] ui::BoxedText *enterButton() const { return m_enter; }
    /// "主页" for the area's home channel (no name), else the channel's name.
    [[nodiscard]] static QString channelLine(const QString &channelName);
    [[nodiscard]] static QString title(bool fromSelf);
    /// The card's text in `size` px.
    [[nodiscard]] static QFont cardFont(int size);
    /// Paints what every invitation card starts with, the title line and a `panelHeight` high
    /// panel below it, in a card `width` wide; the panel's rectangle.
    static QRectF paintFrame(QPainter &p, int width, bool fromSelf, int panelHeight);
    /// What "进入" does.
    void enter();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    InviteContentProps m_props;
    ui::BoxedText *m_enter;
};

} // namespace zeph
