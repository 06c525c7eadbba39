#pragma once

#include "ui/widgets/user/view_sources.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class InvitationRewardsBloc;
class MainBlocsProvider;
class NavBloc;

/// The invite-friends activity page ("/setting/invite"): the own code, the inviter, the reward
/// tiers with their track and claim buttons, and the invited friends; "活动已结束" while the
/// activity is off. Rebuilt on each state of the holder.
class InvitationRewardsPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/setting/invite");
    static inline const QString kEndedText = QStringLiteral("活动已结束");

    /// `views`: the people, pictures and cards of the inviter and the invited.
    InvitationRewardsPage(InvitationRewardsBloc &bloc, const ViewSources &views, QWidget *parent = nullptr);

    /// Fetches the activity again and, unless the rewards page is already shown, refreshes the
    /// user (`fetchUser`, when given) and moves to the page.
    static void navigate(InvitationRewardsBloc &bloc, NavBloc &nav, const std::function<void()> &fetchUser = {});
    /// The same with the main window's holders; nothing while the tree has no rewards holder.
    static void navigate(MainBlocsProvider &provider);

    /// Copies the own code with "已复制" ("复制失败", reported, when the clipboard refuses);
    /// nothing without a code.
    static void copyMineCode(const InvitationRewardsBloc &bloc);

    /// Left edges of the four milestone dots and the track's segments (five each).
    [[nodiscard]] static qreal milestoneLeft(int index);
    [[nodiscard]] static qreal progressBarLeft(int index);
    /// Left edge of invited avatar `k` when `shown` entries are shown in the 276 px row.
    [[nodiscard]] static qreal avatarLeft(int k, int shown);

private:
    void rebuild();
    QPointer<InvitationRewardsBloc> m_bloc;
    QPointer<QWidget> m_content;
    ViewSources m_views;
};

} // namespace zeph
