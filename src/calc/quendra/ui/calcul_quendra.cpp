#include "calc/quendra/ui/calcul_quendra.h"

#include "base/text_writer.h"
#include "calc/quendra/bloc_quendra.h"
#include "calc/quendra/ui/messages_quendra.h"
#include "project/module_descriptors.h"

namespace gelva::quendra {

QString fichierSolveur(const QString& cheminProjet) { return fichierEntree(cheminProjet, "qnr"); }

IssueCalcul Calcul_Quendra(const CalculQuendra& c, const DonneesQuendra& d) {
  CalculSolveur s;
  s.fenetre = c.fenetre;
  s.module = moduleNumber(ModuleId::Quendra);
  s.erreurSaisie = c.erreurSaisie;
  s.erreurSignalee = c.erreurSignalee;
  // No redraw of the 3D view: the window redrew it when it stored its data.
  s.messageRefus = kMsgCalculRefuse;
  s.presence = d.Nb_Pieux_Quendra;
  s.extension = "qnr";
  s.ecritEntree = [&d](TextWriter& w) { Ecrit_Quendra(d, w); };
  s.solveur = "quendra";
  s.resultats = {".Cli"};
  s.boutonsResultats = c.boutonResultats;
  return calculeAvecSolveur(s);
}

}  // namespace gelva::quendra
