#pragma once

#include "etc/markdown/markdown_node.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// The content selected in the message list, if any.
class SelectionService {
public:
    [[nodiscard]] static SelectionService &instance();
    void setSelection(std::optional<QList<MarkdownNode>> content) { m_content = std::move(content); }
    [[nodiscard]] const std::optional<QList<MarkdownNode>> &selection() const { return m_content; }
    /// Plain text of the selection, "" when nothing is selected.
    [[nodiscard]] QString plainText() const;

private:
    SelectionService() = default;
    std::optional<QList<MarkdownNode>> m_content;
};

} // namespace zeph
