#pragma once

#include "data/data/session_context.h"
#include "logic/bloc/create_area/create_area_bloc.h"
#include "ui/pages/home/create_area_look.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace zeph {

class ImageSource;
class MyAreasBloc;
class UploadCreateAreaInfo;

/// What the create-area dialog's steps are given.
struct CreateAreaScope {
    SessionContext session;
    QPointer<MyAreasBloc> myAreas;
    /// Closes the dialog (only while it can be closed).
    std::function<void()> close;
    /// Whether the user may pick an animated picture (members and service accounts).
    std::function<bool()> animatedAvatars;
    CreateAreaLook look;
    /// Where the areas' and the chosen pictures come from.
    ImageSource &images;
};

/// The create page: the templates, then the name-and-avatar form. Its holder lives with it.
class CreateAreaPage final : public QWidget {
    Q_OBJECT
public:
    CreateAreaPage(CreateAreaScope scope, std::function<void()> onBack, QWidget *parent = nullptr,
                   CreateAreaBloc::Dependencies dependencies = {});
    ~CreateAreaPage() override;
    [[nodiscard]] CreateAreaBloc &bloc() { return *m_bloc; }
    [[nodiscard]] UploadCreateAreaInfo *form() const;
    [[nodiscard]] QString title() const;

    /// Chooses and crops a picture, then uploads it (while the form is still shown).
    QCoro::Task<> chooseAvatar();

private:
    void render();

    CreateAreaScope m_scope;
    std::function<void()> m_onBack;
    std::unique_ptr<CreateAreaBloc> m_bloc;
    QLabel *m_title = nullptr;
    QWidget *m_body = nullptr;
    QPointer<UploadCreateAreaInfo> m_form;
    QWidget *m_templates = nullptr;
    QList<ModelType> m_shownModels;
    CreateStatus m_lastStatus = CreateStatus::pending;
};

} // namespace zeph
