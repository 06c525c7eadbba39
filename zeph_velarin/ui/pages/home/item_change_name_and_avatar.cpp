#include "ui/pages/home/item_change_name_and_avatar.h"
#include "ui/widgets/user/image_source.h"

#include "uikit/inputs/single_line_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/area/small_views/area_avatar_cached.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "uikit/small_views/update_image_mask_layer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

QLabel *nameAvatarLabel(const QString &text, int pixels, const QColor &colour)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

/// An uploaded crop on disk, drawn with rounded corners at the editor's size.
class LocalPicture final : public QWidget {
public:
    explicit LocalPicture(const QString &path)
    {
        setFixedSize(ItemChangeNameAndAvatar::kAvatarSide, ItemChangeNameAndAvatar::kAvatarSide);
        QImageReader reader(path);
        reader.setScaledSize(size() * devicePixelRatioF());
        m_image = reader.read();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        painter.setClipPath(clip);
        if (m_image.isNull()) {
            painter.fillPath(clip, QColor::fromRgba(app_theme::AppColors::avatarBack));
            return;
        }
        painter.drawImage(QRectF(rect()), m_image);
    }

private:
    QImage m_image;
};

QWidget *pictureOf(const QString &localPath, ImageSource &images)
{
    const int side = ItemChangeNameAndAvatar::kAvatarSide;
    if (localPath.isEmpty()) {
        return new EmptyAreaAvatar(side);
    }
    if (QFileInfo(localPath).isAbsolute() && QFileInfo::exists(localPath)) {
        return new LocalPicture(localPath);
    }
    return new AreaAvatarCached(localPath, side, [side] { return new EmptyAreaAvatar(side); }, 12, nullptr, images);
}

} // namespace

ItemChangeNameAndAvatar::ItemChangeNameAndAvatar(Props props, ImageSource &images, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_name(std::make_unique<ui::TextEditingController>(m_props.initialName))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *pictureRow = new QHBoxLayout;
    m_mask = new ui::UpdateImageMaskLayer(pictureOf(m_props.localPath, images),
                                          {.icon = QStringLiteral("assets/vectors/setting/camera_add.svg"),
                                           .iconSize = QSizeF(32, 32),
                                           .radius = 12,
                                           .onTap = [onAvatar = m_props.onAvatar] {
                                               if (onAvatar) {
                                                   onAvatar();
                                               }
                                           }});
    m_mask->setObjectName(QStringLiteral("areaAvatarMask"));
    m_mask->setAccessibleName(QStringLiteral("上传域图片"));
    m_mask->setFixedSize(kAvatarSide, kAvatarSide);
    pictureRow->addWidget(m_mask);
    pictureRow->addSpacing(14);
    auto *hints = new QVBoxLayout;
    hints->addStretch();
    hints->addWidget(nameAvatarLabel(QStringLiteral("上传域图片"), 14, m_props.look.text()));
    hints->addSpacing(6);
    hints->addWidget(nameAvatarLabel(QStringLiteral("域图片最小为128*128"), 12, m_props.look.secondary()));
    hints->addWidget(nameAvatarLabel(QStringLiteral("建议尺寸512*512"), 12, m_props.look.secondary()));
    hints->addStretch();
    pictureRow->addLayout(hints);
    pictureRow->addStretch();
    layout->addLayout(pictureRow);
    layout->addSpacing(16);
    layout->addWidget(nameAvatarLabel(QStringLiteral("域名称"), 13, m_props.look.text()));
    layout->addSpacing(8);
    auto *field = new ui::SingleLineInput({.hintText = QStringLiteral("请输入域名"),
                                           .controller = m_name.get(),
                                           .onChanged = m_props.onNameChanged,
                                           .maxLength = 20,
                                           .onSubmitted = m_props.onNameSubmitted});
    field->setObjectName(QStringLiteral("areaName"));
    layout->addWidget(field);
}

ItemChangeNameAndAvatar::~ItemChangeNameAndAvatar()
{
    // The field reads the controller until it goes: children first.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

} // namespace zeph
