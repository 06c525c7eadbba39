#include "ui/pages/setting/account/account_setting_page.h"

#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/api/api_service.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/wx_binding/wx_binding_bloc.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/socket/st_account_payloads.h"
#include "ui/pages/setting/account/security/unbind_wx_content.h"
#include "ui/pages/setting/account/security/wx_binding_content.h"
#include "logic/cubit/account/account_update_name_cubit.h"
#include "service/account/auth_data_provider.h"
#include "service/file/file_dialogs.h"
#include "service/file/file_service.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/multi_line_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/setting/account/account_setting_rows.h"
#include "ui/pages/setting/account/gif_alert_dialog.h"
#include "ui/pages/setting/account/personal_info_setting.h"
#include "ui/pages/setting/account/play_state.h"
#include "logic/cubit/account/sign_out_cubit.h"
#include "uikit/dialogs/confirm_widget.h"
#include "ui/pages/setting/account/security/account_security_install.h"
#include "ui/pages/setting/account/security/disable_account_content.h"
#include "uikit/small_views/radio_icon.h"
#include "ui/pages/setting/account/update_intro_content.h"
#include "ui/pages/setting/account/update_name_content.h"
#include "ui/pages/setting/toggle_setting.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/customer_switch.h"
#include "ui/widgets/image_crop/update_image_content.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/game_and_time.h"
#include "ui/widgets/user/info_detail_widget.h"
#include "support/widget_input.h"

#include <QApplication>
#include <QBuffer>
#include <QTimer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

/// The file dialog: answers the queued paths in turn (none: cancelled) and keeps the
/// extensions each dialog offered.
struct FakeFileDialogs final : FileDialogs {
    QCoro::Task<std::optional<QString>> openFile(QString, QStringList extensions) override
    {
        offered->append(extensions);
        if (answers->isEmpty()) {
            co_return std::nullopt;
        }
        co_return answers->takeFirst();
    }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString) override { co_return std::nullopt; }
    std::shared_ptr<QList<std::optional<QString>>> answers = std::make_shared<QList<std::optional<QString>>>();
    std::shared_ptr<QList<QStringList>> offered = std::make_shared<QList<QStringList>>();
};

template <class T>
T *shown()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

class AccountPageTest : public ProviderTest {
protected:
    AccountPageTest() : ProviderTest(ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01}) {}

    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        auto dialogs = std::make_unique<FakeFileDialogs>();
        m_answers = dialogs->answers;
        m_offered = dialogs->offered;
        FileService::instance().setDialogsForTest(std::move(dialogs));
        http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
        m_window.resize(1100, 800);
        m_window.show();
    }
    void TearDown() override
    {
        delete m_page;
        m_bloc.reset();
        FileService::instance().setDialogsForTest(std::make_unique<QtFileDialogs>());
        ProviderTest::TearDown();
    }
    UserBloc &bloc()
    {
        if (!m_bloc) {
            UserBloc::Parts parts;
            parts.identity = &AuthDataProvider::instance();
            parts.users = &UserDataProvider::instance();
            parts.repository = &ImRepository::instance();
            parts.settings = &settings();
            parts.games = &PlayStateDataProvider::instance();
            parts.uploads = &ImageUploadProvider::instance();
            m_bloc = std::make_unique<UserBloc>(std::move(parts));
        }
        return *m_bloc;
    }
    /// As in the client, the settings provider outlives every page.
    static SettingsProvider &settings()
    {
        static SettingsProvider provider;
        return provider;
    }
    void fetch()
    {
        const qint64 before = bloc().state().timeStamp;
        bloc().add(UserFetchInfo{});
        ASSERT_TRUE(waitFor([&] { return bloc().state().timeStamp != before && !bloc().isBusy(); }));
    }
    void open(AccountSecurityDialogs security = {})
    {
        AccountSettingActions::Services services{.user = &bloc(),
                                                 .identity = &AuthDataProvider::instance(),
                                                 .users = &UserDataProvider::instance(),
                                                 .showVipDialog = [this](QWidget *) { ++m_vipOffers; },
                                                 .disableAccount = [this] { ++m_disabled; },
                                                 .security = std::move(security)};
        m_page = new AccountSettingPage(bloc(), installApplicationViewSources(SessionContext::application()), std::move(services), [this] { ++m_webViewsClosed; }, &m_window);
        m_page->resize(m_window.size());
        m_page->show();
    }
    [[nodiscard]] AccountSettingList *list() const { return m_page->list(); }
    json_qt::Json &self() { return m_service.data()["users"]["10001"]; }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    static QByteArray png(QSize size, int padTo = 0)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        if (padTo > bytes.size()) {
            bytes.append(QByteArray(padTo - bytes.size(), '\0')); // after the end chunk: still the same picture
        }
        return bytes;
    }
    static QByteArray gif()
    {
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Without a GIF writer the bytes stay PNG: only the name decides the GIF rules.
        image.save(&buffer, "PNG");
        return bytes;
    }
    void pick(const QString &path) { m_answers->append(path); }
    void setRole(const char *role, const char *type)
    {
        self()["personRole"] = role;
        self()["personType"] = type;
        self()["personVIPEndTime"] = std::string(role) == "VIP" ? QDateTime::currentMSecsSinceEpoch() + 86'400'000 : 0;
    }

    std::shared_ptr<QList<std::optional<QString>>> m_answers;
    std::shared_ptr<QList<QStringList>> m_offered;
    std::unique_ptr<UserBloc> m_bloc;
    QPointer<AccountSettingPage> m_page;
    QWidget m_window;
    int m_vipOffers = 0;
    int m_disabled = 0;
    int m_webViewsClosed = 0;
};

} // namespace

