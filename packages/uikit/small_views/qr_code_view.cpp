#include "uikit/small_views/qr_code_view.h"

#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace ui {

std::optional<QrMatrix> QrMatrix::encode(const QString &text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest version that holds the data.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_L),
                                                         &QRcode_free);
    if (!code || code->width <= 0) {
        return std::nullopt;
    }
    QrMatrix matrix;
    matrix.size = code->width;
    const std::size_t cells = std::size_t(code->width) * std::size_t(code->width);
    matrix.dark.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        matrix.dark[i] = (code->data[i] & 1U) != 0;
    }
    return matrix;
}

QrCodeView::QrCodeView(QString content, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setContent(content);
}

void QrCodeView::setContent(const QString &content)
{
    if (content == m_content && (m_matrix.has_value() || content.isEmpty())) {
        return;
    }
    m_content = content;
    m_matrix = QrMatrix::encode(content);
    update();
}

void QrCodeView::setInset(int inset)
{
    m_inset = std::max(0, inset);
    update();
}

void QrCodeView::setModuleColor(const QColor &color)
{
    m_color = color;
    update();
}

QRect QrCodeView::symbolRect() const
{
    if (!m_matrix) {
        return {};
    }
    const int room = std::min(width(), height()) - 2 * m_inset;
    const int module = room / m_matrix->size;
    // Too small for whole-pixel modules: fill the room with fractional ones rather than nothing.
    const int side = module > 0 ? module * m_matrix->size : std::max(0, room);
    if (side <= 0) {
        return {};
    }
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    const QRect symbol = symbolRect();
    if (symbol.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const int n = m_matrix->size;
    const qreal step = qreal(symbol.width()) / n;
    for (int y = 0; y < n; ++y) {
        // Runs of dark modules in a row as one rectangle: fewer draw calls, no seams between them.
        for (int x = 0; x < n;) {
            if (!m_matrix->isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < n && m_matrix->isDark(x, y)) {
                ++x;
            }
            painter.drawRect(QRectF(symbol.left() + start * step, symbol.top() + y * step, (x - start) * step, step));
        }
    }
}

} // namespace ui
