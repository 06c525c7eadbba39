#include "logic/bloc/mention/mention_bloc.h"

#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

MentionTextToKeyWords typed(const QString &text, int caret = -2)
{
    const int at = caret == -2 ? static_cast<int>(text.size()) : caret;
    return MentionTextToKeyWords{at, at, text, true};
}

class MentionBlocTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_bloc = std::make_unique<MentionBloc>(SessionContext::application().areas());
        m_bloc->add(MentionUpdatedAreaInfo{QStringLiteral("20001"), QStringLiteral("c1")});
    }
    void TearDown() override
    {
        m_bloc.reset();
        ProviderTest::TearDown();
    }
    [[nodiscard]] QStringList names() const
    {
        QStringList found;
        for (const auto &request : requestsTo(QStringLiteral("/searchAreaMember"))) {
            found.append(request.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded));
        }
        return found;
    }
    [[nodiscard]] QStringList resultUids() const
    {
        QStringList uids;
        for (const auto &member : m_bloc->state().searchResultList) {
            uids.append(member.uid);
        }
        return uids;
    }

    // No handler runs and no search waits for its delay.
    [[nodiscard]] bool settled() const { return !m_bloc->isBusy() && m_bloc->findChild<QTimer *>() == nullptr; }

    std::unique_ptr<MentionBloc> m_bloc;
};

TEST(MentionKeyword, TheRunFromTheLastAtToTheCaretWithinElevenUnits)
{
    struct Case {
        const char *text;
        int caret;
        const char *keyword;
    };
    const Case cases[] = {
        {"@", -2, "@"},
        {"hello @ab", -2, "@ab"},
        {"hello @ab ", -2, ""},           // a space after the keyword
        {"@abcdefghij", -2, "@abcdefghij"}, // ten units after "@": still in the window
        {"@abcdefghijk", -2, ""},          // eleven: the "@" left the window
        {"a@b@cd", -2, "@cd"},             // the last "@" counts
        {"@ab cd", 3, "@ab"},              // the caret decides, not the end of the text
        {"no mention", -2, ""},
        {"", -2, ""},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const int caret = c.caret == -2 ? static_cast<int>(text.size()) : c.caret;
        const QString window = text.mid(std::max(caret - MentionBloc::kKeywordWindow, 0),
                                        caret - std::max(caret - MentionBloc::kKeywordWindow, 0));
        QString keyword;
        if (window.contains('@') && window.lastIndexOf(' ') <= window.lastIndexOf('@')) {
            keyword = MentionBloc::findLongestMentionSubstring(window);
        }
        EXPECT_EQ(keyword, QString::fromUtf8(c.keyword)) << c.text;
    }
}

TEST_F(MentionBlocTest, KeystrokesWithinTheDelayGiveOneSearchForTheLastKeywordAndNarrowTheList)
{
    m_bloc->add(typed("hi @"));
    m_bloc->add(typed("hi @a"));
    m_bloc->add(typed("hi @ab"));
    EXPECT_EQ(m_bloc->state().currentMentionKeyWords, "@ab");
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().mentionVisible && settled(); }));
    EXPECT_EQ(names(), QStringList({"ab"}));
    EXPECT_EQ(resultUids(), QStringList({"10102", "10103"})) << "Abby and Abel";

    // A space after the keyword hides the list at once, without another search.
    m_bloc->add(typed("hi @ab "));
    EXPECT_FALSE(m_bloc->state().mentionVisible);
    EXPECT_EQ(m_bloc->state().currentMentionKeyWords, "");
    ASSERT_TRUE(waitFor([&] { return settled(); }));
    EXPECT_EQ(names().size(), 1);
}

TEST_F(MentionBlocTest, AtAloneAsksForAnyMembersUpToTwenty)
{
    m_bloc->add(typed("@"));
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().mentionVisible; }));
    EXPECT_EQ(names(), QStringList({""}));
    EXPECT_EQ(requestsTo("/searchAreaMember")[0].query.queryItemValue("pageSize"), "20");
    EXPECT_EQ(m_bloc->state().searchResultList.size(), 20);
    EXPECT_EQ(resultUids().first(), "10001");
}

