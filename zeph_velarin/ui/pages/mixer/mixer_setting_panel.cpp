#include "ui/pages/mixer/mixer_setting_panel.h"

#include "app_theme/app_colors.h"
#include "app_theme/mixer_colors.h"
#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "ui/pages/mixer/mixer_setting_item.h"
#include "ui/pages/mixer/mixer_setting_title.h"
#include "ui/pages/mixer/mixer_setting_toggle.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

QWidget *groupTitle(const QString &text)
{
    auto *title = new ui::FixedText({.text = text,
                                     .style = app_theme::AppTextStyle::standard().withSize(12).withColor(
                                         QColor::fromRgba(app_theme::AppColors::textDisabled)),
                                     .height = 28,
                                     .maxLines = 1});
    title->setObjectName(QStringLiteral("MixerSettingGroupTitle"));
    title->setContentsMargins(12, 0, 12, 0);
    return title;
}

QWidget *divider()
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("MixerSettingDivider"));
    line->setFixedHeight(9);
    line->setAttribute(Qt::WA_StyledBackground, false);
    return line;
}

} // namespace

MixerSettingPanel::MixerSettingPanel(MixerContext context, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("MixerSettingPanel"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 6, 4, 6);
    column->setSpacing(0);
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this,
                            [](const MixerState &state) {
                                return Shown{state.voiceEntered && env_service::EnvService::enableMixerMoreActions(),
                                             state.channelName,
                                             state.connectionStatus,
                                             qint64(state.networkDelay.count()),
                                             state.isFreeSpeech,
                                             state.speechHotkeyName(),
                                             state.echoCancellation,
                                             state.ai,
                                             state.microphoneBoost};
                            },
                            [this](const Shown &) { rebuild(); });
    } else {
        rebuild();
    }
}

void MixerSettingPanel::close() const
{
    if (m_onClose) {
        m_onClose();
    }
}

void MixerSettingPanel::rebuild()
{
    delete m_content;
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const MixerState &state = m_context.state();
    const QColor text = QColor::fromRgba(app_theme::AppColors::textStandard);
    if (state.voiceEntered && env_service::EnvService::enableMixerMoreActions()) {
        column->addWidget(new MixerSettingTitle(state));
        column->addWidget(new MixerSettingItem({.title = QStringLiteral("前往域详情页"),
                                                .icon = QStringLiteral("assets/vectors/mixer/cube.svg"),
                                                .color = text,
                                                .onTap = [this] {
                                                    m_context.enterArea(m_context.state().channelAreaId);
                                                    close();
                                                }}));
        column->addWidget(new MixerSettingItem({.title = QStringLiteral("退出通话"),
                                                .icon = QStringLiteral("assets/vectors/mixer/call_end.svg"),
                                                .color = QColor::fromRgba(app_theme::AppColors::error),
                                                .onTap = [this] {
                                                    m_context.send(MixerChannelExit{true, QString()});
                                                    close();
                                                }}));
        column->addWidget(divider());
    }
    column->addWidget(groupTitle(QStringLiteral("发言方式")));
    column->addWidget(new MixerSettingToggle({.title = QStringLiteral("自由发言"),
                                              .checked = state.isFreeSpeech,
                                              .onChanged = [context = m_context](bool) {
                                                  context.send(MixerSpeechModeChanged{true});
                                              }}));
    column->addWidget(new MixerSettingToggle({.title = QStringLiteral("按键说话"),
                                              .subtitle = state.speechHotkeyName(),
                                              .checked = !state.isFreeSpeech,
                                              .onChanged = [context = m_context](bool) {
                                                  context.send(MixerSpeechModeChanged{false});
                                              }}));
    column->addWidget(divider());
    column->addWidget(groupTitle(QStringLiteral("语音改善")));
    column->addWidget(new MixerSettingToggle({.title = QStringLiteral("回声消除"),
                                              .checked = state.echoCancellation,
                                              .onChanged = [context = m_context](bool on) {
                                                  context.send(MixerEchoCancellationChange{on});
                                              }}));
    column->addWidget(new MixerSettingToggle({.title = QStringLiteral("AI智能降噪"),
                                              .checked = state.ai,
                                              .onChanged = [context = m_context](bool on) { context.send(MixerAiChanged{on}); }}));
    column->addWidget(new MixerSettingToggle({.title = QStringLiteral("麦克风增强"),
                                              .checked = state.microphoneBoost,
                                              .onChanged = [context = m_context](bool on) {
                                                  context.send(MixerMicrophoneBoostChange{on});
                                              }}));
    column->addWidget(divider());
    column->addWidget(new MixerSettingItem({.title = QStringLiteral("语音设置"),
                                            .icon = QStringLiteral("assets/vectors/mixer/mixer_setting.svg"),
                                            .color = text,
                                            .onTap = [this] {
                                                m_context.navigate(kVoiceSettingRoute);
                                                close();
                                            }}));
    layout()->addWidget(m_content);
    adjustSize();
}

QStringList MixerSettingPanel::rowTitles() const
{
    QStringList titles;
    if (m_content == nullptr) {
        return titles;
    }
    for (QObject *child : m_content->children()) {
        if (auto *item = qobject_cast<MixerSettingItem *>(child)) {
            titles.append(item->props().title);
        } else if (auto *toggle = qobject_cast<MixerSettingToggle *>(child)) {
            titles.append(toggle->props().title);
        } else if (auto *title = qobject_cast<MixerSettingTitle *>(child)) {
            Q_UNUSED(title);
            titles.append(QStringLiteral("title"));
        } else if (auto *text = qobject_cast<ui::FixedText *>(child)) {
            titles.append(text->props().text);
        } else if (child->objectName() == QLatin1String("MixerSettingDivider")) {
            titles.append(QStringLiteral("-"));
        }
    }
    return titles;
}

void MixerSettingPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::MixerColors::popupFill));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    // The dividers are thin lines across the panel.
    if (m_content == nullptr) {
        return;
    }
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::rule), 1));
    for (QObject *child : m_content->children()) {
        if (child->objectName() == QLatin1String("MixerSettingDivider")) {
            const QRect line = static_cast<QWidget *>(child)->geometry().translated(m_content->pos());
            painter.drawLine(QPointF(line.left() + 12, line.center().y() + 0.5), QPointF(line.right() - 12, line.center().y() + 0.5));
        }
    }
}

} // namespace zeph
