#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/models/sticker.h"
#include "logic/provider/main_holder.h"
#include "service/file/file_handle.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <variant>

namespace zeph {

class MainHolderSlots;

struct StickersState {
    /// The user's stickers in the server's order.
    QList<Sticker> stickers;

    [[nodiscard]] QStringList ids() const;
    /// The stickers whose file is on this machine, in order.
    [[nodiscard]] QList<Sticker> downloadedList() const;
    [[nodiscard]] int getIndexById(const QString &id) const;
    [[nodiscard]] QString getLocalPathById(const QString &id) const;
    [[nodiscard]] QString toString() const;
    /// Same ids and local paths in the same order.
    friend bool operator==(const StickersState &a, const StickersState &b);
};

struct StickersInitial {};
struct StickersRefresh {};
struct StickersUpdate {
    Sticker sticker;
};
struct StickersAddFile {
    FileHandle file;
};
struct StickersAddBySticker {
    Sticker sticker;
};
struct StickersDelete {
    Sticker sticker;
};
using StickersEvent =
    std::variant<StickersInitial, StickersRefresh, StickersUpdate, StickersAddFile, StickersAddBySticker, StickersDelete>;

/// The user's personal stickers: the server's list, the files the engine downloads, additions
/// from a picture file or a received sticker, and deletions.
class StickersBloc final : public bloc::Bloc<StickersEvent, StickersState> {
public:
    static constexpr qint64 kMaxFileBytes = 10'000'000;
    static inline const QString kTooLargeToast = QStringLiteral("添加失败，最大支持10M的图片");
    static inline const QString kDeleteFailedToast = QStringLiteral("表情删除失败，网络错误");
    static constexpr std::chrono::milliseconds kStartDelay{5000};
    static constexpr std::chrono::milliseconds kLateRefresh{60000};

    /// What the holder calls outside the server's sticker routes; each defaults to the
    /// session's image uploads and messaging facade.
    struct Dependencies {
        /// Converts and uploads a picture: its server path, none on any failure.
        std::function<QCoro::Task<std::optional<QString>>(FileHandle file)> upload;
        /// Has the engine download a sticker's file.
        std::function<void(const Sticker &sticker)> fetch;
        /// Subscribes to the engine's sticker changes for as long as `context` lives.
        std::function<void(QObject *context, std::function<void(const Sticker &)> onChange)> subscribe;
    };

    explicit StickersBloc(const SessionContext &session, QObject *parent = nullptr, Dependencies dependencies = {});
    ~StickersBloc() override;

    /// Whether a file may become a sticker picture: a known extension ("webp", "jpeg", "jpg",
    /// "png", "gif", any case) whose leading bytes are that format's.
    [[nodiscard]] static bool isAcceptedPicture(const QString &path);
    /// Sheets and benchmarks without a service: starts from these stickers, as if listed.
    void seedForPreview(QList<Sticker> stickers) { emitState(StickersState{std::move(stickers)}); }

protected:
    void cancelRunning() override;

private:
    QCoro::Task<> onInitial(StickersInitial event, Emitter out);
    QCoro::Task<> onRefresh(StickersRefresh event, Emitter out);
    void onUpdate(StickersUpdate event, Emitter out);
    QCoro::Task<> onAddFile(StickersAddFile event, Emitter out);
    QCoro::Task<> onAddBySticker(StickersAddBySticker event, Emitter out);
    QCoro::Task<> onDelete(StickersDelete event, Emitter out);
    void registerEvents();

    Dependencies m_dependencies;
    QPointer<QObject> m_subscription;
};

/// The main window's row for the stickers: owns the one `StickersBloc` and sends its start.
class StickersHolder final : public MainHolder {
    Q_OBJECT
public:
    StickersHolder(QObject *parent, const SessionContext &session, StickersBloc::Dependencies dependencies = {});
    [[nodiscard]] StickersBloc &bloc() const { return *m_bloc; }
    void start() override;
    void close() override;

private:
    StickersBloc *m_bloc;
};

/// Installs the holder's factory in the main window's tree, on `session`.
void fillStickersSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
