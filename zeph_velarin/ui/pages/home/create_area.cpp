#include "ui/pages/home/create_area.h"

#include "app_theme/theme_data_helper.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/home/create_or_enter.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

namespace {

std::function<bool()> &animatedAvatars()
{
    static std::function<bool()> allowed;
    return allowed;
}

} // namespace

void setCreateAreaAnimatedAvatars(std::function<bool()> allowed)
{
    animatedAvatars() = std::move(allowed);
}

CreateArea::CreateArea(CreateAreaScope scope, bool isCreate, QWidget *parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
    , m_isCreate(isCreate)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    setMinimumWidth(440);
    layout->addStretch();
    showStep(isCreate);
}

CreateAreaPage *CreateArea::createPage() const
{
    return qobject_cast<CreateAreaPage *>(m_step);
}

CreateOrEnter *CreateArea::choice() const
{
    return qobject_cast<CreateOrEnter *>(m_step);
}

void CreateArea::showStep(bool isCreate)
{
    m_isCreate = isCreate;
    // The step asking for the change is still on the stack: it goes once its press is done.
    if (m_step != nullptr) {
        m_step->hide();
        m_step->deleteLater();
        m_step = nullptr;
    }
    if (m_close != nullptr) {
        m_close->hide();
        m_close->deleteLater();
        m_close = nullptr;
    }
    QPointer<CreateArea> self(this);
    if (isCreate) {
        m_step = new CreateAreaPage(m_scope, [self] {
            if (self) {
                self->showStep(false);
            }
        });
    } else {
        m_step = new CreateOrEnter(m_scope, [self] {
            if (self) {
                self->showStep(true);
            }
        });
        auto *close = new ui::BoxedIcon({.source = QStringLiteral("assets/vectors/Dismiss.svg"), .size = 20,
                                         .onTap = [close = m_scope.close] {
                                             if (close) {
                                                 close();
                                             }
                                         }},
                                        this);
        close->setObjectName(QStringLiteral("closeCreateArea"));
        close->setAccessibleName(QStringLiteral("关闭"));
        m_close = close;
    }
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_step);
    if (m_close != nullptr) {
        m_close->adjustSize();
        placeClose();
        m_close->show();
    }
    updateGeometry();
}

void CreateArea::placeClose()
{
    if (m_close != nullptr) {
        m_close->move(width() - 20 - m_close->width(), 20);
        m_close->raise();
    }
}

void CreateArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeClose();
}

ui::DialogRoute *openCreateAreaDialog(QWidget *context, MainBlocsProvider &tree, bool isCreate, ImageSource &images)
{
    const CreateAreaLook look{.light = app_theme::ThemeDataHelper::lightDialog(context)};
    QPointer<MyAreasBloc> myAreas(&tree.myAreasBloc());
    const SessionContext session = tree.session();
    auto route = std::make_shared<QPointer<ui::DialogRoute>>();
    ui::DialogRoute *opened = ui::openBasicDialog(
        context,
        [session, myAreas, isCreate, look, route, images = &images](ui::DialogRoute &dialog) -> QWidget * {
            *route = &dialog;
            CreateAreaScope scope{.session = session,
                                  .myAreas = myAreas,
                                  .close = [route] {
                                      if (*route && (*route)->isOpen()) {
                                          (*route)->pop();
                                      }
                                  },
                                  .animatedAvatars = [] { return animatedAvatars() && animatedAvatars()(); },
                                  .look = look,
                                  .images = *images};
            return new CreateArea(std::move(scope), isCreate);
        },
        ui::BasicDialogOptions{.backgroundColor = look.background(), .width = 440});
    return opened;
}

QCoro::Task<> showCreateAreaDialog(QWidget *context, MainBlocsProvider &tree, bool isCreate, ImageSource &images)
{
    auto waiting = ui::awaitRoute(openCreateAreaDialog(context, tree, isCreate, images));
    co_await std::move(waiting);
}

} // namespace zeph
