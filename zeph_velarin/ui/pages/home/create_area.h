#pragma once

#include "ui/pages/home/create_area_page.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ui {
class DialogRoute;
}

namespace zeph {

class CreateOrEnter;
class MainBlocsProvider;

/// The create-area dialog's content: the create page while `isCreate`, else the create-or-enter
/// choice with the close icon. Each step is made afresh when shown, with its own holder.
class CreateArea final : public QWidget {
    Q_OBJECT
public:
    CreateArea(CreateAreaScope scope, bool isCreate, QWidget *parent = nullptr);
    [[nodiscard]] bool isCreate() const { return m_isCreate; }
    [[nodiscard]] CreateAreaPage *createPage() const;
    [[nodiscard]] CreateOrEnter *choice() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStep(bool isCreate);
    void placeClose();

    CreateAreaScope m_scope;
    bool m_isCreate;
    QWidget *m_step = nullptr;
    QWidget *m_close = nullptr;
};

/// Whether the signed-in user may pick animated pictures for a new area; set by the start-up
/// code (members and service accounts), false until then.
void setCreateAreaAnimatedAvatars(std::function<bool()> allowed);

/// Opens the create-area dialog over `context` with the session and the joined-areas holder of
/// `tree`, the main window's holder tree: at the create page when `isCreate`, else at the
/// create-or-enter choice; `images`: where the areas' pictures come from.
ui::DialogRoute *openCreateAreaDialog(QWidget *context, MainBlocsProvider &tree, bool isCreate, ImageSource &images);
/// As `openCreateAreaDialog`, completing when the dialog has closed.
QCoro::Task<> showCreateAreaDialog(QWidget *context, MainBlocsProvider &tree, bool isCreate, ImageSource &images);

} // namespace zeph
