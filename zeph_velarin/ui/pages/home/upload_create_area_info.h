#pragma once

#include "ui/pages/home/create_area_look.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

namespace zeph {

class CreateAreaBloc;
class ImageSource;
class ItemChangeNameAndAvatar;

/// The create page's form: the banner, the name-and-avatar editor and "上一步" / "创建".
class UploadCreateAreaInfo final : public QWidget {
    Q_OBJECT
public:
    /// `onAvatar`: the picture was pressed (choose and crop one); `images`: where a web
    /// address's picture comes from.
    UploadCreateAreaInfo(CreateAreaBloc &bloc, std::function<void()> onAvatar, ImageSource &images, CreateAreaLook look = {},
                         QWidget *parent = nullptr);
    [[nodiscard]] ItemChangeNameAndAvatar *editor() const { return m_editor; }
    [[nodiscard]] ui::Button *createButton() const { return m_create; }
    [[nodiscard]] ui::Button *backButton() const { return m_back; }

private:
    void render();
    void rebuildEditor();

    QPointer<CreateAreaBloc> m_bloc;
    std::function<void()> m_onAvatar;
    CreateAreaLook m_look;
    ImageSource &m_images;
    QWidget *m_editorSlot = nullptr;
    ItemChangeNameAndAvatar *m_editor = nullptr;
    ui::Button *m_back = nullptr;
    ui::Button *m_create = nullptr;
};

} // namespace zeph
