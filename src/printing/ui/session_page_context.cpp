/*
 * Fills a PageContext once, at construction, from the session, its project and the authors file;
 * nothing here refreshes it afterwards. The default constructor delegates to the other with the
 * session's current module. The logo picture is owned beside the context, which holds only a raw
 * pointer to it, so this object must outlive every use of its context.
 */
#include "printing/ui/session_page_context.h"

#include <QDateTime>

#include "frame/ui/session.h"
#include "printing/ui/figure_number.h"
#include "base/paths.h"

namespace gelva::printing {

namespace {
constexpr int kTexteAffaire = 67;  // "Numéro d'affaire :", as the title dialog reads it
}  // namespace

SessionPageContext::SessionPageContext() : SessionPageContext(Session::instance().Module_Courant) {}

SessionPageContext::SessionPageContext(int module) {
  const Session& s = Session::instance();
  logo_ = std::make_unique<FilePicture>("logo", s.Repertoire_Application + "prive/logo.svg");
  PageContext& c = context_;
  c.Nom_Produit = s.Nom_Produit.toStdString();
  c.Libelle_Version = s.Libelle_Version.toStdString();
  const auto authors =
      readAuthorLines(UserFiles(s.Repertoire_Application.toStdString()).readPath(kAuthorsFile));
  c.Utilisateur1 = authors[0];
  c.Utilisateur2 = authors[1];
  const Projet& p = s.projet;
  c.Chemin_Projet = p.Chemin_Projet;
  c.Numero_Affaire = p.Numero_Affaire;
  c.Texte_Affaire = s.TabTXT(kTexteAffaire).toStdString();
  c.Texte_Valeurs = s.TabTXT(kTexteValeurs).toStdString();
  c.Titre_Projet = p.Titre_Projet;
  c.Commentaire1 = p.Commentaire1;
  c.Commentaire2 = p.Commentaire2;
  for (const ModuleDescriptor& m : kModules) c.studyTitles[static_cast<size_t>(moduleIndex(m.id))] = p.section(m.id).studyTitle();
  c.Module_Courant = module;
  c.Numero_Figure = s.figure().Numero_Figure;
  // One reading of the clock serves both texts, so the date and the time cannot fall on either
  // side of midnight.
  const QDateTime now = QDateTime::currentDateTime();
  c.date = now.date().toString("dd/MM/yyyy").toStdString();
  c.time = now.time().toString("HH:mm:ss").toStdString();
  c.logo = logo_.get();
}

}  // namespace gelva::printing