TEST(PhoneSettingRowTest, ElevenDigitsAreMaskedAndShorterValuesKeepWaiting)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("13800000001"), QStringLiteral("138 •••• 0001")},
        {QStringLiteral("1380000000"), QStringLiteral("加载中")},
        {QString(), QStringLiteral("加载中")},
    };
    for (const auto &[phone, shownText] : cases) {
        EXPECT_EQ(PhoneSettingRow::maskedPhone(phone), shownText) << phone.toStdString();
    }
}

TEST_F(AccountPageTest, BeforeTheFetchTheRowsWaitAndAfterItThePageShowsTheUser)
{
    open();
    EXPECT_EQ(list()->phoneRow()->props().value, QStringLiteral("加载中"));
    EXPECT_EQ(list()->passwordRow()->props().value, QStringLiteral("未设置密码"));
    EXPECT_EQ(list()->passwordRow()->props().button, QStringLiteral("设置密码"));
    EXPECT_EQ(list()->wxRow()->props().button, QStringLiteral("绑定"));
    // Without the security dialogs' bodies their buttons wait.
    for (AccountValueRow *row : {static_cast<AccountValueRow *>(list()->phoneRow()), static_cast<AccountValueRow *>(list()->passwordRow()),
                                 static_cast<AccountValueRow *>(list()->wxRow()), static_cast<AccountValueRow *>(list()->disableRow())}) {
        EXPECT_TRUE(row->button()->isUnavailable()) << row->objectName().toStdString();
    }

    self()["wxUnionId"] = "wx-1";
    self()["introduction"] = "你好";
    fetch();
    PersonalInfoSetting *info = list()->personalInfo();
    EXPECT_EQ(info->nameRow()->props().value, QStringLiteral("测试用户"));
    EXPECT_EQ(info->idRow()->props().value, QStringLiteral("100001"));
    EXPECT_EQ(info->introductionRow()->props().value, QStringLiteral("200字以内文字")) << "the card shows the introduction";
    EXPECT_EQ(info->card()->data().introduction, QStringLiteral("你好"));
    EXPECT_TRUE(info->card()->data().editable);
    EXPECT_EQ(list()->phoneRow()->props().value, QStringLiteral("138 •••• 0001"));
    EXPECT_EQ(list()->passwordRow()->props().value, QStringLiteral("••••••"));
    EXPECT_EQ(list()->passwordRow()->props().button, QStringLiteral("修改密码"));
    EXPECT_EQ(list()->wxRow()->props().button, QStringLiteral("解绑")) << "bound with an empty nickname";
    EXPECT_FALSE(list()->wxRow()->props().value.contains(QStringLiteral("ID: ")));

    test_support::clickCentre(info->idRow()->button());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("100001"));

    delete m_page;
    EXPECT_EQ(m_webViewsClosed, 1) << "the list closes the web-view window going away";
}

