#pragma once

#include <QString>
#include <QWidget>

namespace zeph {

/// The icon of a file shown without a picture.
enum class PreviewType { file, music, video };

/// A rounded square holding the file, music or video icon.
class FilePreviewIcon final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewIcon(PreviewType type, QWidget *parent = nullptr);
    [[nodiscard]] PreviewType type() const { return m_type; }
    [[nodiscard]] static QString iconSource(PreviewType type);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PreviewType m_type;
};

} // namespace zeph
