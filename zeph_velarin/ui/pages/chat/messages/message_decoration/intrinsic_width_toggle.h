#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

namespace zeph {

/// Where the right column of a message row puts its parts at a width. Cards (every kind but
/// text) sit in a column as wide as the wider of card and footer, which never stretches; text
/// may shrink to its words and the footer takes the full width.
struct IntrinsicWidthPlacement {
    QRect header;
    QRect content;
    QRect footer; ///< null without a footer
    QRect reactions;
    int height = 0;
};

struct IntrinsicWidthInput {
    bool notText = false;
    int width = 0;
    /// The content's natural size when given at most this width.
    std::function<QSize(int maxWidth)> content;
    /// The same for the footer; unset: no footer.
    std::function<QSize(int maxWidth)> footer;
    /// The reactions' height at a width (0: none).
    std::function<int(int width)> reactionsHeight;
};

inline constexpr int kCardHeaderHeight = 20;
inline constexpr int kTextHeaderHeight = 18;
inline constexpr int kHeaderGap = 4;

[[nodiscard]] IntrinsicWidthPlacement placeIntrinsicWidth(const IntrinsicWidthInput &input);

/// The right column of a message row as a view: header, content, footer and reactions placed by
/// `placeIntrinsicWidth`. Children report their natural sizes through `sizeHint` (and
/// `heightForWidth` where they wrap); any part but the content may be null.
class IntrinsicWidthToggle final : public QWidget {
    Q_OBJECT
public:
    IntrinsicWidthToggle(bool notText, QWidget *header, QWidget *content, QWidget *footer, QWidget *reactions,
                         QWidget *parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] IntrinsicWidthPlacement placement(int width) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_notText;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_footer;
    QPointer<QWidget> m_reactions;
};

} // namespace zeph