TEST_F(AccountPageTest, ARenameKeepsLeadingSpacesAndATakenNameKeepsTheDialogWithTheServicesMessage)
{
    fetch();
    open();
    User own;
    own.uid = QStringLiteral("10001");
    own.name = QStringLiteral("测试用户");
    UserDataProvider::instance().putUser(std::make_shared<User>(own));
    test_support::clickCentre(list()->personalInfo()->nameRow()->button());
    UpdateNameContent *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shown<UpdateNameContent>()) != nullptr; }));
    EXPECT_FALSE(dialog->saveButton()->isUnavailable()) << "the current name is valid at once";

    dialog->controller()->setText(QStringLiteral("好友甲"));
    test_support::clickCentre(dialog->saveButton());
    ASSERT_TRUE(waitFor([&] { return m_toasts.join(',').contains(QStringLiteral("该用户名已被占用")); })) << m_toasts.join(',').toStdString();
    EXPECT_EQ(UserDataProvider::instance().getUserSync(UserId::fromUid(QStringLiteral("10001"))), nullptr) << "the own cached copy is dropped";
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(shown<UpdateNameContent>(), dialog);
    EXPECT_EQ(dialog->controller()->text(), QStringLiteral("好友甲"));

    dialog->controller()->setText(QStringLiteral("  新名字  "));
    QTest::keyClick(dialog->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return shown<UpdateNameContent>() == nullptr; }));
    const QList<RecordedRequest> sent = requestsTo(QStringLiteral("/person/v1/name"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last().json().value("name", ""), "  新名字");
    ASSERT_TRUE(waitFor([&] { return list()->personalInfo()->card()->data().name == QStringLiteral("  新名字"); }));
    EXPECT_EQ(list()->personalInfo()->nameRow()->props().value, QStringLiteral("  新名字"));
}

TEST_F(AccountPageTest, TheNameInputRefusesAnEleventhEmoji)
{
    fetch();
    open();
    test_support::clickCentre(list()->personalInfo()->nameRow()->button());
    UpdateNameContent *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shown<UpdateNameContent>()) != nullptr; }));
    dialog->controller()->clear();
    QLineEdit *field = dialog->input()->field();
    field->setFocus();
    for (int i = 0; i < 11; ++i) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QStringLiteral("😀"), Qt::NoModifier);
    }
    EXPECT_EQ(dialog->controller()->text(), QStringLiteral("😀").repeated(10));
    EXPECT_EQ(dialog->input()->counter(), QStringLiteral("10/10"));
    EXPECT_FALSE(dialog->saveButton()->isUnavailable());
}

TEST_F(AccountPageTest, TheIntroductionSavesEvenEmptyAndStaysOpenOnAFailure)
{
    self()["introduction"] = "旧的介绍";
    fetch();
    open();
    test_support::clickCentre(list()->personalInfo()->introductionRow()->button());
    UpdateIntroContent *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shown<UpdateIntroContent>()) != nullptr; }));
    EXPECT_EQ(dialog->controller()->text(), QStringLiteral("旧的介绍"));
    dialog->controller()->setText(QString(201, QLatin1Char('a')));
    EXPECT_TRUE(dialog->saveButton()->isUnavailable());

    m_service.route(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/introduction"),
                    [](const RecordedRequest &) { return envelope(Json(), false, QStringLiteral("服务繁忙")); });
    dialog->controller()->setText(QStringLiteral("新的"));
    test_support::clickCentre(dialog->saveButton());
    ASSERT_TRUE(waitFor([&] { return m_toasts.join(',').contains(QStringLiteral("服务繁忙")); }));
    ASSERT_TRUE(waitFor([&] { return !bloc().isBusy(); }));
    EXPECT_EQ(shown<UpdateIntroContent>(), dialog);

    fake_service::installDefaultRoutes(m_service);
    dialog->controller()->clear();
    test_support::clickCentre(dialog->saveButton());
    ASSERT_TRUE(waitFor([&] { return shown<UpdateIntroContent>() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return bloc().state().introduction.isEmpty() && !bloc().isBusy(); }));
    EXPECT_EQ(self()["introduction"], "");
}

