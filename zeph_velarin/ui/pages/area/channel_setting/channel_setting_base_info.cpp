#include "ui/pages/area/channel_setting/channel_setting_base_info.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "bloc/observe.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "select/select.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/channel_setting/identity_item_check.h"
#include "ui/pages/area/channel_setting/levels_key.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "uikit/value_controls/gradient_slider.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kContentWidth = 566;
constexpr int kMemberSliderWidth = 566;

QWidget *baseInfoTitle(const QString &text)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(16, 500, AppColors::textStandard), .height = 24});
}

QWidget *baseInfoNote(const QString &text)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(12, 400, AppColors::textSecondary), .height = 18});
}

QWidget *endLabels(const QString &left, const QString &right, bool dim)
{
    auto *row = new QWidget;
    row->setFixedWidth(kContentWidth);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QRgb colour = dim ? AppColors::textSecondary : AppColors::textStandard;
    layout->addWidget(new ui::FixedText({.text = left, .style = AppTextStyle::of(12, 400, colour), .height = 18}));
    layout->addStretch(1);
    layout->addWidget(new ui::FixedText({.text = right, .style = AppTextStyle::of(12, 400, colour), .height = 18}));
    return row;
}

const QList<select_ui::Option<VoiceQuality>> &qualityOptions()
{
    static const QList<select_ui::Option<VoiceQuality>> options{
        {VoiceQuality::bitrate16, QStringLiteral("流畅 - 16kbps"), {}, {}},
        {VoiceQuality::bitrate64, QStringLiteral("高音质 - 64kbps"), {}, {}},
        {VoiceQuality::bitrate128, QStringLiteral("极高音质 - 128kbps"), {}, {}},
        {VoiceQuality::bitrate192, QStringLiteral("无损音质 - 192kbps"), {}, QStringLiteral("可能会出现降噪效果不佳、语音卡顿等问题")},
    };
    return options;
}

const QList<select_ui::Option<VoiceLatency>> &latencyOptions()
{
    static const QList<select_ui::Option<VoiceLatency>> options{
        {VoiceLatency::low, QStringLiteral("低延迟"), {}, {}},
        {VoiceLatency::standard, QStringLiteral("标准延迟"), {}, {}},
    };
    return options;
}

} // namespace

ChannelSettingBaseInfo::ChannelSettingBaseInfo(ChannelSettingBloc &bloc, QList<AreaRole> roles, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_roles(std::move(roles))
    , m_controller(std::make_unique<ui::TextEditingController>(bloc.state().channel ? bloc.state().channel->name : QString()))
{
    setObjectName(QStringLiteral("channelSettingBaseInfo"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    auto *content = new QWidget;
    m_sections = new QVBoxLayout(content);
    // The save bar lies over the last 96 pixels.
    m_sections->setContentsMargins(48, 0, 24, 96);
    m_sections->setSpacing(8);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    bloc::observe(bloc, this, [this](const ChannelSettingState &state) { render(state); });
}

ChannelSettingBaseInfo::~ChannelSettingBaseInfo() = default;

ui::GradientSlider *ChannelSettingBaseInfo::gapSlider() const { return m_gap; }
ui::GradientSlider *ChannelSettingBaseInfo::memberSlider() const { return m_members; }
select_ui::Select<VoiceQuality> *ChannelSettingBaseInfo::qualitySelect() const { return m_quality; }
select_ui::Select<VoiceLatency> *ChannelSettingBaseInfo::latencySelect() const { return m_latency; }
AreaGroupSwitch *ChannelSettingBaseInfo::textMute() const { return m_textMute; }
AreaGroupSwitch *ChannelSettingBaseInfo::voiceMute() const { return m_voiceMute; }

qreal ChannelSettingBaseInfo::memberTooltipOffset(int value)
{
    return qreal(value) / 100.0 * kMemberSliderWidth - kMemberSliderWidth / 2.0;
}

int ChannelSettingBaseInfo::indexInSlider(const QList<GapTextSelector> &choices, std::optional<int> seconds)
{
    const qint64 wanted = seconds.value_or(0);
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].seconds == wanted) {
            return i;
        }
    }
    return 0;
}

void ChannelSettingBaseInfo::render(const ChannelSettingState &state)
{
    // Entering or leaving edit mode (cancel, reload) shows the state's name again.
    if (!m_edit || *m_edit != state.edit) {
        m_edit = state.edit;
        m_controller->setText(state.channel ? state.channel->name : QString());
    }
    QStringList labels;
    for (const GapTextSelector &choice : state.gapTextSelector) {
        labels.append(choice.label + QLatin1Char('=') + QString::number(choice.seconds));
    }
    const QString key = QStringList{state.edit ? QStringLiteral("edit") : QStringLiteral("view"),
                                    QString::number(state.channel ? int(state.channel->channelType) : -1),
                                    labels.join(QLatin1Char(';')),
                                    state.channel ? channel_setting_parts::levelsKey(state.channel->disableText) : QString(),
                                    state.channel ? channel_setting_parts::levelsKey(state.channel->disableVoice) : QString(),
                                    state.edit ? QString() : QString::number(state.maxMembers)}
                            .join(QLatin1Char('|'));
    if (key != m_key) {
        m_key = key;
        rebuild(state);
    }
    update(state);
}

