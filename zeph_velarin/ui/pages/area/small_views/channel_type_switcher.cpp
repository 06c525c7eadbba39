#include "ui/pages/area/small_views/channel_type_switcher.h"

#include "app_theme/app_colors.h"
#include "app_theme/theme_data_helper.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/interaction/interactive_view.h"
#include "uikit/text_and_icons/icon_painter.h"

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
        // In a light dialog (the create-channel dialog) dark marks on a faint fill.
        const bool light = app_theme::ThemeDataHelper::lightDialog(this);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
        if (m_selected) {
            painter.fillPath(frame, QColor::fromRgba(light ? AppColors::lightInputFill : AppColors::raised));
        } else if (light) {
            painter.setPen(QPen(QColor::fromRgba(AppColors::lightLine), 1));
            painter.drawPath(frame);
        }
        const QColor colour = QColor::fromRgba(light ? (m_selected ? AppColors::lightText : AppColors::lightTextSecondary)
                                                     : (m_selected ? AppColors::textHighlight : AppColors::textSecondary));
        const QString icon = m_selected ? QString(m_icon).replace(QStringLiteral(".svg"), QStringLiteral("_selected.svg")) : m_icon;
        QFont font = painter.font();
        font.setPixelSize(14);
        painter.setFont(font);
        const int textWidth = QFontMetrics(font).horizontalAdvance(m_label);
        const qreal left = (width() - (16 + 6 + textWidth)) / 2.0;
        ui::IconPainter::paint(painter, QRectF(left, (height() - 16) / 2.0, 16, 16), icon, ui::BoxFit::contain, colour);
        painter.setPen(colour);
        painter.drawText(QRectF(left + 22, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
        ui::accessibility::notePaintedText(painter, m_label);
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
