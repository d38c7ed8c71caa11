/*
 * Reads a grid's heading template, puts the project's units into the headings and returns them
 * with any read error still set, whether or not it was shown; gridHeadings only builds the path
 * and hands over to windowHeadings.
 */
#include "widgets/ui/grid_headings.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "translation/unit_names.h"

namespace gelva {

namespace {
// Dynamic property on the window itself, so the record of reported files goes when the window is
// destroyed.
constexpr const char* kDejaSignales = "gelvaTemplatesReported";
}  // namespace

translation::Headings windowHeadings(QWidget* window, const std::filesystem::path& path,
                                     std::optional<size_t> columns) {
  translation::Headings h = translation::readHeadingTemplate(path, columns);
  // The values under the headings are held in the project's unit.
  translation::nomsUnites(h.headings, Session::instance().projet.Unites_Projet);
  if (h.error && window) {
    QStringList signales = window->property(kDejaSignales).toStringList();
    const QString fichier = QString::fromStdString(path.string());
    // Paths are compared as text, so the same template in another language's folder is reported
    // separately.
    if (!signales.contains(fichier)) {
      signales << fichier;
      // Stored before the box opens, so a refill while it is showing finds the file already
      // listed.
      window->setProperty(kDejaSignales, signales);
      afficheErreur(window, h.error);
    }
  }
  return h;
}

translation::Headings gridHeadings(QWidget* window, std::string_view prefix, int n, std::optional<size_t> columns) {
  const Session& s = Session::instance();
  return windowHeadings(window,
                        translation::headingTemplatePath(s.programFiles().Repertoire_Application,
                                                         s.Dossier_Langue.toStdString(),
                                                         translation::gridTemplateName(prefix, n)),
                        columns);
}

}  // namespace gelva
