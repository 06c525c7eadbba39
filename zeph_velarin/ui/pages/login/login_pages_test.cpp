#include "logic/bloc/login/login_bloc_test_support.h"

#include "data/socket/st_account_payloads.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/inputs/caps_lock_source.h"
#include "uikit/inputs/input_field.h"
#include "ui/pages/login/login_input_header.h"
#include "ui/pages/login/login_password_input_header.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "logic/bloc/keyboard/keyboard_bloc.h"
#include "ui/pages/login/login_pages.h"
#include "ui/pages/login/agreement_row.h"
#include "ui/pages/login/auto_login_toggle.h"
#include "ui/pages/login/login_views.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QSignalSpy>
#include "uikit/inputs/password_input.h"
#include "uikit/inputs/phone_input.h"
#include "uikit/inputs/sms_code_input.h"
#include "uikit/inputs/text_editing_controller.h"

#include <QStackedWidget>
#include <QTest>

using namespace login_test;
using namespace std::chrono_literals;
using zeph::LoginViews;

namespace {

class LoginPagesTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        createLogin();
        createAuth();
    }
    void TearDown() override
    {
        m_pages.reset();
        LoginTest::TearDown();
    }
    zeph::LoginPages &open()
    {
        m_pages.reset();
        m_pages = std::make_unique<zeph::LoginPages>(zeph::LoginScope{*m_auth, *m_login, &m_caps, "https://site.invalid", m_sources.users, m_sources.images});
        m_pages->show();
        QCoreApplication::processEvents();
        // Pages the window showed, in order.
        QObject::connect(pagesWidget(), &QStackedWidget::currentChanged, &m_context, [this](int index) { m_shown.append(index); });
        return *m_pages;
    }
    [[nodiscard]] LoginViews &views() const { return *m_pages->views(); }
    [[nodiscard]] QStackedWidget *pagesWidget() const { return views().findChild<QStackedWidget *>(); }
    template <class T>
    [[nodiscard]] T *onPage(int page, const QString &name = {}) const
    {
        return views().page(page)->findChild<T *>(name);
    }
    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCoreApplication::processEvents();
    }
    static void type(QWidget *frame, const QString &text)
    {
        auto *field = frame->findChild<ui::InputField *>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    ui::ManualCapsLockSource m_caps;
    user_widgets_test::FakeViewSources m_sources;
    std::unique_ptr<zeph::LoginPages> m_pages;
    QList<int> m_shown;
};

TEST_F(LoginPagesTest, PasswordSignInPassesTheLoggingInPage)
{
    open();
    EXPECT_EQ(views().currentPage(), LoginViews::smsLogin);
    click(onPage<ui::BoxedText>(LoginViews::smsLogin, "使用密码登录"));
    ASSERT_EQ(views().currentPage(), LoginViews::passwordLogin);
    type(onPage<ui::PhoneInput>(LoginViews::passwordLogin), "13800000001");
    type(onPage<ui::PasswordInput>(LoginViews::passwordLogin), "Test1234");
    click(onPage<ui::Button>(LoginViews::passwordLogin, "登录"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().loginSuccess; }));
    EXPECT_TRUE(m_shown.contains(LoginViews::loggingIn));
    EXPECT_EQ(m_login->state().uid, "10001");
    EXPECT_TRUE(m_login->state().autoLogin);
    // The hand-over reset the sign-in state, keeping the phone.
    EXPECT_FALSE(m_auth->state().success);
    EXPECT_EQ(m_auth->state().phone, "13800000001");
}

TEST_F(LoginPagesTest, SmsSignInByEnterWithoutAutoLogin)
{
    open();
    click(onPage<zeph::AutoLoginToggle>(LoginViews::smsLogin)->label());
    EXPECT_FALSE(m_auth->state().enabledAutoLogin);
    type(onPage<ui::PhoneInput>(LoginViews::smsLogin), "13800000001");
    type(onPage<ui::SmsCodeInput>(LoginViews::smsLogin), "123456");
    QTest::keyClick(onPage<ui::SmsCodeInput>(LoginViews::smsLogin)->findChild<ui::InputField *>(), Qt::Key_Return);
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().loginSuccess; }));
    EXPECT_FALSE(m_login->state().autoLogin);
    EXPECT_TRUE(record().isEmpty());
}

