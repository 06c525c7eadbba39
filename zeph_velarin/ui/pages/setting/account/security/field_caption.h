#pragma once

#include "ui/pages/area/menus/mute_dialogs_parts.h"

#include <QLabel>
#include <QString>

namespace zeph {

/// The caption above a field of the security dialogs: `errorText` in the error colour while
/// `error`, else `idle` dimmed.
inline void showFieldCaption(QLabel *label, bool error, const QString &errorText, const QString &idle)
{
    label->setText(error ? errorText : idle);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent")
                             .arg(mute_dialogs_parts::css(error ? app_theme::AppColors::error : mute_dialogs_parts::kDim)));
}

} // namespace zeph
