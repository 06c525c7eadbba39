#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/my_areas_code/area_visited_item.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <variant>

namespace zeph {

class AuthDataProvider;

/// What the code search shows: the latest code looked up, whether a finished lookup's result is
/// to be shown, whether a lookup runs, and the area found.
struct MyAreasCodeState {
    /// Absent before the first lookup, "" after an empty input.
    std::optional<QString> areaSearchCode;
    bool isCodeSearching = false;
    bool findingMyAreasLoading = false;
    AreaVisitedItemPtr areaFindItem;

    struct Changes {
        std::optional<std::optional<QString>> areaSearchCode;
        std::optional<bool> isCodeSearching;
        std::optional<bool> findingMyAreasLoading;
        AreaVisitedItemPtr areaFindItem;
        /// `areaFindItem` replaces the current one (none included) only when this is set.
        bool isSettingAreaFindItem = false;
    };
    [[nodiscard]] MyAreasCodeState copyWith(const Changes &changes) const;

    // What the views show, in this order: "searching" while a lookup runs (so typing a code
    // digit by digit never flashes "not found" for its first five), "not found", the area.
    [[nodiscard]] bool showsSearching() const { return findingMyAreasLoading; }
    /// Nothing was found for a non-empty code, and no lookup runs.
    [[nodiscard]] bool showsNotFound() const;
    /// The found area, when neither "searching" nor "not found" shows.
    [[nodiscard]] AreaVisitedItemPtr shownArea() const;

    friend bool operator==(const MyAreasCodeState &, const MyAreasCodeState &) = default;
};

/// The code as typed (the views trim it).
struct MyAreaCodeFindById {
    QString id;
};
using MyAreasCodeEvent = std::variant<MyAreaCodeFindById>;

/// Looks an area up by the short code its members share, and joins it.
class MyAreasCodeBloc final : public bloc::Bloc<MyAreasCodeEvent, MyAreasCodeState> {
public:
    explicit MyAreasCodeBloc(AuthDataProvider &auth, QObject *parent = nullptr);

    /// Enters and joins the area; true when the join succeeded. Changes no state.
    QCoro::Task<bool> onMyAreasCodeJoinArea(QString areaId);

    /// Only codes of these lengths are looked up.
    [[nodiscard]] static bool lookedUp(const QString &code) { return code.size() == 6 || code.size() == 9; }

private:
    QCoro::Task<> onFind(MyAreaCodeFindById event, Emitter out);

    AuthDataProvider &m_auth;
    quint64 m_lookups = 0;
};

} // namespace zeph
