#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_tools_button.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/chat/send_bar/rich_editor/send_bar_open_rich_editor_button_wrapper.h"

#include "data/data/session_context.h"
#include "data/models/area_detail.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "support/async_test.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using test_support::waitFor;

namespace {

/// A holder standing for the navigation: any change means the user navigated.
class NavFake final : public bloc::Cubit<int> {
public:
    NavFake()
        : Cubit(0)
    {
    }
    void go() { emitState(state() + 1); }
};

class RichEditorPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_editor.add(RichEditorInit{});
        m_page.resize(900, 600);
        m_anchor = new QWidget(&m_page);
        m_anchor->setGeometry(0, 500, 700, 100);
        m_page.show();
    }
    RichEditorPageContext context(bool area)
    {
        RichEditorPageContext c;
        c.controller = &m_controller;
        c.editor = &m_editor;
        c.sender = &m_sender;
        c.area = area ? &m_area : nullptr;
        c.focus = &m_focus;
        c.mentionsEnabled = area;
        c.submitText = [this] { ++m_submits; };
        c.closeMentionList = [this] { ++m_mentionCloses; };
        c.widthAnchor = m_anchor;
        return c;
    }
    void openIn(const QString &session, const QString &areaId)
    {
        m_sender.add(SenderSessionChanged{session, 0, std::nullopt, {}, areaId});
        ASSERT_TRUE(waitFor([&] { return m_sender.state().sessionId == session; }));
    }
    RichEditorWrapper *wrapper(bool area)
    {
        auto *w = new RichEditorWrapper(context(area), &m_nav, &m_page);
        w->setGeometry(0, 0, 900, 600);
        return w;
    }
    void grantImportant()
    {
        AreaDetail detail;
        detail.id = QStringLiteral("20001");
        detail.privilegeKeys = {QStringLiteral("IMPORTANT_MESSAGE")};
        m_area.add(AreaDetailsChanged{detail});
    }
    QStringList toolTypes(RichEditorWrapper *w)
    {
        QStringList out;
        for (RichEditorToolsButton *b : w->toolBar()->buttons()) {
            if (b->isVisible()) {
                out.append(RichEditorToolsButton::tooltipOf(b->type()).trimmed());
            }
        }
        return out;
    }

    QWidget m_page;
    QWidget *m_anchor = nullptr;
    RichEditingController m_controller;
    RichEditorBloc m_editor{QStringLiteral("area-text-area-20001"), SessionContext::application().richEditor()};
    SenderBloc m_sender{SessionContext::application()};
    AreaBloc m_area{SessionContext::application(), QStringLiteral("20001"), 1};
    AppFocusCubit m_focus;
    NavFake m_nav;
    int m_submits = 0;
    int m_mentionCloses = 0;
};

TEST_F(RichEditorPaneTest, OpensOnTheSameTextInAnAreaWithTheTagButtons)
{
    openIn(QStringLiteral("c1"), QStringLiteral("20001"));
    grantImportant();
    m_controller.setValue({QStringLiteral("hello world"), TextSelection{6, 11}, {}});
    RichEditorWrapper *w = wrapper(true);
    EXPECT_FALSE(w->isVisible());
    SendBarOpenRichEditorButtonWrapper open(&m_editor, &m_focus, [] { return QStringLiteral("发送到 #大厅"); });
    open.click();
    ASSERT_TRUE(w->isOpen());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->panel()->geometry(), QRect(0, 0, 699, 600)); // the send bar's width minus 1, from the top
    EXPECT_EQ(w->editor()->field()->controller(), &m_controller);
    EXPECT_EQ(m_controller.selection(), (TextSelection{6, 11}));
    EXPECT_EQ(w->editor()->hint(), "发送到 #大厅");
    EXPECT_EQ(toolTypes(w), (QStringList{"粗体 (Ctrl+B)", "删除线 (Ctrl+Shift+S)", "斜体 (Ctrl+I)", "下划线 (Ctrl+U)", "重要消息"}));
    // The field asks for the expanded focus after its first frame.
    ASSERT_TRUE(waitFor([&] { return m_focus.state().requestSendBarTextFieldExpandedFocusTime != 0; }));

    // The official button shows only while the tag is set; one click removes both.
    m_sender.add(SenderChangeSpecialMessageTagState{RichEditorButtonType::official, true});
    ASSERT_TRUE(waitFor([&] { return toolTypes(w).contains("官方消息"); }));
    RichEditorToolsButton *official = nullptr;
    for (RichEditorToolsButton *b : w->toolBar()->buttons()) {
        if (b->type() == RichEditorButtonType::official && b->isVisible()) {
            official = b;
        }
    }
    ASSERT_NE(official, nullptr);
    EXPECT_TRUE(official->isOn());
    QTest::mouseClick(official, Qt::LeftButton);
    EXPECT_FALSE(m_sender.state().officialSelected());
    ASSERT_TRUE(waitFor([&] { return !toolTypes(w).contains("官方消息"); }));

    // A style button's tap goes to the holder and, the pane being open, its listener writes.
    RichEditorToolsButton *bold = w->toolBar()->buttons().first();
    ASSERT_EQ(bold->type(), RichEditorButtonType::bold);
    QTest::mouseClick(bold, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_controller.text() == "hello **world**"; })) << m_controller.text().toStdString();
    ASSERT_TRUE(waitFor([&] { return bold->isOn(); }));
}

