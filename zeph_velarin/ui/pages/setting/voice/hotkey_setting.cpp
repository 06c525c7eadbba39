#include "ui/pages/setting/voice/hotkey_setting.h"

#include "app_theme/app_colors.h"
#include "env_service/env_service.h"
#include "ui/pages/setting/voice/hotkey_binding_rows.h"
#include "ui/pages/setting/voice/hotkey_input.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QVBoxLayout>

namespace zeph {

QWidget *labelledHotkeyRow(const QString &label, HotkeyBindingRow *row)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new ui::FixedText({.text = label,
                                         .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary),
                                         .height = 20,
                                         .maxLines = 1}));
    column->addWidget(row);
    return box;
}

HotKeySetting::HotKeySetting(MixerContext context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HotKeySetting"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const auto add = [&](const QString &label, HotkeyBindingRow *row) {
        column->addWidget(labelledHotkeyRow(label, row));
        m_rows.append(row);
        m_labels.append(label);
    };
    add(QStringLiteral("麦克风开启/关闭"), new MicrophoneHotkeyRow(context));
    add(QStringLiteral("扬声器开启/关闭"), new SpeakerHotkeyRow(context));
    add(QStringLiteral("自由发言/按键说话"), new FreeSpeechHotkeyRow(context));
    if (env_service::EnvService::enableMusicBot()) {
        add(QStringLiteral("Music Bot 暂停/继续播放"), new MusicBotHotkeyRow(context));
    }
}

QStringList HotKeySetting::labels() const { return m_labels; }

HotkeyBindingRow *HotKeySetting::row(HotkeyRecordingType type) const
{
    for (HotkeyBindingRow *row : m_rows) {
        if (row->type() == type) {
            return row;
        }
    }
    return nullptr;
}

HotkeyInput *HotKeySetting::input(HotkeyRecordingType type) const
{
    HotkeyBindingRow *found = row(type);
    return found != nullptr ? found->input() : nullptr;
}

} // namespace zeph