TEST_F(AccountPageTest, PicturesAreCheckedBeforeTheCropAndGifsFollowTheMembership)
{
    const QString upper = file("MOVING.GIF", gif());
    struct Case {
        const char *who;
        const char *role;
        const char *type;
        bool avatar;
        bool prompt;
        bool plays;
    };
    const Case cases[] = {
        {"non-member avatar", "NORMAL", "PERSON", true, true, false},
        {"non-member banner", "NORMAL", "PERSON", false, true, false},
        {"member avatar", "VIP", "PERSON", true, false, true},
        {"member banner", "VIP", "PERSON", false, false, false},
        {"official avatar", "NORMAL", "SERVICE", true, false, true},
        {"official banner", "NORMAL", "SERVICE", false, false, false},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        setRole(c.role, c.type);
        fetch();
        pick(upper);
        AccountSettingActions &actions = list()->actions();
        if (c.avatar) {
            auto changing = actions.changeAvatar();
        } else {
            auto changing = actions.showUpdateBanner();
        }
        if (c.prompt) {
            GifAlertDialog *prompt = nullptr;
            ASSERT_TRUE(waitFor([&] { return (prompt = shown<GifAlertDialog>()) != nullptr; }));
            EXPECT_EQ(prompt->objectName(), c.avatar ? "gifAlertAvatar" : "gifAlertBanner");
            const int before = m_vipOffers;
            test_support::clickCentre(prompt->applyButton());
            ASSERT_TRUE(waitFor([&] { return shown<GifAlertDialog>() == nullptr; }));
            ASSERT_TRUE(waitFor([&] { return m_vipOffers == before + 1; }));
            EXPECT_EQ(shown<UpdateImageContent>(), nullptr);
        } else {
            UpdateImageContent *crop = nullptr;
            ASSERT_TRUE(waitFor([&] { return (crop = shown<UpdateImageContent>()) != nullptr; }));
            EXPECT_EQ(crop->props().animated, c.plays);
            EXPECT_EQ(crop->props().circle, c.avatar);
            test_support::clickCentre(crop->cancelButton());
            ASSERT_TRUE(waitFor([&] { return shown<UpdateImageContent>() == nullptr; }));
        }
        EXPECT_TRUE(m_offered->last().contains(QStringLiteral("gif")));
    }
    EXPECT_TRUE(requestsTo(QStringLiteral("/person/v1/avatar")).isEmpty() && requestsTo(QStringLiteral("/person/v1/banner")).isEmpty())
        << "nothing prompted or cancelled is uploaded";
}

TEST_F(AccountPageTest, RefusedFilesGiveTheirToastAndNineMillionNineHundredNinetyNineThousandNineHundredNinetyNineBytesPass)
{
    fetch();
    open();
    struct Case {
        QString path;
        QString toast; // empty: the crop dialog opens
    };
    const Case cases[] = {
        {file("notes.txt", "hello"), AccountSettingActions::kUnsupportedType},
        {file("huge.png", png(QSize(20, 20), 10'000'000)), AccountSettingActions::kTooLarge},
        {file("almost.png", png(QSize(20, 20), 9'999'999)), QString()},
    };
    for (const bool avatar : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.path.toStdString() + (avatar ? " avatar" : " banner"));
            m_toasts.clear();
            pick(c.path);
            if (avatar) {
                auto changing = list()->actions().changeAvatar();
            } else {
                auto changing = list()->actions().showUpdateBanner();
            }
            if (c.toast.isEmpty()) {
                UpdateImageContent *crop = nullptr;
                ASSERT_TRUE(waitFor([&] { return (crop = shown<UpdateImageContent>()) != nullptr; }));
                EXPECT_EQ(crop->props().imageSize, QSize(20, 20));
                test_support::clickCentre(crop->cancelButton());
                ASSERT_TRUE(waitFor([&] { return shown<UpdateImageContent>() == nullptr; }));
            } else {
                ASSERT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("error ") + c.toast); })) << m_toasts.join(',').toStdString();
                EXPECT_EQ(shown<UpdateImageContent>(), nullptr);
            }
        }
    }
    // A cancelled file dialog ends silently.
    m_toasts.clear();
    auto changing = list()->actions().changeAvatar();
    ASSERT_TRUE(waitFor([&] { return changing.isReady(); }));
    EXPECT_TRUE(m_toasts.isEmpty());
}

