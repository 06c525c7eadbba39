#include "ui/pages/user_onboard/back_and_icon.h"
#include "ui/pages/user_onboard/edit_avatar_and_name.h"
#include "service/file/file_dialogs.h"
#include "service/file/file_service.h"
#include "ui/pages/user_onboard/player_type_item_login.h"
#include "ui/pages/user_onboard/search_area_page.h"
#include "ui/pages/user_onboard/select_model.h"
#include "ui/pages/user_onboard/user_info_view.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "ui/pages/setting/account/gif_alert_dialog.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/widgets/image_crop/update_image_content.h"

#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/login/login_bloc_test_support.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/text_editing_controller.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

using namespace login_test;
using namespace std::chrono_literals;

namespace {

class OnboardPagesTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        createLogin();
        // The first-run pages open after a sign-in.
        signIn(QStringLiteral("10001"));
        m_service.data()["users"]["10001"]["name"] = "";
    }

    std::unique_ptr<zeph::UserInfoView> open(bool areaStep)
    {
        zeph::OnboardScope scope{*m_login, zeph::AuthDataProvider::instance(), [this] { ++m_toMain; }, [areaStep] { return areaStep; },
                                 zeph::SessionContext::application()};
        scope.profileServices.uploads = &zeph::ImageUploadProvider::instance();
        scope.profileServices.settings = &settings();
        auto view = std::make_unique<zeph::UserInfoView>(std::move(scope));
        view->resize(630, 380);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }

    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QCoreApplication::processEvents();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCoreApplication::processEvents();
    }

    /// As in the client, the settings provider outlives the pages.
    static zeph::SettingsProvider &settings()
    {
        static zeph::SettingsProvider provider;
        return provider;
    }

    int m_toMain = 0;
};

TEST_F(OnboardPagesTest, NameRulesSavingAndTheInviterCode)
{
    for (const bool areaStep : {false, true}) {
        SCOPED_TRACE(areaStep);
        m_toMain = 0;
        auto view = open(areaStep);
        zeph::EditAvatarAndName *edit = view->editPage();
        for (const QString &name : {QStringLiteral("   "), QStringLiteral("一二三四五六七八九十一")}) {
            edit->nameController()->setText(name);
            view->profile().onAvatarAndNameUpdateChangeName(name);
            EXPECT_FALSE(edit->createButton()->isEnabled());
            edit->submit();
        }
        EXPECT_TRUE(requestsTo("/person/v1/createName").isEmpty() || areaStep);
        view->profile().onAvatarAndNameUpdateChangeName(QStringLiteral("新用户"));
        EXPECT_TRUE(edit->createButton()->isEnabled());
        edit->codeController()->setText(areaStep ? QStringLiteral("AB12CD") : QStringLiteral("   "));
        click(edit->createButton());
        if (areaStep) {
            ASSERT_TRUE(test_support::waitFor([&] { return view->currentPage() == zeph::UserInfoView::crateOrJoin; }));
            ASSERT_TRUE(test_support::waitFor([&] { return !requestsTo("/v1/submitInviter").isEmpty(); }));
            EXPECT_EQ(m_toMain, 0);
        } else {
            ASSERT_TRUE(test_support::waitFor([&] { return m_toMain == 1; }));
            EXPECT_TRUE(requestsTo("/v1/submitInviter").isEmpty());
        }
        EXPECT_EQ(m_login->state().username, "新用户");
    }
}

