#pragma once

#include "data/models/message.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace ui {
class ProgressBar;
}

namespace zeph {

/// A card title cut in two: the left part may shrink with an ellipsis, the right part (the last
/// 10 UTF-16 units, or 5 on narrow cards) always shows whole, so a file's extension stays
/// visible. The cut never splits a grapheme (an emoji at the cut goes whole to the right part).
namespace CardTitle {
[[nodiscard]] std::pair<QString, QString> split(const QString &title, qreal titleMaxWidth);
/// The title as shown within `width`: left part elided, then the right part.
[[nodiscard]] QString shown(const QString &title, qreal titleMaxWidth, int width);
} // namespace CardTitle

struct MessageCardProps {
    bool errorMark = false;
    MessageCardTypes kind = MessageCardTypes::file;
    QString title;
    QString description;
    qreal progress = 0;
    bool showProgressBar = false;
    friend bool operator==(const MessageCardProps &, const MessageCardProps &) = default;
};

/// The card of audio and file messages: icon tile, title over description, trailing button,
/// progress bar (70 px high with it, 68 without) and the red failure bar over it.
class MessageCardContainer final : public QWidget {
    Q_OBJECT
public:
    explicit MessageCardContainer(MessageCardProps props, QWidget *parent = nullptr);

    /// The card's size for these props within `maxWidth`: as wide as its texts, 220 to 336 px.
    [[nodiscard]] static QSize sizeFor(const MessageCardProps &props, int maxWidth);

    void setProps(MessageCardProps props);
    [[nodiscard]] const MessageCardProps &props() const { return m_props; }
    /// Replaces the trailing view (owned by the card); null for none.
    void setTrailing(QWidget *trailing);
    [[nodiscard]] QWidget *trailing() const { return m_trailing; }
    [[nodiscard]] ui::ProgressBar *progressBar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    MessageCardProps m_props;
    QPointer<QWidget> m_trailing;
    ui::ProgressBar *m_bar = nullptr;
};

} // namespace zeph
