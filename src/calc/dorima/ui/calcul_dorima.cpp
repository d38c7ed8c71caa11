/*
 * Gathers one run of the solver into a CalculSolveur, from the window's refusal state and layer
 * count to the input writer and expected result files, and leaves the run itself to
 * calculeAvecSolveur.
 */
#include "calc/dorima/ui/calcul_dorima.h"

#include "base/text_writer.h"
#include "calc/dorima/bloc_dorima.h"
#include "calc/dorima/ui/form18_textes.h"
#include "project/module_descriptors.h"

namespace gelva::dorima {

QString fichierSolveur(const QString& cheminProjet) { return fichierEntree(cheminProjet, "drm"); }

IssueCalcul Calcul_Dorima(const CalculDorima& c, DonneesDorima& d) {
  CalculSolveur s;
  s.fenetre = c.fenetre;
  s.module = moduleNumber(ModuleId::Dorima);
  s.erreurSaisie = c.erreurSaisie;
  s.erreurSignalee = c.erreurSignalee;
  s.couches = d.Nb_Couches_Dorima;
  // No redraw of the 3D view: the window redrew it when it stored its data.
  s.messageRefus = kMessageCalculRefuse;
  s.extension = "drm";
  // Captured by reference, so the 1 put in place of a zero Xq reaches the caller's record before
  // Ecrit_Dorima reads it: file and project agree.
  s.ecritEntree = [&d](TextWriter& w) {
    if (d.Xq_Dorima == 0) d.Xq_Dorima = 1;
    Ecrit_Dorima(d, w);
  };
  s.solveur = "dorima";
  s.resultats = {".E01", ".E02", ".eli"};
  s.boutonsResultats = c.boutonResultats;
  return calculeAvecSolveur(s);
}

}  // namespace gelva::dorima
