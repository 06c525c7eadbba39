#include "logic/bloc/stickers/stickers_bloc.h"

#include "app_api/sticker_service.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/provider_support.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/helpers/hash_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "logic/provider/main_holder_slots.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QFile>
#include <QFileInfo>

namespace zeph {

namespace {

const logging::Logger kStickersLog(QStringLiteral("bloc.stickers"));

} // namespace

QStringList StickersState::ids() const
{
    QStringList list;
    for (const Sticker &sticker : stickers) {
        list.append(sticker.id);
    }
    return list;
}

QList<Sticker> StickersState::downloadedList() const
{
    QList<Sticker> list;
    for (const Sticker &sticker : stickers) {
        if (!sticker.localPath.isEmpty()) {
            list.append(sticker);
        }
    }
    return list;
}

int StickersState::getIndexById(const QString &id) const
{
    for (int i = 0; i < stickers.size(); ++i) {
        if (stickers[i].id == id) {
            return i;
        }
    }
    return -1;
}

QString StickersState::getLocalPathById(const QString &id) const
{
    const int index = getIndexById(id);
    return index < 0 ? QString() : stickers[index].localPath;
}

QString StickersState::toString() const
{
    return QStringLiteral("StickersState { stickers: %1, downloaded: %2 }").arg(stickers.size()).arg(downloadedList().size());
}

bool operator==(const StickersState &a, const StickersState &b)
{
    if (a.stickers.size() != b.stickers.size()) {
        return false;
    }
    for (int i = 0; i < a.stickers.size(); ++i) {
        if (a.stickers[i].id != b.stickers[i].id || a.stickers[i].localPath != b.stickers[i].localPath) {
            return false;
        }
    }
    return true;
}

StickersBloc::StickersBloc(const SessionContext &session, QObject *parent, Dependencies dependencies)
    : Bloc(StickersState{}, parent)
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.upload) {
        m_dependencies.upload = [&uploads = session.imageUploads()](FileHandle file) -> QCoro::Task<std::optional<QString>> {
            std::optional<UploadImageDetail> detail;
            try {
                auto upload = uploads.uploadImageByByte(std::move(file));
                detail = co_await std::move(upload);
            } catch (const std::exception &error) {
                kStickersLog.fine(QStringLiteral("sticker upload failed: ") + QString::fromUtf8(error.what()));
            }
            co_return detail ? std::optional<QString>(detail->path) : std::nullopt;
        };
    }
    if (!m_dependencies.fetch) {
        m_dependencies.fetch = [&repository = session.repository()](const Sticker &sticker) {
            auto task = repository.fetchSticker(sticker); // started, not awaited
        };
    }
    if (!m_dependencies.subscribe) {
        m_dependencies.subscribe = [&repository = session.repository()](QObject *context,
                                                                        std::function<void(const Sticker &)> onChange) {
            repository.stickerChanged(context, std::move(onChange));
        };
    }
    on<StickersInitial>(&StickersBloc::onInitial);
    on<StickersRefresh>(&StickersBloc::onRefresh, bloc::Policy::restartable());
    on<StickersUpdate>(&StickersBloc::onUpdate);
    on<StickersAddFile>(&StickersBloc::onAddFile);
    on<StickersAddBySticker>(&StickersBloc::onAddBySticker);
    on<StickersDelete>(&StickersBloc::onDelete);
}

StickersBloc::~StickersBloc()
{
    delete m_subscription;
}

void StickersBloc::cancelRunning()
{
    delete m_subscription;
    Bloc::cancelRunning();
}

bool StickersBloc::isAcceptedPicture(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(12);
    if (suffix == QLatin1String("png")) {
        return head.startsWith("\x89PNG\r\n\x1a\n");
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        return head.startsWith("\xFF\xD8\xFF");
    }
    if (suffix == QLatin1String("gif")) {
        return head.startsWith("GIF87a") || head.startsWith("GIF89a");
    }
    if (suffix == QLatin1String("webp")) {
        return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
    }
    return false;
}

void StickersBloc::registerEvents()
{
    delete m_subscription;
    auto *context = new QObject(this);
    m_subscription = context;
    m_dependencies.subscribe(context, [this](const Sticker &sticker) {
        kStickersLog.fine(QStringLiteral("onStickerChanged   ") + sticker.id + QLatin1Char(' ')
                   + (state().ids().contains(sticker.id) ? QStringLiteral("true") : QStringLiteral("false")));
        if (!isClosed()) {
            add(StickersUpdate{sticker});
        }
    });
}

