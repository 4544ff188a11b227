/*
 * Reads and writes per-user string entries through a fresh QSettings for each call, with the
 * section as the group, so keys of different sections never mix.
 */
#include "platform/qt/settings.h"

#include <QSettings>

namespace platform {
namespace {

constexpr auto kOrganisation = "TarviskMorrek";

}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key) {
  QSettings settings(QString::fromLatin1(kOrganisation), app);
  settings.beginGroup(section);
  // A missing key gives an invalid QVariant, which converts to the empty string.
  return settings.value(key).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
  QSettings settings(QString::fromLatin1(kOrganisation), app);
  settings.beginGroup(section);
  // QSettings writes the value out by the time the local object is destroyed.
  settings.setValue(key, value);
}

QList<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section) {
  QSettings settings(QString::fromLatin1(kOrganisation), app);
  settings.beginGroup(section);
  QList<std::pair<QString, QString>> entries;
  // childKeys lists only the section's direct keys, not those of its subgroups.
  for (const QString& key : settings.childKeys()) entries.append({key, settings.value(key).toString()});
  return entries;
}

}  // namespace platform