TEST_F(AccountPageTest, ACroppedAvatarAndBannerAreUploadedAndShown)
{
    fetch();
    open();
    const QString source = file("photo.png", png(QSize(900, 600)));
    struct Case {
        bool avatar;
        const char *route;
    };
    for (const Case c : {Case{true, "/person/v1/avatar"}, Case{false, "/person/v1/banner"}}) {
        SCOPED_TRACE(c.route);
        pick(source);
        InfoDetailWidget *card = list()->personalInfo()->card();
        if (c.avatar) {
            test_support::clickCentre(card->findChild<QWidget *>(QStringLiteral("editableAvatar")));
        } else {
            test_support::clickCentre(card->findChild<QWidget *>(QStringLiteral("editableBanner")));
        }
        UpdateImageContent *crop = nullptr;
        ASSERT_TRUE(waitFor([&] { return (crop = shown<UpdateImageContent>()) != nullptr; }));
        crop->setZoom(1.5);
        crop->dragBy(QPointF(30, 0));
        test_support::clickCentre(crop->saveButton());
        ASSERT_TRUE(waitFor([&] { return requestsTo(QLatin1String(c.route)).size() == 1; }));
        const std::string path = requestsTo(QLatin1String(c.route)).first().json().value("path", "");
        EXPECT_EQ(path.rfind("upload/", 0), 0u) << path;
        EXPECT_TRUE(m_service.data()["uploads"].contains(path.substr(7))) << "the picture reached the service";
        EXPECT_EQ(self()[c.avatar ? "avatar" : "banner"], path) << "the service keeps the upload's path";
        const QString shownAt = m_base + QStringLiteral("/__fake/") + QString::fromStdString(path);
        ASSERT_TRUE(waitFor([&] {
            const InfoDetailData &data = list()->personalInfo()->card()->data();
            return (c.avatar ? data.avatar : data.banner) == shownAt;
        }));
    }
}

TEST_F(AccountPageTest, TheSecurityRowsOpenTheirBodiesAndOnlyAConfirmedDeletionDeletes)
{
    fetch();
    QStringList opened;
    const auto body = [&opened](const QString &name) {
        return [&opened, name](ui::DialogRoute &route, UserBloc &, SmsBloc *) -> QWidget * {
            opened.append(name);
            auto *widget = new QWidget;
            widget->setObjectName(name);
            widget->setFixedSize(200, 100);
            QPointer<ui::DialogRoute> open(&route);
            QTimer::singleShot(0, widget, [open, name] {
                if (open && name == QStringLiteral("disable-yes")) {
                    open->pop(true);
                } else if (open) {
                    open->pop();
                }
            });
            return widget;
        };
    };
    AccountSecurityDialogs security{.updatePassword = body("password"),
                                    .updatePhone = body("phone"),
                                    .unbindWx = body("unbind"),
                                    .bindWx = body("bind"),
                                    .disable = body("disable-no")};
    open(security);
    for (AccountValueRow *row : {static_cast<AccountValueRow *>(list()->phoneRow()), static_cast<AccountValueRow *>(list()->passwordRow()),
                                 static_cast<AccountValueRow *>(list()->wxRow()), static_cast<AccountValueRow *>(list()->disableRow())}) {
        test_support::clickCentre(row->button());
    }
    ASSERT_TRUE(waitFor([&] { return opened.size() == 4; }));
    EXPECT_EQ(opened, (QStringList{"phone", "password", "bind", "disable-no"}));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_disabled, 0) << "closing without the confirmation deletes nothing";

    delete m_page;
    security.disable = body("disable-yes");
    open(security);
    auto asking = list()->actions().showDisable();
    ASSERT_TRUE(waitFor([&] { return m_disabled == 1; }));
}