TEST_F(MentionBlocTest, WhatHidesAShownList)
{
    struct Case {
        const char *name;
        MentionTextToKeyWords event;
    };
    const Case cases[] = {
        {"eleven units after the at", typed("@abcdefghijk")},
        {"a selection instead of a caret", MentionTextToKeyWords{0, 2, QStringLiteral("@a"), true}},
        {"the at deleted", typed("")},
    };
    for (const Case &c : cases) {
        m_bloc->add(typed("@a"));
        ASSERT_TRUE(waitFor([&] { return m_bloc->state().mentionVisible; })) << c.name;
        m_bloc->add(c.event);
        EXPECT_FALSE(m_bloc->state().mentionVisible) << c.name;
        EXPECT_EQ(m_bloc->state().currentMentionKeyWords, "") << c.name;
    }
    // Nobody found: the list stays hidden and empty.
    m_bloc->add(typed("@zzz"));
    ASSERT_TRUE(waitFor([&] { return names().contains("zzz"); }));
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().searchResultList.isEmpty(); }));
    EXPECT_FALSE(m_bloc->state().mentionVisible);
}

TEST_F(MentionBlocTest, AFailedSearchGivesAnEmptyHiddenList)
{
    m_bloc->add(MentionUpdatedAreaInfo{QStringLiteral("99999"), QStringLiteral("c1")});
    m_bloc->add(typed("@"));
    ASSERT_TRUE(waitFor([&] { return names().size() == 1 && settled(); }));
    EXPECT_FALSE(m_bloc->state().mentionVisible);
    EXPECT_TRUE(m_bloc->state().searchResultList.isEmpty());
}

TEST_F(MentionBlocTest, OnlyRecordingTheTextSearchesNothing)
{
    m_bloc->add(MentionTextToKeyWords{1, 1, QStringLiteral("@"), false});
    EXPECT_EQ(m_bloc->state().currentContentText, "@");
    ASSERT_TRUE(waitFor([&] { return settled(); }));
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(MentionBlocTest, CloseCancelsThePendingSearch)
{
    m_bloc->add(typed("@a"));
    m_bloc->close();
    ASSERT_TRUE(waitFor([&] { return settled(); })); // the delay has passed or the search is gone
    EXPECT_TRUE(names().isEmpty());
}

TEST(MentionBlocChoice, EveryChoiceIsANewTokenAndReplyAddsAPrefixOnlyForSomeoneNotMentioned)
{
    MentionBloc bloc(SessionContext::application().areas(), nullptr, [](QString, QString, QString) -> QCoro::Task<QList<MentionMember>> { co_return {}; });
    QList<MentionState> states;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, [&] { states.append(bloc.state()); });

    bloc.add(MentionAddMention{QStringLiteral("10002"), true, false});
    bloc.add(MentionAddMention{QStringLiteral("10002"), true, false});
    ASSERT_EQ(states.size(), 2) << "the same choice twice in one instant still inserts twice";
    EXPECT_NE(states[0].currentMentionTimes, states[1].currentMentionTimes);
    EXPECT_TRUE(states[1].needDeleteKeywords);
    EXPECT_FALSE(states[1].addAsPrefix);

    bloc.add(MentionTextToKeyWords{0, 0, QStringLiteral(" (met)10002(met) hi"), false});
    const int before = bloc.state().currentMentionTimes;
    bloc.add(MentionAddMentionReply{QStringLiteral("10002")});
    EXPECT_EQ(bloc.state().currentMentionTimes, before) << "already mentioned";
    bloc.add(MentionAddMentionReply{QStringLiteral("1000")});
    EXPECT_NE(bloc.state().currentMentionTimes, before) << "an id that only starts another is someone else";
    EXPECT_EQ(bloc.state().currentMentionUid, "1000");
    EXPECT_TRUE(bloc.state().addAsPrefix);
    EXPECT_FALSE(bloc.state().needDeleteKeywords);

    bloc.add(MentionTextToKeyWords{0, 0, QStringLiteral(" (met)All(met) "), false});
    EXPECT_TRUE(bloc.state().isMentionAll());
}

TEST(MentionBlocChoice, AnAnswerForAKeywordTypedPastIsNotApplied)
{
    timing::ScopedTimeScale scale(0.2);
    // The first search answers late, the second at once.
    int calls = 0;
    bool slowAnswered = false;
    MentionBloc bloc(SessionContext::application().areas(), nullptr, [&](QString, QString, QString name) -> QCoro::Task<QList<MentionMember>> {
        const bool slow = calls++ == 0;
        if (slow) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(timing::scaled(1000ms));
            co_await timer;
            slowAnswered = true;
        }
        co_return QList<MentionMember>{MentionMember{name}};
    });
    bloc.add(typed("@a"));
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    bloc.add(typed("@ab"));
    ASSERT_TRUE(waitFor([&] { return bloc.state().mentionVisible; }));
    ASSERT_TRUE(waitFor([&] { return slowAnswered; }));
    ASSERT_TRUE(test_support::flushPosted()); // what the slow answer queued has run
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    ASSERT_EQ(bloc.state().searchResultList.size(), 1);
    EXPECT_EQ(bloc.state().searchResultList[0].uid, "ab");
}

} // namespace