void ChannelSettingBaseInfo::rebuild(const ChannelSettingState &state)
{
    while (QLayoutItem *item = m_sections->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // It may be the switch being clicked.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_gapEnds.clear();
    QPointer<ChannelSettingBloc> bloc = m_bloc;
    const bool edit = state.edit;
    auto section = [this](QWidget *widget, int gapBefore = 0) {
        if (gapBefore > 0) {
            m_sections->addSpacing(gapBefore);
        }
        m_sections->addWidget(widget, 0, Qt::AlignLeft);
    };

    section(baseInfoTitle(QStringLiteral("频道名称")), 8);
    m_name = new ui::UnderLineInput({.hintText = QStringLiteral("请输入频道名称"),
                                     .disabled = !edit,
                                     .controller = m_controller.get(),
                                     .onChanged = [bloc, edit](const QString &text) {
                                         if (bloc && edit) {
                                             bloc->add(ChangeChannelBaseInfo{.name = text});
                                         }
                                     },
                                     .maxLength = ChannelSettingState::kMaxNameLength,
                                     .showCounter = true});
    m_name->setObjectName(QStringLiteral("channelNameInput"));
    m_name->setAccessibleName(QStringLiteral("频道名称"));
    m_name->setFixedWidth(kContentWidth);
    section(m_name);

    if (state.isTextChannel()) {
        section(baseInfoTitle(QStringLiteral("发言间隔")), 24);
        section(baseInfoNote(QStringLiteral("用户发送一条消息后，需等待一段时间才可发送下一条消息")));
        const QList<GapTextSelector> choices = state.gapTextSelector;
        if (choices.isEmpty()) {
            auto *space = new QWidget;
            space->setFixedSize(kContentWidth, 40);
            section(space);
        } else {
            const int n = int(choices.size());
            m_gap = new ui::GradientSlider({.min = 0,
                                            .max = qreal(std::max(0, n - 1)),
                                            .width = kContentWidth,
                                            .divisions = n > 1 ? std::optional<int>(n - 1) : std::nullopt,
                                            .onChanged = [bloc, choices, edit](qreal value) {
                                                const int index = std::clamp(int(std::floor(value)), 0, int(choices.size()) - 1);
                                                if (bloc && edit) {
                                                    bloc->add(ChangeChannelBaseInfo{.textGapSecond = int(choices[index].seconds)});
                                                }
                                            }});
            m_gap->setObjectName(QStringLiteral("speakingInterval"));
            m_gap->setAccessibleName(QStringLiteral("发言间隔"));
            m_gap->setEnabled(edit);
            // The column scrolls: controls keep their height instead of being squeezed.
            m_gap->setFixedHeight(m_gap->sizeHint().height());
            section(m_gap, 8);
            if (n >= 2) {
                m_gapEnds = {choices.first().label, choices.last().label};
                section(endLabels(choices.first().label, choices.last().label, !edit));
            }
        }
        section(baseInfoTitle(QStringLiteral("频道禁言")), 24);
        section(baseInfoNote(QStringLiteral("被禁言的身份组成员无法在聊天中发送消息")));
        m_textMute = new AreaGroupSwitch({.levels = state.channel->disableText,
                                          .editable = edit,
                                          .roles = m_roles,
                                          .onChanged = [bloc](const QList<int> &levels) {
                                              if (bloc) {
                                                  bloc->add(ChangeChannelBaseInfo{.disableText = levels});
                                              }
                                          }});
        section(m_textMute, 8);
    } else if (state.isVoiceChannel()) {
        auto *selects = new QWidget;
        selects->setFixedWidth(kContentWidth);
        auto *row = new QHBoxLayout(selects);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(24);
        auto *qualityColumn = new QVBoxLayout;
        qualityColumn->addWidget(baseInfoTitle(QStringLiteral("语音质量")));
        m_quality = new select_ui::Select<VoiceQuality>();
        m_quality->setObjectName(QStringLiteral("voiceQualitySelect"));
        m_quality->setAccessibleName(QStringLiteral("语音质量"));
        m_quality->setFixedHeight(m_quality->sizeHint().height());
        qualityColumn->addWidget(m_quality);
        row->addLayout(qualityColumn, 1);
        auto *latencyColumn = new QVBoxLayout;
        auto *latencyTitle = new QHBoxLayout;
        latencyTitle->setSpacing(4);
        latencyTitle->addWidget(baseInfoTitle(QStringLiteral("语音延迟")));
        auto *hint = new ui::FixedIcon({.source = QStringLiteral("assets/vectors/hint.svg"), .size = 16});
        hint->setObjectName(QStringLiteral("voiceLatencyHint"));
        new ui::TooltipWrapper(hint, ui::TooltipWrapperProps{.text = QStringLiteral("延迟越低对网络要求越高，\n语音出现卡顿可尝试切换到标准延迟"),
                                                            .maxSize = QSizeF(230, 80),
                                                            .maxLines = 2});
        latencyTitle->addWidget(hint);
        latencyTitle->addStretch(1);
        latencyColumn->addLayout(latencyTitle);
        m_latency = new select_ui::Select<VoiceLatency>();
        m_latency->setObjectName(QStringLiteral("voiceLatencySelect"));
        m_latency->setAccessibleName(QStringLiteral("语音延迟"));
        m_latency->setFixedHeight(m_latency->sizeHint().height());
        latencyColumn->addWidget(m_latency);
        row->addLayout(latencyColumn, 1);
        section(selects, 24);

        section(baseInfoTitle(QStringLiteral("频道最大人数")), 24);
        m_members = new ui::GradientSlider({.min = 1,
                                            .max = 100,
                                            .width = kMemberSliderWidth,
                                            .divisions = 99,
                                            .onChanged = [bloc, edit](qreal value) {
                                                if (bloc && edit) {
                                                    bloc->add(ChannelSettingMaxMembersChanged{int(value)});
                                                }
                                            }});
        m_members->setObjectName(QStringLiteral("memberSlider"));
        m_members->setAccessibleName(QStringLiteral("频道最大人数"));
        m_members->setEnabled(edit);
        m_members->setFixedHeight(m_members->sizeHint().height());
        if (!edit) {
            // Outside edit mode the value shows over the thumb on hover.
            const int value = std::clamp(state.maxMembers, 1, 100);
            new ui::TooltipWrapper(m_members, ui::TooltipWrapperProps{.text = QString::number(value) + QStringLiteral("人"),
                                                                     .offset = QPointF(memberTooltipOffset(value), 0)});
        }
        section(m_members, 16);
        section(endLabels(QStringLiteral("1人"), QStringLiteral("100人"), !edit));

        section(baseInfoTitle(QStringLiteral("频道静音")), 24);
        section(baseInfoNote(QStringLiteral("被静音的身份组成员无法在语音中说话")));
        m_voiceMute = new AreaGroupSwitch({.levels = state.channel->disableVoice,
                                           .editable = edit,
                                           .roles = m_roles,
                                           .onChanged = [bloc](const QList<int> &levels) {
                                               if (bloc) {
                                                   bloc->add(ChangeChannelBaseInfo{.disableVoice = levels});
                                               }
                                           }});
        section(m_voiceMute, 8);
    }
    m_sections->addStretch(1);
}

void ChannelSettingBaseInfo::update(const ChannelSettingState &state)
{
    QPointer<ChannelSettingBloc> bloc = m_bloc;
    if (m_gap && state.channel) {
        const QList<GapTextSelector> &choices = state.gapTextSelector;
        const int index = indexInSlider(choices, state.channel->textGapSecond);
        ui::GradientSliderProps props = m_gap->props();
        props.value = index;
        props.label = choices.isEmpty() ? std::nullopt : std::optional<QString>(choices[index].label);
        m_gap->setProps(props);
    }
    if (m_members) {
        // A capacity outside 1 to 100 shows at the nearest end.
        const int value = std::clamp(state.maxMembers, 1, 100);
        ui::GradientSliderProps props = m_members->props();
        props.value = value;
        props.label = QString::number(value) + QStringLiteral("人");
        const QColor light = QColor::fromRgba(AppColors::textBright);
        const QColor grey = QColor::fromRgba(AppColors::textSecondary);
        props.activeColor = state.edit ? light : grey;
        props.thumbColor = state.edit ? light : grey;
        m_members->setProps(props);
    }
    if (m_quality) {
        m_quality->setConfig({.options = qualityOptions(),
                              .enabled = state.edit,
                              .value = state.voiceQuality,
                              .onChanged = [bloc](std::optional<VoiceQuality> value) {
                                  if (bloc && value) {
                                      bloc->add(ChannelSettingVoiceQualityEdited{*value});
                                  }
                              },
                              .placeholder = QStringLiteral("加载中")});
    }
    if (m_latency) {
        m_latency->setConfig({.options = latencyOptions(),
                              .enabled = state.edit,
                              .value = state.voiceLatency,
                              .onChanged = [bloc](std::optional<VoiceLatency> value) {
                                  if (bloc && value) {
                                      bloc->add(ChannelSettingVoiceLatencyEdited{*value});
                                  }
                              },
                              .placeholder = QStringLiteral("加载中")});
    }
}

} // namespace zeph
