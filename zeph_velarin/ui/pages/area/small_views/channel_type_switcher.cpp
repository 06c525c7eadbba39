#include "ui/pages/area/small_views/channel_type_switcher.h"

#include "app_theme/app_colors.h"
#include "ui/interaction/interactive_view.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;

namespace {

class Position final : public ui::InteractiveView {
public:
    Position(QString label, QString icon, std::function<void()> onTap)
        : m_label(std::move(label))
        , m_icon(std::move(icon))
        , m_onTap(std::move(onTap))
    {
        setFixedHeight(40);
        setMinimumWidth(120);
        setCursor(Qt::PointingHandCursor);
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void tapped(const QPoint &) override
    {
        if (m_onTap) {
            m_onTap();
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_selected) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
            painter.fillPath(path, QColor::fromRgba(AppColors::raised));
        }
        const QColor colour = QColor::fromRgba(m_selected ? AppColors::textHighlight : AppColors::textSecondary);
        QFont font = painter.font();
        font.setPixelSize(14);
        painter.setFont(font);
        const int textWidth = QFontMetrics(font).horizontalAdvance(m_label);
        const qreal left = (width() - (16 + 6 + textWidth)) / 2.0;
        ui::IconPainter::paint(painter, QRectF(left, (height() - 16) / 2.0, 16, 16), m_icon, ui::BoxFit::contain, colour);
        painter.setPen(colour);
        painter.drawText(QRectF(left + 22, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    }

private:
    QString m_label;
    QString m_icon;
    std::function<void()> m_onTap;
    bool m_selected = false;
};

} // namespace

ChannelTypeSwitcher::ChannelTypeSwitcher(ChannelType type, std::function<void(ChannelType)> onChanged, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("ChannelTypeSwitcher"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto report = std::make_shared<std::function<void(ChannelType)>>(std::move(onChanged));
    m_positions[0] = new Position(QStringLiteral("文字频道"), QStringLiteral("assets/vectors/area/text_channel.svg"), [report] {
        if (*report) {
            (*report)(ChannelType::text);
        }
    });
    m_positions[1] = new Position(QStringLiteral("语音频道"), QStringLiteral("assets/vectors/area/voice_channel.svg"), [report] {
        if (*report) {
            (*report)(ChannelType::voice);
        }
    });
    m_positions[0]->setObjectName(QStringLiteral("textPosition"));
    m_positions[1]->setObjectName(QStringLiteral("voicePosition"));
    row->addWidget(m_positions[0], 1);
    row->addWidget(m_positions[1], 1);
    setType(type);
}

void ChannelTypeSwitcher::setType(ChannelType type)
{
    m_type = type;
    static_cast<Position *>(m_positions[0])->setSelected(type == ChannelType::text);
    static_cast<Position *>(m_positions[1])->setSelected(type == ChannelType::voice);
}

} // namespace zeph