TEST_F(OnboardPagesTest, TheProfilePageKeepsClearOfTheTitleBarAndItsAvatarOffersNoGifs)
{
    struct Toasts final : zeph::ToastPresenter {
        void present(const zeph::ToastRequest &request) override { shown.append(request.message); }
        QStringList shown;
    } toasts;
    zeph::ToastService::resetForTest();
    zeph::ToastService::setAppStarted(true);
    zeph::ToastService::setPresenter(&toasts);
    const auto restore = qScopeGuard([] {
        zeph::ToastService::setPresenter(nullptr);
        zeph::ToastService::resetForTest();
    });

    auto view = open(false);
    auto *avatar = view->editPage()->findChild<QWidget *>(QStringLiteral("avatar"));
    ASSERT_NE(avatar, nullptr);
    // Below the 35-pixel title bar with room to spare, right of the logo, and all of it inside the window.
    const QRect avatarBox(avatar->mapTo(view.get(), QPoint()), avatar->size());
    EXPECT_GE(avatarBox.top(), 50);
    EXPECT_GE(avatarBox.left(), 300);
    auto *create = view->editPage()->createButton();
    EXPECT_LE(create->mapTo(view.get(), QPoint(0, create->height())).y(), 380);

    // The first-run form offers no moving pictures; a cancelled dialog ends silently.
    struct Dialogs final : zeph::FileDialogs {
        QCoro::Task<std::optional<QString>> openFile(QString, QStringList extensions) override
        {
            *offered = extensions;
            co_return std::nullopt;
        }
        QCoro::Task<std::optional<QString>> saveFile(QString, QString) override { co_return std::nullopt; }
        std::shared_ptr<QStringList> offered = std::make_shared<QStringList>();
    };
    auto dialogs = std::make_unique<Dialogs>();
    const std::shared_ptr<QStringList> offered = dialogs->offered;
    zeph::FileService::instance().setDialogsForTest(std::move(dialogs));
    const auto restoreDialogs = qScopeGuard([] { zeph::FileService::instance().setDialogsForTest(std::make_unique<zeph::QtFileDialogs>()); });
    click(avatar);
    ASSERT_TRUE(test_support::waitFor([&] { return !offered->isEmpty(); }));
    EXPECT_FALSE(offered->contains(QStringLiteral("gif")));
    EXPECT_TRUE(offered->contains(QStringLiteral("png")));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(toasts.shown.isEmpty());
}

