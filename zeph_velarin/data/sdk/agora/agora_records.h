#pragma once

#include "share_rtc/share_types.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace zeph {

/// What the share engine last said of the local capture, for the share state holder.
enum class ScreenShareStatus { screenShareStatusEncoding, screenShareStatusStopped, screenShareStatusFailed };

/// An engine capture source with the label the picker shows ("屏幕n" for the n-th source of a
/// listing when it is a display, the source's name otherwise).
struct ScreenCaptureSourceInfoExtend : share_rtc::ScreenCaptureSourceInfo {
    QString sourceShowName;
};

/// The capture sources by id, in the order they were first listed.
class ScreenSourceMap {
public:
    [[nodiscard]] bool contains(qint64 id) const { return m_sources.contains(id); }
    [[nodiscard]] std::optional<ScreenCaptureSourceInfoExtend> value(qint64 id) const
    {
        const auto found = m_sources.constFind(id);
        return found == m_sources.constEnd() ? std::nullopt : std::optional(*found);
    }
    /// Adds the source, or replaces it where it was.
    void insert(qint64 id, ScreenCaptureSourceInfoExtend source)
    {
        if (!m_sources.contains(id)) {
            m_order.append(id);
        }
        m_sources.insert(id, std::move(source));
    }
    /// Keeps the record of a source but lets its pixels go.
    void dropPixels(qint64 id)
    {
        const auto found = m_sources.find(id);
        if (found != m_sources.end()) {
            found->thumbImage = {};
            found->iconImage = {};
        }
    }
    [[nodiscard]] const QList<qint64> &ids() const { return m_order; }
    [[nodiscard]] qsizetype size() const { return m_order.size(); }
    [[nodiscard]] bool isEmpty() const { return m_order.isEmpty(); }
    void clear()
    {
        m_order.clear();
        m_sources.clear();
    }

private:
    QList<qint64> m_order;
    QHash<qint64, ScreenCaptureSourceInfoExtend> m_sources;
};

} // namespace zeph

Q_DECLARE_METATYPE(zeph::ScreenShareStatus)
