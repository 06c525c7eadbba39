#pragma once
// The first-run window: the profile page, then (with the area step switched on) creating or
// joining a first area.

#include "logic/bloc/onboard/onboard_holders.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/interaction/interactive_view.h"

#include <QWidget>

#include <functional>
#include <memory>

class QStackedWidget;
class QLabel;

namespace ui {
class Button;
class TextEditingController;
}

namespace zeph {

class Login2Bloc;
class AuthDataProvider;

/// What the first-run pages need from the application.
struct OnboardScope {
    Login2Bloc &session;
    AuthDataProvider &auth;
    /// The router goes to the main window.
    std::function<void()> toMain;
    /// Whether the area pages follow the profile page (default: the development switch).
    std::function<bool()> areaStep;
};

/// "上一步" with a chevron; a click on release calls back.
class BackAndIcon final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit BackAndIcon(std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override;

private:
    std::function<void()> m_onTap;
};

/// A 310x72 choice: name, description and a chevron; darker under the pointer.
class PlayerTypeItemLogin final : public ui::InteractiveView {
    Q_OBJECT
public:
    PlayerTypeItemLogin(QString name, QString description, QString id, std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override;

private:
    QString m_name;
    QString m_description;
    QString m_id;
    std::function<void()> m_onTap;
};

/// The profile page: avatar, name, optional inviter code and "创建".
class EditAvatarAndName final : public QWidget {
    Q_OBJECT
public:
    EditAvatarAndName(const OnboardScope &scope, AvatarAndNameUpdateCubit &profile, std::function<void()> next,
                      QWidget *parent = nullptr);
    ~EditAvatarAndName() override;
    /// Saves the name and moves on (does nothing unless the name can be saved).
    void submit();
    [[nodiscard]] ui::TextEditingController *nameController() const { return m_name.get(); }
    [[nodiscard]] ui::TextEditingController *codeController() const { return m_code.get(); }
    [[nodiscard]] ui::Button *createButton() const { return m_create; }

private:
    QCoro::Task<> runSubmit();

    const OnboardScope &m_scope;
    AvatarAndNameUpdateCubit &m_profile;
    std::function<void()> m_next;
    std::unique_ptr<ui::TextEditingController> m_name;
    std::unique_ptr<ui::TextEditingController> m_code;
    ui::Button *m_create = nullptr;
    QLabel *m_avatar = nullptr;
    bool m_submitting = false;
};

/// "创建或加入域": two choices, back and "跳过".
class CreateOrAddAreaPageLogin final : public QWidget {
    Q_OBJECT
public:
    CreateOrAddAreaPageLogin(std::function<void()> onCreate, std::function<void()> onJoin, std::function<void()> onBack,
                             std::function<void()> onSkip, QWidget *parent = nullptr);
};

/// Creating a first area: the template list, then the name editor.
class SelectModel final : public QWidget {
    Q_OBJECT
public:
    SelectModel(const OnboardScope &scope, std::function<void()> onBack, QWidget *parent = nullptr);
    [[nodiscard]] CreateAreaBloc &bloc() { return *m_bloc; }
    [[nodiscard]] bool showsTemplates() const;

private:
    void rebuild();

    std::unique_ptr<CreateAreaBloc> m_bloc;
    std::function<void()> m_onBack;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_templates = nullptr;
    QWidget *m_editor = nullptr;
    ui::Button *m_submit = nullptr;
};

/// Finding an area by its id and joining it.
class SearchAreaPage final : public QWidget {
    Q_OBJECT
public:
    SearchAreaPage(const OnboardScope &scope, MyAreasCodeBloc &codes, std::function<void()> onBack, QWidget *parent = nullptr);
    [[nodiscard]] ui::TextEditingController *searchController() const { return m_search.get(); }
    [[nodiscard]] QLabel *emptyResult() const { return m_empty; }
    [[nodiscard]] QWidget *foundRow() const { return m_found; }
    QCoro::Task<> join();

private:
    void refresh();

    const OnboardScope &m_scope;
    MyAreasCodeBloc &m_codes;
    std::unique_ptr<ui::TextEditingController> m_search;
    QLabel *m_empty = nullptr;
    QWidget *m_found = nullptr;
    QLabel *m_foundName = nullptr;
};

/// The four first-run pages in one view that changes page only through `goPage`.
class UserInfoView final : public QWidget {
    Q_OBJECT
public:
    enum Page { info = 0, crateOrJoin = 1, create = 2, join = 3 };
    explicit UserInfoView(OnboardScope scope, QWidget *parent = nullptr);
    ~UserInfoView() override;
    void goPage(Page page);
    [[nodiscard]] int currentPage() const;
    [[nodiscard]] AvatarAndNameUpdateCubit &profile() { return *m_profile; }
    [[nodiscard]] EditAvatarAndName *editPage() const { return m_edit; }
    [[nodiscard]] SelectModel *selectModel() const { return m_select; }
    [[nodiscard]] SearchAreaPage *searchPage() const { return m_search; }

private:
    OnboardScope m_scope;
    std::unique_ptr<AvatarAndNameUpdateCubit> m_profile;
    std::unique_ptr<MyAreasCodeBloc> m_codes;
    QStackedWidget *m_pages = nullptr;
    EditAvatarAndName *m_edit = nullptr;
    SelectModel *m_select = nullptr;
    SearchAreaPage *m_search = nullptr;
};

/// The first-run window's content: the login background around `UserInfoView`.
class OnboardPages final : public QWidget {
    Q_OBJECT
public:
    explicit OnboardPages(OnboardScope scope, QWidget *parent = nullptr);
    [[nodiscard]] UserInfoView *view() const { return m_view; }

private:
    UserInfoView *m_view;
};

} // namespace zeph