TEST_F(RichEditorPaneTest, SendingClosesEvenWhenRefusedAndFocusGoesBack)
{
    openIn(QStringLiteral("c1"), QStringLiteral("20001"));
    m_controller.setText(QStringLiteral("draft"));
    RichEditorWrapper *w = wrapper(true);
    SendBarOpenRichEditorButtonWrapper open(&m_editor, &m_focus, [] { return QString(); });
    open.click();
    ASSERT_TRUE(w->isOpen());
    const qint64 before = m_focus.state().requestSendBarTextFieldFocusTime;
    QTest::mouseClick(w->bottomBar()->sendButton(), Qt::LeftButton);
    EXPECT_EQ(m_submits, 1);
    EXPECT_FALSE(m_editor.state().isOpenRichEditor);
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(m_controller.text(), "draft"); // the refused text stays in the controller
    EXPECT_GT(m_focus.state().requestSendBarTextFieldFocusTime, before);
}

TEST_F(RichEditorPaneTest, ClosesOnNavigationAndOnAnotherSession)
{
    openIn(QStringLiteral("c1"), QStringLiteral("20001"));
    RichEditorWrapper *w = wrapper(true);
    m_editor.add(RichEditorChangeEditorWindowState{true, QString()});
    ASSERT_TRUE(w->isOpen());
    m_nav.go();
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(m_mentionCloses, 1);

    m_editor.add(RichEditorChangeEditorWindowState{true, QString()});
    ASSERT_TRUE(w->isOpen());
    openIn(QStringLiteral("c2"), QStringLiteral("20001"));
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(m_mentionCloses, 2);
}

TEST_F(RichEditorPaneTest, DirectChatGapNoTagButtonsAndHintsByMode)
{
    openIn(QStringLiteral("10002"), QString());
    grantImportant();
    RichEditorWrapper *w = wrapper(false);
    m_editor.add(RichEditorChangeEditorWindowState{true, QStringLiteral("发送给 小李")});
    ASSERT_TRUE(w->isOpen());
    EXPECT_EQ(w->panel()->geometry().top(), RichEditorWrapper::kDirectChatGap);
    EXPECT_EQ(toolTypes(w).size(), 4);
    EXPECT_EQ(w->editor()->hint(), "发送给 小李");

    m_sender.add(SenderModeChanged{SenderMode::music});
    EXPECT_EQ(w->editor()->hint(), "请输入 歌名;;歌手");
    m_sender.add(SenderModeChanged{SenderMode::chat});
    EXPECT_EQ(w->editor()->hint(), "请输入问题");

    // Enter writes a line feed in the pane.
    m_controller.setValue({QStringLiteral("ab"), TextSelection::collapsed(1), {}});
    RichTextFieldBasic *field = w->editor()->field();
    ASSERT_TRUE(waitFor([&] { return field->isVisible(); }));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(m_controller.text(), "a\nb");
    EXPECT_TRUE(m_editor.state().isOpenRichEditor);

    // Back in text mode after two field rebuilds, a style click writes once.
    m_sender.add(SenderModeChanged{SenderMode::text});
    EXPECT_EQ(w->editor()->hint(), "发送给 小李");
    m_controller.setValue({QStringLiteral("xy"), TextSelection::collapsed(1), {}});
    ASSERT_TRUE(waitFor([&] { return !m_editor.state().isOn(RichEditorButtonType::bold); }));
    QTest::mouseClick(w->toolBar()->buttons().first(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_controller.text() != "xy"; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_controller.text(), "x****y");
}

} // namespace
