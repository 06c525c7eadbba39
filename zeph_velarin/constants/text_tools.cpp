#include "constants/text_tools.h"

#include <QDateTime>
#include <QTextBoundaryFinder>

namespace zeph {

bool PhoneExtension::isChinaPhoneLegal(const QString &phone)
{
    if (phone.size() != 11 || phone.at(0) != QLatin1Char('1'))
        return false;
    for (const QChar c : phone) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString PhoneExtension::phoneMask(const QString &phone)
{
    if (phone.size() < 7)
        return phone;
    return phone.left(3) + QStringLiteral(" •••• ") + phone.mid(7);
}

bool PasswordExtension::isWeakPassword(const QString &password)
{
    if (password.size() < 8)
        return true;
    for (const QChar c : password) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString IntTool::waitAfterEndTime(qint64 milliseconds)
{
    return QStringLiteral("请于") + QDateTime::fromMSecsSinceEpoch(milliseconds).toString(QStringLiteral("HH:mm"))
        + QStringLiteral("后再来尝试");
}

QString IntTool::toDateStringAsTimestamps(qint64 milliseconds)
{
    const QDate date = QDateTime::fromMSecsSinceEpoch(milliseconds).date();
    return QStringLiteral("%1 年 %2 月 %3 日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString IntTool::toDateStringAsTimestampsOnlyMonthAndDay(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toString(QStringLiteral("MM-dd"));
}

bool XFileTypeExtension::checkExtension(const PickedFile &file, const QSet<QString> &extensions)
{
    const QString name = (file.name.isEmpty() ? file.path : file.name).toLower();
    for (const auto &extension : extensions) {
        if (name.endsWith(extension))
            return true;
    }
    return false;
}

bool XFileTypeExtension::isImage(const PickedFile &file)
{
    static const QSet<QString> kImages{QStringLiteral(".webp"), QStringLiteral(".png"), QStringLiteral(".jpg"),
                                       QStringLiteral(".jpeg"), QStringLiteral(".gif"), QStringLiteral(".bmp")};
    return checkExtension(file, kImages);
}

bool XFileTypeExtension::isGif(const PickedFile &file) { return checkExtension(file, {QStringLiteral(".gif")}); }

qsizetype CharsetTool::charLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace zeph
