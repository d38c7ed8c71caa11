/*
 * Describes the JORAVEN calculation to the shared solver runner: what to write, which result files
 * to expect and what to call back. A second input and its results are set only when the data hold
 * loads to apply, which is what asks for a second run.
 */
#include "calc/joraven/ui/calcul_joraven.h"

#include <filesystem>

#include "base/text_writer.h"
#include "calc/joraven/bloc_joraven.h"
#include "calc/joraven/saisie_joraven.h"
#include "project/module_descriptors.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::joraven {

QStringList resultatsPremierPassage() { return {".Dli", ".D01", ".D02"}; }

QStringList resultatsSecondPassage(const DonneesJoraven& d) {
  QStringList r = resultatsPremierPassage();
  // A load file named A adds the ending _A.D01 after the three of the first run.
  if (d.Avec_Fichiers_Joraven != 0)
    for (const std::string& f : d.Fichiers_Charges_Joraven) r << QString::fromStdString("_" + nomFichier(f) + ".D01");
  return r;
}

IssueCalcul Calcul_Joraven(const CalculJoraven& c, const DonneesJoraven& d) {
  CalculSolveur s;
  s.fenetre = c.fenetre;
  s.module = moduleNumber(ModuleId::Joraven);
  s.erreurSaisie = c.erreurSaisie;
  s.erreurSignalee = c.erreurSignalee;
  s.couches = d.Nb_Couches_Joraven;
  s.actualiseVue = [] { actualise_3D(false); };
  s.messageRefus = kMsgCalculRefuse;
  s.extension = "jrv";
  s.suffixeNom = "_" + QString::number(d.Pieu_Courant_Joraven);
  // The data are captured by reference, so they must stay alive and in place until
  // calculeAvecSolveur returns.
  s.ecritEntree = [&d](TextWriter& w) { Ecrit_Joraven_Sans_Charges(d, w); };
  s.solveur = "rumbex";
  s.resultats = resultatsPremierPassage();
  if (avecCharges(d)) {
    s.ecritEntreeSuite = [&d](TextWriter& w) { Ecrit_Joraven(d, w); };
    s.resultatsSuite = resultatsSecondPassage(d);
  }
  s.boutonsResultats = c.boutonsResultats;
  s.sauvegardeProjet = c.sauvegardeProjet;
  return calculeAvecSolveur(s);
}

}  // namespace gelva::joraven
