#pragma once
// The per-user settings store: entries by application, section and key, kept
// by QSettings under the organisation "TarviskMorrek" and the application name
// given (the program's product word). A missing entry reads as the empty text.
//
// GetAllSettings lists a section's keys in QSettings' order, which is sorted by
// key; the keys the programs write ("RecentFile1" to "RecentFile4") sort in the
// order they are written.

#include <QList>
#include <QString>
#include <utility>

namespace platform {

QString GetSetting(const QString& app, const QString& section, const QString& key);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
QList<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section);

}  // namespace platform
