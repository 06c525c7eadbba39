#include "ui/pages/area/screen_share/screen_share_screen_check.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/radio_dot.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "ui/pages/area/screen_share/screen_share_source_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

// A line of painted text in a given colour and size.
class NoteLine final : public QWidget {
public:
    NoteLine(QString text, QRgb colour, qreal size, QWidget *parent)
        : QWidget(parent)
        , m_text(std::move(text))
        , m_colour(colour)
        , m_size(size)
    {
        setFixedHeight(int(size) + 8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        share_paint::text(painter, QRectF(rect()), m_text, QColor::fromRgba(m_colour), m_size);
    }

private:
    QString m_text;
    QRgb m_colour;
    qreal m_size;
};

} // namespace

ScreenShareScreenCheck::ScreenShareScreenCheck(ScreenShareBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    const auto toggle = [this] {
        if (m_bloc && !m_bloc->isClosed()) {
            m_bloc->add(ScreenShareAllAudioInScreenModeStateUpdate{});
        }
    };
    m_dot = new RadioDot(bloc.state().needShareAllAudioInScreenMode, [toggle](bool) { toggle(); }, this);
    auto *label = new ScreenShareSourceTab(QStringLiteral("共享系统声音"), toggle, this);
    label->setObjectName(QStringLiteral("ScreenShareSoundLabel"));
    label->setIdleColour(app_theme::AppColors::shareLabel);
    m_label = label;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_dot);
    row->addWidget(label);
    row->addStretch();
    auto *note = new NoteLine(QStringLiteral("注意：开启后会把Wendro的语音声也共享出去，你的小伙伴可能会听到回声"),
                              app_theme::AppColors::shareNote, 12, this);
    auto *noteRow = new QHBoxLayout;
    noteRow->setContentsMargins(RadioDot::kSize + 8, 0, 0, 0);
    noteRow->addWidget(note);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(4);
    column->addLayout(row);
    column->addLayout(noteRow);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareScreenCheck::refresh);
}

void ScreenShareScreenCheck::refresh()
{
    if (m_bloc) {
        m_dot->setValue(m_bloc->state().needShareAllAudioInScreenMode);
    }
}

} // namespace zeph
