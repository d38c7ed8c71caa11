/*
 * Describes a CALVORIN run in a CalculSolveur, from the window's state and the data, and hands it
 * to calculeAvecSolveur. The input is written through a callback and not directly.
 */
#include "calc/calvorin/ui/calcul_calvorin.h"

#include "base/text_writer.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/ui/messages_calvorin.h"
#include "project/module_descriptors.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::calvorin {

QString fichierSolveur(const QString& cheminProjet) { return fichierEntree(cheminProjet, "cvr"); }

IssueCalcul Calcul_Calvorin(const CalculCalvorin& c, const DonneesCalvorin& d) {
  CalculSolveur s;
  s.fenetre = c.fenetre;
  s.module = moduleNumber(ModuleId::Calvorin);
  s.erreurSaisie = c.erreurSaisie;
  s.erreurSignalee = c.erreurSignalee;
  s.couches = d.Nb_Couches_Calvorin;
  s.actualiseVue = [] { actualise_3D(false); };
  s.messageRefus = kMsgCalculRefuse;
  s.extension = "cvr";
  // d is captured by reference: the caller's data must stay alive and unchanged until
  // calculeAvecSolveur is done with the callback.
  s.ecritEntree = [&d](TextWriter& w) { Ecrit_Calvorin(d, w, FormeBloc::Solveur); };
  s.solveur = "calvorin";
  s.resultats = {".A01", ".A02", ".Ali"};
  s.boutonsResultats = c.boutonsResultats;
  s.sauvegardeProjet = c.sauvegardeProjet;
  return calculeAvecSolveur(s);
}

}  // namespace gelva::calvorin