QCoro::Task<> StickersBloc::onInitial(StickersInitial, Emitter out)
{
    // Owned by the holder and ended by the process stop: a plain timer left waiting at exit
    // would keep this frame and what it holds.
    timing::Pause wait(timing::scaled(kStartDelay), this);
    const bool waited = co_await wait;
    if (!waited || out.isDone()) {
        co_return;
    }
    registerEvents();
    add(StickersRefresh{});
}

QCoro::Task<> StickersBloc::onRefresh(StickersRefresh, Emitter out)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::StickerService().list(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (out.isDone() || !data.is_array()) {
        co_return;
    }
    const StickersState current = state();
    QList<Sticker> stickers;
    for (const auto &entry : data) {
        if (!entry.is_object()) {
            providers::reportMalformed(QStringLiteral("sticker list"), QStringLiteral("entry"));
            continue;
        }
        Sticker sticker = Sticker::fromRestMap(entry);
        sticker.localPath = current.getLocalPathById(sticker.id);
        stickers.append(sticker);
    }
    for (const Sticker &sticker : stickers) {
        if (sticker.localPath.isEmpty()) {
            m_dependencies.fetch(sticker);
        }
    }
    out(StickersState{stickers});
}

void StickersBloc::onUpdate(StickersUpdate event, Emitter out)
{
    QList<Sticker> stickers = state().stickers;
    for (Sticker &sticker : stickers) {
        if (sticker.id == event.sticker.id) {
            sticker = event.sticker;
        }
    }
    out(StickersState{stickers});
}

QCoro::Task<> StickersBloc::onAddFile(StickersAddFile event, Emitter out)
{
    if (event.file.length() > kMaxFileBytes) {
        ToastService::error(kTooLargeToast);
        co_return;
    }
    // Any case of the extension: a ".GIF" file is as animated as a ".gif" one.
    const bool animated = event.file.path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
    auto hashing = HashService::instance().genMD5(event.file.path);
    const QString hash = co_await std::move(hashing);
    if (out.isDone()) {
        co_return;
    }
    // Only a picture that is what its name says reaches the converter; anything else fails
    // like an upload.
    if (!isAcceptedPicture(event.file.path)) {
        kStickersLog.fine(QStringLiteral("sticker file refused: ") + event.file.name());
        co_return;
    }
    auto upload = m_dependencies.upload(event.file);
    const std::optional<QString> path = co_await std::move(upload);
    if (out.isDone() || !path) {
        co_return;
    }
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString serverPath = *path;
    auto call = providers::guarded([=] { return app_api::StickerService().addByPath(serverPath, animated, hash, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (out.isDone() || !answer.status) {
        co_return;
    }
    add(StickersRefresh{});
    timing::Pause late(timing::scaled(kLateRefresh), this);
    const bool lateWaited = co_await late;
    if (lateWaited && !out.isDone()) {
        add(StickersRefresh{});
    }
}

QCoro::Task<> StickersBloc::onAddBySticker(StickersAddBySticker event, Emitter out)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString id = event.sticker.id;
    auto call = providers::guarded([=] { return app_api::StickerService().addById(id, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (!out.isDone() && answer.status) {
        add(StickersRefresh{});
    }
}

QCoro::Task<> StickersBloc::onDelete(StickersDelete event, Emitter out)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString id = event.sticker.id;
    auto call = providers::guarded([=] { return app_api::StickerService().remove(id, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (out.isDone()) {
        co_return;
    }
    if (!answer.status) {
        ToastService::info(kDeleteFailedToast);
        co_return;
    }
    add(StickersRefresh{});
}

StickersHolder::StickersHolder(QObject *parent, const SessionContext &session, StickersBloc::Dependencies dependencies)
    : MainHolder(parent)
    , m_bloc(new StickersBloc(session, this, std::move(dependencies)))
{
}

void StickersHolder::start()
{
    m_bloc->add(StickersInitial{});
}

void StickersHolder::close()
{
    m_bloc->close();
}

void fillStickersSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::stickers, [session](QObject *parent, const QString &) -> MainHolder * {
        return new StickersHolder(parent, session);
    });
}

} // namespace zeph
