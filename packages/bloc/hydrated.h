#pragma once

#include "bloc/storage.h"

#include <optional>

namespace bloc {

/// Makes a `Bloc` or `Cubit` persisted: its state is restored from the installed `Storage` by
/// `hydrate()` and written back after every change.
///
///     class SettingBloc final : public bloc::Hydrated<bloc::Bloc<SettingEvent, SettingState>> {
///         SettingBloc() : Hydrated(SettingState{}) { on<...>(...); hydrate(); }
///         std::optional<Json> toJson(const SettingState &) const override;
///         std::optional<SettingState> fromJson(const Json &) const override;
///         QString storageId() const override { return uid; }   // per-user document
///     };
///
/// The derived constructor calls `hydrate()` last (virtual calls do not reach it before).
template <class Base>
class Hydrated : public Base {
public:
    using State = typename Base::StateType;
    using Json = Storage::Json;

    /// The key of the stored document: the prefix (the class name) followed by the id.
    [[nodiscard]] QString storageKey() const { return storagePrefix() + storageId(); }

    /// Removes the stored document; the state in memory stays.
    void clearStorage()
    {
        if (auto storage = Storage::installed()) {
            try {
                storage->remove(storageKey());
            } catch (...) {
                this->addError(std::current_exception());
            }
        }
    }

protected:
    using Base::Base;

    [[nodiscard]] virtual std::optional<Json> toJson(const State &state) const = 0;
    /// Nullopt (or a throw) keeps the initial state; the failure reaches the observer.
    [[nodiscard]] virtual std::optional<State> fromJson(const Json &json) const = 0;
    [[nodiscard]] virtual QString storagePrefix() const { return this->name(); }
    [[nodiscard]] virtual QString storageId() const { return {}; }

    /// Restores the last stored state (when there is one and it decodes), then writes the
    /// current state once. Throws StorageError when no store is installed.
    void hydrate()
    {
        m_storage = Storage::installed();
        if (!m_storage) {
            throw StorageError("no persisted-state store is installed");
        }
        try {
            if (const auto stored = m_storage->read(storageKey())) {
                if (auto restored = fromJson(*stored)) {
                    this->restoreState(std::move(*restored));
                } else {
                    throw StorageError(QStringLiteral("cannot decode the stored state of '%1'").arg(storageKey()).toStdString());
                }
            }
        } catch (...) {
            this->addError(std::current_exception());
        }
        persist(this->state());
    }

    void afterChange(const State &state) override
    {
        Base::afterChange(state);
        if (m_storage) {
            persist(state);
        }
    }

private:
    void persist(const State &state)
    {
        try {
            if (const auto json = toJson(state)) {
                m_storage->write(storageKey(), *json);
            }
        } catch (...) {
            this->addError(std::current_exception());
        }
    }

    std::shared_ptr<Storage> m_storage;
};

} // namespace bloc