TEST_F(AccountPageTest, TheDeletionButtonFollowsTheAgreementTickAndEveryOpeningStartsUnticked)
{
    fetch();
    open(makeAccountSecurityDialogs(SessionContext::application()));
    const auto content = [this]() -> DisableAccountContent * {
        DisableAccountContent *found = nullptr;
        EXPECT_TRUE(waitFor([&] {
            for (auto *widget : QApplication::allWidgets()) {
                if (auto *body = qobject_cast<DisableAccountContent *>(widget); body != nullptr && body->isVisible()) {
                    found = body;
                }
            }
            return found != nullptr;
        }));
        return found;
    };
    {
        auto asking = list()->actions().showDisable();
        DisableAccountContent *body = content();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->confirm()->confirmButton()->isUnavailable());
        test_support::clickCentre(body->confirm()->confirmButton());
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_NE(ui::DialogRoute::of(body), nullptr) << "the disabled button closes nothing";
        // Tick, untick, tick: the button follows each time.
        for (const bool expected : {true, false, true}) {
            test_support::clickCentre(body->radio());
            ASSERT_TRUE(waitFor([&] { return body->cubit().state().agreed == expected; }));
            EXPECT_EQ(body->radio()->isChecked(), expected);
            EXPECT_EQ(body->confirm()->confirmButton()->isUnavailable(), !expected);
        }
        // Cancelled with the box ticked: nothing deleted.
        QPointer<DisableAccountContent> gone(body);
        test_support::clickCentre(body->confirm()->cancelButton());
        ASSERT_TRUE(waitFor([&] { return gone.isNull() || !gone->isVisible(); }));
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(m_disabled, 0);
    }
    auto asking = list()->actions().showDisable();
    DisableAccountContent *body = content();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->cubit().state().agreed) << "a new opening starts unticked";
    EXPECT_TRUE(body->confirm()->confirmButton()->isUnavailable());
    EXPECT_EQ(DisableAccountContent::agreementUrl(QStringLiteral("https://site.test/")),
              QUrl(QStringLiteral("https://site.test/agreement/delete")));
    test_support::clickCentre(body->radio());
    ASSERT_TRUE(waitFor([&] { return !body->confirm()->confirmButton()->isUnavailable(); }));
    test_support::clickCentre(body->confirm()->confirmButton());
    ASSERT_TRUE(waitFor([&] { return m_disabled == 1; }));
}

TEST_F(AccountPageTest, TheCurrentActivityAddsTrimmedGamesAndTheSwitchFollowsTheStoredValue)
{
    fetch();
    open();
    PlayState *play = list()->playState();
    QLineEdit *field = play->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->setText(QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(bloc().state().customTagSelectItems.isEmpty());

    field->setText(QStringLiteral("我的游戏  "));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return bloc().state().tagSelectItemCname == QStringLiteral("我的游戏") && !bloc().isBusy(); }));
    ASSERT_TRUE(waitFor([&] {
        for (auto *text : play->gameView()->findChildren<ui::FixedText *>()) {
            if (text->props().text == QStringLiteral("正在游戏中")) {
                return true;
            }
        }
        return false;
    }));

    EXPECT_FALSE(play->displaySwitch()->toggle()->props().value);
    test_support::clickCentre(play->displaySwitch()->toggle());
    ASSERT_TRUE(waitFor([&] { return bloc().state().displayPlayingState && !bloc().isBusy(); }));
    ASSERT_TRUE(waitFor([&] { return play->displaySwitch()->toggle()->props().value; }));
}

namespace {

/// The WeChat dialogs from the page's row, their holder's runner and toasts noted.
class WxDialogsTest : public AccountPageTest {
protected:
    WxBindingBloc *newBloc()
    {
        WxBindingBloc::Services services = WxBindingBloc::Services::ofApplication();
        services.openWindow = [this](const QString &) { ++m_windowsOpened; };
        services.hideWindow = [this] { ++m_windowsHidden; };
        services.closeWebView = [this] { ++m_runnersClosed; };
        services.toastInfo = [this](const QString &text) { m_wxToasts.append(text); };
        services.toastError = [this](const QString &text) { m_wxToasts.append(QStringLiteral("error ") + text); };
        return new WxBindingBloc(AuthDataProvider::instance(), ImRepository::instance(), std::move(services));
    }
    void openWithWxBodies()
    {
        AccountSecurityDialogs security;
        security.bindWx = [this](ui::DialogRoute &, UserBloc &user, SmsBloc *) -> QWidget * {
            auto *body = new BindingWxWidget(newBloc(), user);
            m_binding = body;
            return body;
        };
        security.unbindWx = [this](ui::DialogRoute &, UserBloc &user, SmsBloc *) -> QWidget * {
            auto *body = new UnbindWxContent(newBloc(), user);
            m_unbinding = body;
            return body;
        };
        open(std::move(security));
    }
    static void pushBinding(bool bound)
    {
        auto record = std::make_shared<SocketWxBindingResult>();
        record->person = AuthDataProvider::instance().uid();
        record->message = bound ? QStringLiteral("绑定成功") : QStringLiteral("绑定失败");
        record->bindingStatus = bound;
        emit ImRepository::instance().streams().accountEvent(record);
    }

