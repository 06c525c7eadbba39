#pragma once

#include "ui/pages/home/create_area_look.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class TextEditingController;
class UpdateImageMaskLayer;
}

namespace zeph {

class ImageSource;

/// The area's name-and-avatar editor: the 94-px picture under a camera mask, the picture's hints
/// and the name field (20 characters at most).
class ItemChangeNameAndAvatar final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The preview: a web address, a local file, or "" for the empty-area picture.
        QString localPath;
        QString initialName;
        std::function<void()> onAvatar;
        std::function<void(const QString &)> onNameChanged;
        std::function<void(const QString &)> onNameSubmitted;
        CreateAreaLook look;
    };

    /// `images`: where a web address's picture comes from.
    ItemChangeNameAndAvatar(Props props, ImageSource &images, QWidget *parent = nullptr);
    ~ItemChangeNameAndAvatar() override;
    [[nodiscard]] ui::TextEditingController *nameController() const { return m_name.get(); }
    [[nodiscard]] ui::UpdateImageMaskLayer *avatarMask() const { return m_mask; }
    [[nodiscard]] const QString &localPath() const { return m_props.localPath; }

    static constexpr int kAvatarSide = 94;

private:
    Props m_props;
    std::unique_ptr<ui::TextEditingController> m_name;
    ui::UpdateImageMaskLayer *m_mask = nullptr;
};

} // namespace zeph
