#include "ui/widgets/user/reaction_tool_tip.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/tooltips/tooltip_container.h"
#include "ui/widgets/user/users_data_stream_builder.h"
#include "app_theme/app_colors.h"

#include <QVBoxLayout>

#include <cmath>

using app_theme::AppColors;

namespace zeph {

namespace {
using app_theme::AppTextStyle;
const AppTextStyle kTipStyle = AppTextStyle::of(14, std::nullopt, AppColors::textStandard);
} // namespace

QString ReactionToolTip::textFor(const QStringList &names, int count, const QString &emojiName)
{
    if (names.size() == 4) {
        return names.mid(0, 3).join(QStringLiteral("、")) + QStringLiteral(" 和其他 ") + QString::number(count - 3)
               + QStringLiteral("玩家评价为 “") + emojiName + QStringLiteral("”");
    }
    return names.join(QStringLiteral("、")) + QStringLiteral("的评价为 “") + emojiName + QStringLiteral("”");
}

ReactionToolTip::ReactionToolTip(MessageReaction reaction, ReactorSource *reactors, QWidget *parent, UserSource &users)
    : QWidget(parent)
    , m_reaction(std::move(reaction))
    , m_reactors(reactors)
    , m_users(users)
{
    m_label = new ui::FixedText(ui::FixedTextProps{.style = kTipStyle});
    auto *bubble = new ui::TooltipContainer(m_label, QMargins(8, 8, 8, 8), QColor::fromRgba(AppColors::panel), nullptr, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bubble);
    if (m_reactors) {
        connect(m_reactors, &ReactorSource::reactorsChanged, this, &ReactionToolTip::rebuild);
    }
    rebuild();
}

void ReactionToolTip::rebuild()
{
    const QList<UserId> ids = m_reactors ? m_reactors->reactors() : QList<UserId>();
    if (ids.isEmpty()) {
        delete m_binder;
        m_binder = nullptr;
        setText(m_reaction.emoji.name);
        return;
    }
    auto onUsers = [this](const QList<UserPtr> &users) {
        QStringList names;
        for (const auto &user : users) {
            names.append(user ? user->name : QString());
        }
        setText(textFor(names, m_reaction.count, m_reaction.emoji.name));
    };
    if (m_binder) {
        m_binder->setUserIds(ids);
    } else {
        m_binder = new UsersDataStreamBuilder(ids, onUsers, this, m_users);
    }
}

void ReactionToolTip::setText(const QString &text)
{
    m_text = text;
    auto *label = static_cast<ui::FixedText *>(m_label);
    auto props = label->props();
    props.text = text;
    const QSizeF size = ui::FixedText::measure(props, 144 - 16);
    props.width = std::min<qreal>(size.width(), 144 - 16);
    label->setProps(props);
    label->setFixedSize(QSize(int(std::ceil(*props.width)), int(std::ceil(size.height()))));
    adjustSize();
}

} // namespace zeph
