#pragma once

#include "etc/markdown/markdown_node.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace zeph {

namespace StringBase64Extensions {
/// Standard Base64 with padding of the UTF-8 bytes.
[[nodiscard]] QString encodeToBase64(const QString &text);
/// nullopt for malformed Base64 or bytes that are not UTF-8.
[[nodiscard]] std::optional<QString> decodeFromBase64(const QString &base64);
} // namespace StringBase64Extensions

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

/// A named broadcast channel that nothing feeds on the desktop.
class BrowserBroadcastService final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static BrowserBroadcastService &login();
    [[nodiscard]] const QString &name() const { return m_name; }

signals:
    void stream(const QString &message);

private:
    explicit BrowserBroadcastService(QString name) : m_name(std::move(name)) {}
    QString m_name;
};

namespace BrowserMediaService {
/// The desktop needs no microphone permission request.
[[nodiscard]] inline bool checkAudioPermission() { return true; }
} // namespace BrowserMediaService

/// No behaviour on the desktop.
class UrlParametersService {
public:
    [[nodiscard]] static UrlParametersService &instance()
    {
        static UrlParametersService service;
        return service;
    }

private:
    UrlParametersService() = default;
};

} // namespace zeph