TEST_F(LoginPagesTest, RefusalsShowUnderTheRightInput)
{
    open();
    views().jumpToPage(LoginViews::passwordLogin);
    auto *phoneHeader = onPage<zeph::LoginPhoneInputHeader>(LoginViews::passwordLogin);
    auto *passwordHeader = onPage<zeph::LoginPasswordInputHeader>(LoginViews::passwordLogin);
    type(onPage<ui::PhoneInput>(LoginViews::passwordLogin), "13800000001");
    type(onPage<ui::PasswordInput>(LoginViews::passwordLogin), "wrong");
    click(onPage<ui::Button>(LoginViews::passwordLogin, "登录"));
    ASSERT_TRUE(test_support::waitFor([&] { return passwordHeader->isErrorShown(); })) << m_auth->state().toString().toStdString();
    EXPECT_EQ(passwordHeader->errorText(), "账号或密码错误");
    EXPECT_FALSE(phoneHeader->isErrorShown());

    views().phoneController()->setText("13900000009");
    views().passwordController()->setText("Test1234");
    click(onPage<ui::Button>(LoginViews::passwordLogin, "登录"));
    ASSERT_TRUE(test_support::waitFor([&] { return phoneHeader->isErrorShown(); })) << m_auth->state().toString().toStdString();
    EXPECT_EQ(phoneHeader->errorText(), "该手机号未注册");
    EXPECT_EQ(phoneHeader->labelText(), "手机号码");

    // A page change clears the input errors but the phone's.
    views().jumpToPage(LoginViews::smsLogin);
    EXPECT_FALSE(passwordHeader->isErrorShown());
    EXPECT_TRUE(phoneHeader->isErrorShown());
    EXPECT_TRUE(views().passwordController()->text().isEmpty());
}

TEST_F(LoginPagesTest, TypingIntoAnInputTakesItsErrorAway)
{
    struct Case {
        int page;
        QString phone;
        QString second; // the code or the password typed before sending
        QString button;
        QString error;
        bool phoneInput; // the error stands over the phone input, else over the second input
    };
    const QList<Case> cases = {
        {LoginViews::smsLogin, "", "", "注册 / 登录", "请输入手机号", true},
        {LoginViews::passwordLogin, "138", "Test1234", "登录", "请输入正确的手机号", true},
        {LoginViews::smsLogin, "13800000001", "", "注册 / 登录", "请输入验证码", false},
        {LoginViews::passwordLogin, "13800000001", "wrong", "登录", "账号或密码错误", false},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        views().jumpToPage(c.page);
        views().phoneController()->setText(c.phone);
        (c.page == LoginViews::smsLogin ? views().smsCodeController() : views().passwordController())->setText(c.second);
        click(onPage<ui::Button>(c.page, c.button));
        zeph::LoginInputHeader *header = onPage<zeph::LoginPhoneInputHeader>(c.page);
        QWidget *input = onPage<ui::PhoneInput>(c.page);
        if (!c.phoneInput && c.page == LoginViews::smsLogin) {
            header = onPage<zeph::LoginSmsCodeHeader>(c.page);
            input = onPage<ui::SmsCodeInput>(c.page);
        } else if (!c.phoneInput) {
            header = onPage<zeph::LoginPasswordInputHeader>(c.page);
            input = onPage<ui::PasswordInput>(c.page);
        }
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(test_support::waitFor([&] { return header->isErrorShown(); })) << m_auth->state().toString().toStdString();
        EXPECT_EQ(header->errorText(), c.error);

        type(input, "1");
        EXPECT_FALSE(header->isErrorShown());
        EXPECT_TRUE(header->errorText().isEmpty());
    }
}

TEST_F(LoginPagesTest, LostNetworkPageLeadsBackToTheFirstPageKeepingThePhone)
{
    timing::ScopedTimeScale fast(0.02);
    m_service.route("POST", "/client/v1/login/v1/login", [](const RecordedRequest &) {
        Reply reply;
        reply.hang = true;
        return reply;
    });
    open();
    type(onPage<ui::PhoneInput>(LoginViews::smsLogin), "13800000001");
    type(onPage<ui::SmsCodeInput>(LoginViews::smsLogin), "123456");
    click(onPage<ui::Button>(LoginViews::smsLogin, "注册 / 登录"));
    ASSERT_TRUE(test_support::waitFor([this] { return views().currentPage() == LoginViews::lostConnection; }));
    click(onPage<ui::BoxedText>(LoginViews::lostConnection, "返回"));
    EXPECT_EQ(views().currentPage(), LoginViews::smsLogin);
    EXPECT_FALSE(m_auth->state().networkLost);
    EXPECT_EQ(views().phoneController()->text(), "13800000001");
    EXPECT_TRUE(views().smsCodeController()->text().isEmpty());
}

