#pragma once

#include <QScrollArea>
#include <QWidget>

namespace dyn_mouse_scroll {

/// The content in a scroll area framed by one `SourceScrollBar` on the right.
class SourceScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit SourceScrollView(QWidget *content, QWidget *parent = nullptr);
};

} // namespace dyn_mouse_scroll
