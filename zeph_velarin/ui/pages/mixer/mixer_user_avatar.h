#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class UserAvatar;
class UserBinderView;
class ImageSource;
class UserSource;

/// The signed-in user's avatar at the strip's end, under the tip "个人设置"; when clickable a
/// click opens the account page (unless a settings page already shows).
class MixerUserAvatar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 28;
    static inline const QString kTooltip = QStringLiteral("个人设置");
    static inline const QString kAccountRoute = QStringLiteral("/setting/accountSetting");

    /// `source`: the user cache views read (the current one when null).
    MixerUserAvatar(MixerContext context, QString uid, bool clickable, QWidget *parent, UserSource &source, ImageSource &images);

    /// What a click does (also run by tests).
    void activate();

private:
    MixerContext m_context;
    UserBinderView *m_binder = nullptr;
};

} // namespace zeph
