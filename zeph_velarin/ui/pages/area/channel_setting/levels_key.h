#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zeph::channel_setting_parts {

// A list of member levels as one text ("1,3,5"), part of the key on which the settings pages
// rebuild their rows.
inline QString levelsKey(const QList<int> &levels)
{
    QStringList texts;
    for (int level : levels) {
        texts.append(QString::number(level));
    }
    return texts.join(QLatin1Char(','));
}

} // namespace zeph::channel_setting_parts
