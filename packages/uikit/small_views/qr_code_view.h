#pragma once

#include "app_theme/app_colors.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace ui {

/// The modules of one QR symbol: `size` by `size`, row by row, true for a dark module.
struct QrMatrix {
    int size = 0;
    std::vector<bool> dark;

    [[nodiscard]] bool isDark(int x, int y) const { return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)]; }

    /// The text's UTF-8 bytes as one 8-bit symbol of the smallest version that holds them, at
    /// error-correction level L; none for an empty text or one too long for any version.
    [[nodiscard]] static std::optional<QrMatrix> encode(const QString &text);
};

/// Draws a text as a QR code: square dark modules on a transparent ground, the symbol as large
/// as fits `inset` pixels in from each side, centred. An empty or unencodable text draws nothing.
/// Module edges fall on whole pixels, so a scanner sees sharp modules at any widget size.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultInset = 8;

    explicit QrCodeView(QString content = {}, QWidget *parent = nullptr);

    void setContent(const QString &content);
    [[nodiscard]] const QString &content() const { return m_content; }
    void setInset(int inset);
    [[nodiscard]] int inset() const { return m_inset; }
    void setModuleColor(const QColor &color);

    /// The encoded symbol; none while nothing is drawn.
    [[nodiscard]] const std::optional<QrMatrix> &matrix() const { return m_matrix; }
    /// Where the symbol is drawn (empty while nothing is), in widget pixels.
    [[nodiscard]] QRect symbolRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_content;
    std::optional<QrMatrix> m_matrix;
    int m_inset = kDefaultInset;
    // Pure black on the box's white: scanners want the full contrast.
    QColor m_color = QColor::fromRgba(app_theme::AppColors::black);
};

} // namespace ui
