#include "data/data/screen_share/screen_share_source.h"

#include "env_service/env_service.h"
#include "json_qt/json_qt.h"

#include <QSet>

#include <qcoro/qcorofuture.h>

namespace zeph {

using namespace share_rtc;

QCoro::Task<std::optional<QList<ScreenCaptureSourceInfoExtend>>> ScreenShareSource::updateCaptureSourceInfos()
{
    serviceLog().warning(QStringLiteral("_updateCaptureSourceInfos before"));
    RtcEngine *const current = engine();
    if (current == nullptr) {
        serviceLog().warning(QStringLiteral("_updateCaptureSourceInfos catch the share engine is not initialised "));
        co_return std::nullopt;
    }
    QList<ScreenCaptureSourceInfo> sources;
    try {
        QFuture<QList<ScreenCaptureSourceInfo>> listing = current->getScreenCaptureSources(thumbSize, iconSize, true);
        sources = co_await listing;
    } catch (const std::exception &error) {
        serviceLog().warning(QStringLiteral("_updateCaptureSourceInfos catchError ") + QString::fromUtf8(error.what()) + QLatin1Char(' '));
    }
    serviceLog().warning(QStringLiteral("_updateCaptureSourceInfos end ") + QString::number(sources.size()));
    if (env_service::EnvService::enableAgoraInfoLog()) {
        // Id, type and size only: names and titles of other programs' windows stay out of logs.
        for (const ScreenCaptureSourceInfo &source : sources) {
            json_qt::Json line = json_qt::Json::object();
            line["sourceId"] = source.sourceId ? json_qt::Json(*source.sourceId) : json_qt::Json();
            line["type"] = source.type ? json_qt::Json(toText(*source.type).toStdString()) : json_qt::Json();
            line["width"] = source.thumbImage.width;
            line["height"] = source.thumbImage.height;
            serviceLog().warning(json_qt::dump(line));
        }
    }
    QList<ScreenCaptureSourceInfoExtend> records;
    records.reserve(sources.size());
    QSet<qint64> listed;
    int n = 1;
    for (const ScreenCaptureSourceInfo &source : sources) {
        ScreenCaptureSourceInfoExtend record;
        static_cast<ScreenCaptureSourceInfo &>(record) = source;
        record.sourceShowName = source.type == ScreenCaptureSourceType::screencapturesourcetypeScreen
            ? QStringLiteral("屏幕") + QString::number(n)
            : source.sourceName;
        ++n;
        if (source.sourceId) {
            listed.insert(*source.sourceId);
            agoraBase().sourceMap.insert(*source.sourceId, record);
        }
        records.append(std::move(record));
    }
    // What an earlier listing found and this one did not keeps its record, not its pixels.
    for (const qint64 id : agoraBase().sourceMap.ids()) {
        if (!listed.contains(id)) {
            agoraBase().sourceMap.dropPixels(id);
        }
    }
    co_return records;
}

std::optional<ScreenCaptureSourceInfoExtend> ScreenShareSource::getSourceObjectFromSourceId(qint64 id) const
{
    return agoraBase().sourceMap.value(id);
}

void ScreenShareSource::clearSourceMap()
{
    agoraBase().sourceMap.clear();
}

} // namespace zeph
