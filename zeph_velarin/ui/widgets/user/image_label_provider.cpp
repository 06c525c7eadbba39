#include "ui/widgets/user/image_label_provider.h"

#include <QVBoxLayout>

namespace zeph {

ImageLabelProvider::ImageLabelProvider(QString label, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child != nullptr) {
        layout->addWidget(child);
    }
}

void ImageLabelProvider::setLabel(const QString &label)
{
    if (label != m_label) {
        m_label = label;
        Q_EMIT labelChanged(m_label);
    }
}

ImageLabelProvider *ImageLabelProvider::maybeOf(const QWidget *view)
{
    for (QWidget *at = view != nullptr ? view->parentWidget() : nullptr; at != nullptr; at = at->parentWidget()) {
        if (auto *provider = qobject_cast<ImageLabelProvider *>(at)) {
            return provider;
        }
    }
    return nullptr;
}

ImageLabelProvider *ImageLabelProvider::of(const QWidget *view)
{
    auto *provider = maybeOf(view);
    Q_ASSERT_X(provider != nullptr, "ImageLabelProvider::of", "no ImageLabelProvider above this view");
    return provider;
}

} // namespace zeph
