#include "translation/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gelva {

namespace {
// The installed translator is a child of the application, found again by this name, so the
// application owns it and no global is needed.
constexpr const char* kTranslatorName = "gelvaQtTranslations";
}  // namespace

bool installQtTranslations(const std::string& language) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  if (auto* old = app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  if (language.empty()) return false;
  auto* translator = new QTranslator(app);
  translator->setObjectName(kTranslatorName);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load("qtbase_" + QString::fromStdString(language), folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace gelva
