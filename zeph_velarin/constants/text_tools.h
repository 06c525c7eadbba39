#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace zeph {

namespace PhoneExtension {
/// The whole text is a mainland mobile number: "1" and ten more digits.
[[nodiscard]] bool isChinaPhoneLegal(const QString &phone);
[[nodiscard]] inline bool isChinaPhoneIllegal(const QString &phone) { return !isChinaPhoneLegal(phone); }
/// Characters 3 to 6 replaced by " •••• "; "" for "", the text unchanged when shorter than 7.
[[nodiscard]] QString phoneMask(const QString &phone);
} // namespace PhoneExtension

namespace PasswordExtension {
/// Fewer than 8 UTF-16 units, or digits only.
[[nodiscard]] bool isWeakPassword(const QString &password);
} // namespace PasswordExtension

namespace IntTool {
/// "请于HH:mm后再来尝试" for a time in ms since the epoch, local time.
[[nodiscard]] QString waitAfterEndTime(qint64 milliseconds);
/// "2024 年 3 月 5 日".
[[nodiscard]] QString toDateStringAsTimestamps(qint64 milliseconds);
/// "03-05".
[[nodiscard]] QString toDateStringAsTimestampsOnlyMonthAndDay(qint64 milliseconds);
} // namespace IntTool

/// A file chosen in a file dialog.
struct PickedFile {
    QString name;
    QString path;
};

namespace XFileTypeExtension {
[[nodiscard]] bool checkExtension(const PickedFile &file, const QSet<QString> &extensions);
[[nodiscard]] bool isImage(const PickedFile &file);
[[nodiscard]] bool isGif(const PickedFile &file);
} // namespace XFileTypeExtension

namespace CharsetTool {
/// User-perceived characters (extended grapheme clusters).
[[nodiscard]] qsizetype charLength(const QString &text);
} // namespace CharsetTool

namespace IterableExt {
template <typename Container, typename Test>
[[nodiscard]] auto firstWhereOrNull(const Container &items, Test test)
    -> std::optional<typename Container::value_type>
{
    for (const auto &item : items) {
        if (test(item))
            return item;
    }
    return std::nullopt;
}

template <typename Container>
[[nodiscard]] auto firstOrNull(const Container &items) -> std::optional<typename Container::value_type>
{
    if (items.begin() == items.end())
        return std::nullopt;
    return *items.begin();
}
} // namespace IterableExt

} // namespace zeph