TEST_F(OnboardPagesTest, TheFirstRunAvatarRefusesGifsAndIsCroppedRoundAndUploaded)
{
    QTemporaryDir dir;
    QImage picture(QSize(400, 300), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString png = dir.filePath(QStringLiteral("photo.png"));
    const QString gif = dir.filePath(QStringLiteral("moving.gif"));
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(QFile::copy(png, gif));
    struct Dialogs final : zeph::FileDialogs {
        QCoro::Task<std::optional<QString>> openFile(QString, QStringList) override
        {
            if (answers->isEmpty()) {
                co_return std::nullopt;
            }
            co_return answers->takeFirst();
        }
        QCoro::Task<std::optional<QString>> saveFile(QString, QString) override { co_return std::nullopt; }
        std::shared_ptr<QStringList> answers = std::make_shared<QStringList>();
    };
    auto dialogs = std::make_unique<Dialogs>();
    const std::shared_ptr<QStringList> answers = dialogs->answers;
    *answers = {gif, png};
    zeph::FileService::instance().setDialogsForTest(std::move(dialogs));
    const auto restoreDialogs = qScopeGuard([] { zeph::FileService::instance().setDialogsForTest(std::make_unique<zeph::QtFileDialogs>()); });
    const auto shown = [](const char *type) -> QWidget * {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->inherits(type) && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    };

    auto view = open(false);
    auto *avatar = view->editPage()->findChild<QWidget *>(QStringLiteral("avatar"));
    click(avatar);
    QWidget *prompt = nullptr;
    ASSERT_TRUE(test_support::waitFor([&] { return (prompt = shown("zeph::GifAlertDialog")) != nullptr; })) << "every GIF meets the prompt here";
    click(static_cast<zeph::GifAlertDialog *>(prompt)->cancelButton());
    ASSERT_TRUE(test_support::waitFor([&] { return shown("zeph::GifAlertDialog") == nullptr; }));

    click(avatar);
    QWidget *found = nullptr;
    ASSERT_TRUE(test_support::waitFor([&] { return (found = shown("zeph::UpdateImageContent")) != nullptr; }));
    auto *crop = static_cast<zeph::UpdateImageContent *>(found);
    EXPECT_EQ(crop->props().cropSize, QSizeF(190, 190));
    EXPECT_TRUE(crop->props().circle);
    EXPECT_FALSE(crop->props().showTitle);
    EXPECT_FALSE(crop->props().animated);
    click(crop->saveButton());
    ASSERT_TRUE(test_support::waitFor([&] { return requestsTo("/person/v1/avatar").size() == 1; }));
    ASSERT_TRUE(test_support::waitFor([&] { return view->profile().state().avatarPath.contains(QStringLiteral("/__fake/upload/")); }))
        << view->profile().state().avatarPath.toStdString();
}

TEST_F(OnboardPagesTest, ARejectedNameStaysOnThePage)
{
    answer(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/createName"), false, false);
    auto view = open(true);
    view->profile().onAvatarAndNameUpdateChangeName(QStringLiteral("重名"));
    view->editPage()->submit();
    ASSERT_TRUE(test_support::waitFor([&] { return !requestsTo("/person/v1/createName").isEmpty(); }));
    ASSERT_TRUE(test_support::waitFor([&] { return !view->editPage()->isSubmitting(); })); // the refusal is in
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(view->currentPage(), zeph::UserInfoView::info);
    EXPECT_TRUE(m_login->state().username.isEmpty());
}

TEST_F(OnboardPagesTest, CreatingFromATemplateOpensTheMainWindowOnce)
{
    auto view = open(true);
    view->goPage(zeph::UserInfoView::create);
    zeph::SelectModel *select = view->selectModel();
    // Rows added to a shown list are shown a turn of the loop later: wait until they are.
    ASSERT_TRUE(test_support::waitFor([&] {
        const auto items = select->findChildren<zeph::PlayerTypeItemLogin *>();
        return items.size() == 4 && std::all_of(items.begin(), items.end(), [](QWidget *item) { return item->isVisible(); });
    }));
    EXPECT_TRUE(select->showsTemplates());
    click(select->findChildren<zeph::PlayerTypeItemLogin *>().first());
    EXPECT_FALSE(select->showsTemplates());
    auto *create = select->findChild<ui::Button *>(QStringLiteral("创建"));
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(create->isEnabled());
    for (zeph::BackAndIcon *back : select->findChildren<zeph::BackAndIcon *>()) {
        if (back->isVisible()) {
            click(back);
        }
    }
    EXPECT_TRUE(select->showsTemplates());
    EXPECT_TRUE(select->bloc().state().modelId.isEmpty());

    select->bloc().add(zeph::CreateAreaChangeModelId{"m-chat"});
    select->bloc().add(zeph::CreateAreaNameChanged{"新域"});
    EXPECT_TRUE(create->isEnabled());
    click(create);
    ASSERT_TRUE(test_support::waitFor([&] { return m_toMain == 1; }));
    select->bloc().add(zeph::CreateAreaNameChanged{"新域2"});
    ASSERT_TRUE(test_support::waitFor([&] { return !select->bloc().isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_toMain, 1);
}

TEST_F(OnboardPagesTest, SearchShowsNoMatchWhileTypingAndJoinsTheFoundArea)
{
    signIn(QStringLiteral("10003"));
    auto view = open(true);
    view->goPage(zeph::UserInfoView::join);
    zeph::SearchAreaPage *search = view->searchPage();
    auto *line = search->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("12345"));
    ASSERT_TRUE(test_support::waitFor([&] { return search->emptyResult()->isVisible(); }));
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    ASSERT_TRUE(test_support::waitFor([&] { return !search->emptyResult()->isVisible(); }));
    QTest::keyClicks(line, QStringLiteral("200010"));
    ASSERT_TRUE(test_support::waitFor([&] { return search->foundRow()->isVisible(); }));
    click(search->foundRow()->findChild<ui::Button *>(QStringLiteral("加入")));
    ASSERT_TRUE(test_support::waitFor([&] { return m_toMain == 1; }));
}

} // namespace
