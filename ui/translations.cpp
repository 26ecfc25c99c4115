/*
 * Loads Qt's qtbase Chinese catalogue from Qt's translations folder and installs it once per
 * process, remembering it in a static. A null app returns false. A failed load logs the folder to
 * stderr, deletes the translator and returns false, so a later call tries again. The translator is
 * parented to the app.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace kelto {

bool InstallChineseTranslations(QCoreApplication* app) {
  if (app == nullptr) return false;
  static QTranslator* installed = nullptr;
  if (installed != nullptr) return true;
  auto* translator = new QTranslator(app);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), folder)) {
    std::fprintf(stderr, "kelto: Qt's Chinese translations are not installed in %s\n",
                 folder.toLocal8Bit().constData());
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace kelto