    QPointer<BindingWxWidget> m_binding;
    QPointer<UnbindWxContent> m_unbinding;
    int m_windowsOpened = 0;
    int m_windowsHidden = 0;
    int m_runnersClosed = 0;
    QStringList m_wxToasts;
};

} // namespace

TEST_F(WxDialogsTest, EveryWayOutOfTheBindingDialogHidesTheWindowAndEndsTheRunner)
{
    enum class Exit { click, success, failure, escape };
    for (const Exit exit : {Exit::click, Exit::success, Exit::failure, Exit::escape}) {
        fetch();
        openWithWxBodies();
        m_windowsOpened = m_windowsHidden = m_runnersClosed = 0;
        m_wxToasts.clear();
        ui::DialogRoute *route = list()->actions().showWxDialog(false);
        ASSERT_NE(route, nullptr);
        QPointer<ui::DialogRoute> open(route);
        ASSERT_TRUE(waitFor([&] { return m_windowsOpened == 1; })) << "the binding address opens the window";
        switch (exit) {
        case Exit::click: QTest::mouseClick(m_binding.data(), Qt::LeftButton, {}, QPoint(20, 20)); break;
        case Exit::success: pushBinding(true); break;
        case Exit::failure: pushBinding(false); break;
        case Exit::escape: QTest::keyClick(route, Qt::Key_Escape); break;
        }
        ASSERT_TRUE(waitFor([&] { return !open || !open->isOpen(); })) << int(exit);
        ASSERT_TRUE(waitFor([&] { return m_binding.isNull(); })) << int(exit);
        EXPECT_GE(m_windowsHidden, 1) << int(exit);
        EXPECT_EQ(m_runnersClosed, 1) << int(exit);
        const QStringList toasts = exit == Exit::success ? QStringList{QStringLiteral("绑定成功")}
            : exit == Exit::failure                      ? QStringList{QStringLiteral("error 绑定失败")}
                                                         : QStringList{};
        EXPECT_EQ(m_wxToasts, toasts) << int(exit);
        // Closed: a late result changes nothing.
        pushBinding(true);
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(m_wxToasts, toasts) << int(exit);
        delete m_page;
    }
}

TEST_F(WxDialogsTest, ARefusedUnbindingKeepsTheDialogAndASuccessClosesItAndRefreshes)
{
    fetch();
    openWithWxBodies();
    ui::DialogRoute *route = list()->actions().showWxDialog(true);
    ASSERT_NE(route, nullptr);
    QPointer<ui::DialogRoute> open(route);
    ASSERT_TRUE(waitFor([&] { return !m_unbinding.isNull(); }));
    QTest::mouseClick(m_unbinding->unbindButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_unbinding->bloc().state().unBindResult == WxUnBindResult::wxUnBindFailed; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(open && open->isOpen()) << "nothing to unbind: the dialog stays for another try";

    self()["wxUnionId"] = "union-10001";
    self()["wxNickname"] = "微信测试";
    const int fetches = int(requestsTo(QStringLiteral("/person/v1/selfDetail")).size());
    QTest::mouseClick(m_unbinding->unbindButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !open || !open->isOpen(); }));
    ASSERT_TRUE(waitFor([&] { return int(requestsTo(QStringLiteral("/person/v1/selfDetail")).size()) > fetches; }));
    EXPECT_EQ(self()["wxUnionId"], "");
}
