#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaMemberSearchProvider;
class AreaMembersBloc;
class FadeInOut;
class MainBlocsProvider;
class MemberPanelFlag;
class UserCardPresenter;

/// The 240 px member panel beside the chat, fading in and out with the member panel flag.
/// Its rows open the user card on a left click and the member menu on a right click.
class AreaMemberWrapper final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 240;

    AreaMemberWrapper(AreaMembersBloc &members, AreaBloc &area, MemberPanelFlag &flag, MainBlocsProvider *tree,
                      QWidget *parent = nullptr);
    [[nodiscard]] FadeInOut *fade() const { return m_fade; }
    [[nodiscard]] AreaMemberSearchProvider *provider() const { return m_provider; }

private:
    QPointer<AreaBloc> m_area;
    AreaMemberSearchProvider *m_provider;
    FadeInOut *m_fade;
    UserCardPresenter *m_cards;
};

} // namespace zeph