TEST_F(LoginPagesTest, EjectionOpensTheEjectedPageAndSignsInAgain)
{
    startSession(true);
    zeph::StX notice;
    notice.deviceName = "手机";
    notice.time = QDateTime(QDate(2024, 1, 1), QTime(8, 30)).toMSecsSinceEpoch();
    emit zeph::ImRepository::instance().streams().accountEvent(std::make_shared<zeph::StX>(notice));
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().ejected; }));

    open();
    EXPECT_EQ(views().currentPage(), LoginViews::eject);
    EXPECT_EQ(views().phoneController()->text(), "13800000001");
    click(onPage<ui::Button>(LoginViews::eject, "重新登录"));
    EXPECT_EQ(views().currentPage(), LoginViews::smsLogin);
    EXPECT_FALSE(m_login->state().ejected);
}

TEST_F(LoginPagesTest, FailedStartReturnsToThePageBefore)
{
    m_service.route("GET", "/client/v1/person/v1/selfDetail", [](const RecordedRequest &) { return Reply::withStatus(500); });
    open();
    views().jumpToPage(LoginViews::passwordLogin);
    views().phoneController()->setText("13800000001");
    views().passwordController()->setText("Test1234");
    click(onPage<ui::Button>(LoginViews::passwordLogin, "登录"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_shown.contains(LoginViews::loggingIn) && !m_login->state().pending; }));
    EXPECT_EQ(views().currentPage(), LoginViews::passwordLogin);
    EXPECT_FALSE(m_login->state().loginSuccess);
}

TEST_F(LoginPagesTest, CompleteSignInAtCreationIsHandedOver)
{
    m_auth->add(zeph::AuthTurnToMain{"13800000001", "10001", "sig-10001", false});
    open();
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().loginSuccess; }));
    EXPECT_FALSE(m_auth->state().success);
}

TEST_F(LoginPagesTest, MaskCoversTheWindowUntilClicked)
{
    open();
    EXPECT_FALSE(m_pages->mask()->isVisible());
    m_auth->add(zeph::AuthShowMask{true});
    EXPECT_TRUE(m_pages->mask()->isVisible());
    EXPECT_EQ(m_pages->mask()->geometry(), QRect(0, 0, 630, 380));
    click(m_pages->mask());
    EXPECT_FALSE(m_auth->state().showMask);
    EXPECT_FALSE(m_pages->mask()->isVisible());
}

TEST_F(LoginPagesTest, BindingPageEmptiesThePhoneAndAgreementLinksOpenTheSite)
{
    open();
    views().phoneController()->setText("13800000001");
    m_auth->add(zeph::AuthToPhoneBindingPage{});
    EXPECT_EQ(views().currentPage(), LoginViews::wxBinding);
    EXPECT_TRUE(views().phoneController()->text().isEmpty());

    QList<QUrl> opened;
    zeph::AgreementRow::setOpenUrlForTest([&opened](const QUrl &url) { opened.append(url); });
    click(onPage<ui::BoxedText>(LoginViews::smsLogin, QString()) ? views().page(LoginViews::smsLogin)->findChildren<zeph::AgreementRow *>().first()->findChildren<ui::BoxedText *>().at(1) : nullptr);
    zeph::AgreementRow::setOpenUrlForTest({});
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://site.invalid/agreement/service")}));
    click(views().page(LoginViews::smsLogin)->findChild<zeph::AgreementRow *>()->consentText());
    EXPECT_FALSE(m_auth->state().agreementChecked);
}

TEST(AgreementRowLook, ItsFourTextsStandOnOneBaseline)
{
    zeph::AgreementRow row(true, {}, "https://site.invalid");
    row.resize(400, 24);
    row.show();
    QCoreApplication::processEvents();
    QMap<QString, qreal> baselines;
    for (auto *text : row.findChildren<ui::BoxedText *>()) {
        baselines.insert(text->labelProps().text, text->y() + ui::FixedText::baselineOf(text->labelProps()));
    }
    for (auto *text : row.findChildren<ui::FixedText *>()) {
        baselines.insert(text->props().text, text->y() + ui::FixedText::baselineOf(text->props()));
    }
    ASSERT_EQ(baselines.size(), 4);
    for (auto it = baselines.cbegin(); it != baselines.cend(); ++it) {
        EXPECT_EQ(it.value(), baselines.value("与")) << it.key().toStdString();
    }
}

} // namespace

namespace {

TEST_F(LoginPagesTest, WithoutAGivenSourceTheWindowKeepsItsOwnKeyboardHolder)
{
    EXPECT_EQ(open().keyboard(), nullptr);
    m_pages = std::make_unique<zeph::LoginPages>(zeph::LoginScope{*m_auth, *m_login, nullptr, "https://site.invalid", m_sources.users, m_sources.images});
    zeph::KeyboardBloc *keyboard = m_pages->keyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->filterInstalled());
    EXPECT_EQ(keyboard->capsLockSource()->capsLockOn(), keyboard->state().capsLock);
    QSignalSpy closed(keyboard, &zeph::KeyboardBloc::closed);
    m_pages.reset();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
