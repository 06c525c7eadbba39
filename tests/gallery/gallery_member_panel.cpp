#include "gallery_member_panel.h"

#include "gallery_sheet.h"

#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "data/sdk/repository/im_repository.h"
#include "timing/durations.h"
#include "ui/pages/area/member_list/area_member_list.h"
#include "ui/pages/area/member_list/area_online_member_popup_button.h"
#include "ui/pages/area/member_list/area_online_members.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

class SheetFlag final : public MemberPanelFlag {
public:
    explicit SheetFlag(bool shown)
        : m_shown(shown)
    {
    }
    [[nodiscard]] bool shown() const override { return m_shown; }
    void setShown(bool shown) override
    {
        m_shown = shown;
        Q_EMIT shownChanged(shown);
    }

private:
    bool m_shown;
};

const QList<AreaRole> kRoles{{"owner", "区主", 16}, {"admin", "管理员", 4}, {"member", "成员", 2}};

void putUsers()
{
    auto put = [](const QString &uid, const QString &name, const QString &playing = {}) {
        auto user = std::make_shared<User>();
        user->uid = uid;
        user->name = name;
        user->type = UserTypes::person;
        if (!playing.isEmpty()) {
            user->playingState = UserPlayingState{playing};
        }
        UserDataProvider::instance().putUser(user);
    };
    put(QStringLiteral("10001"), QStringLiteral("测试用户"));
    put(QStringLiteral("10002"), QStringLiteral("好友甲"), QStringLiteral("星际远征"));
    put(QStringLiteral("10003"), QStringLiteral("路人乙"));
    put(QStringLiteral("10016"), QStringLiteral("路人丙"));
}

QWidget *list(const OnlineMembersInput &input)
{
    auto *members = new AreaOnlineMembers(input, {}, {}, nullptr, gallery::appViews().users, gallery::appViews().images);
    members->setFixedSize(240, 470);
    return members;
}

void memberPanelSettle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

bool gallery::memberPanelSheet(const QString &out)
{
    const timing::ScopedTimeScale fast(0.02);
    putUsers();
    const QList<Member> members{{"10001", 16, true}, {"10003", 4, true}, {"10002", 2, true},
                                {"10016", 1, false}, {"30001", 2, false}};
    GallerySheet sheet(QStringLiteral("成员面板"), {QStringLiteral("列表"), QStringLiteral("占位"), QStringLiteral("正在玩")});
    sheet.addRow(QStringLiteral("成员列表"),
                 {{list(OnlineMembersInput{members, 5, kRoles, {0}, 3, 2}), Drive::none},
                  {list(OnlineMembersInput{{}, 40, kRoles, {0}, 0, 0}), Drive::none},
                  {list(OnlineMembersInput{{{"10002", 2, true}}, 1, kRoles, {0}, 1, 0}), Drive::none}});

    // The whole panel over canned answers: the list, a search with results and one without.
    const SessionContext session = SessionContext::application();
    auto *area = new AreaBloc(session, QStringLiteral("20001"), 1, &sheet);
    auto answer = [members](const QString &keyword) {
        AreaMemberListData data;
        for (const Member &member : members) {
            const UserPtr user = UserDataProvider::instance().getUserSync(UserId::fromUid(member.person));
            if (keyword.isEmpty() || (user && user->name.contains(keyword))) {
                data.members.append(member);
            }
        }
        data.userCount = data.members.size();
        data.onlineCount = std::count_if(data.members.begin(), data.members.end(), [](const Member &m) { return m.online; });
        data.offlineCount = data.userCount - data.onlineCount;
        return data;
    };
    auto panel = [&](const QString &keyword) -> QWidget * {
        auto *membersBloc = new AreaMembersBloc(
            QStringLiteral("20001"), ImRepository::instance(),
            [answer](QString, QList<int>) -> QCoro::Task<std::optional<AreaMemberListData>> { co_return answer({}); },
            AreaMembersBloc::Polling{}, &sheet);
        auto *search = new AreaMemberSearchBloc(
            QStringLiteral("20001"),
            [answer](QString, QList<int>, QString name) -> QCoro::Task<std::optional<AreaMemberListData>> {
                co_return answer(name);
            },
            &sheet);
        auto *root = new AreaMemberList(*membersBloc, *search, *area, {});
        root->setFixedSize(240, 470);
        if (!keyword.isEmpty()) {
            search->add(AreaSearchBarActive{true});
            search->add(AreaMemberSearchKeywordChanged{keyword});
        }
        return root;
    };
    QWidget *plain = panel({});
    QWidget *found = panel(QStringLiteral("好友"));
    QWidget *none = panel(QStringLiteral("没有这个人"));
    memberPanelSettle(300);
    sheet.addRow(QStringLiteral("面板"), {{plain, Drive::none}, {found, Drive::none}, {none, Drive::none}});

    auto *shownFlag = new SheetFlag(true);
    shownFlag->setParent(&sheet);
    auto *hiddenFlag = new SheetFlag(false);
    hiddenFlag->setParent(&sheet);
    sheet.addRow(QStringLiteral("头部按钮（展开/收起）"),
                 {{new AreaOnlineMemberPopupButton(*shownFlag), Drive::none},
                  {new AreaOnlineMemberPopupButton(*hiddenFlag), Drive::none},
                  {new AreaOnlineMemberPopupButton(*hiddenFlag), Drive::hover}});
    return sheet.save(out, QStringLiteral("member_panel"));
}
