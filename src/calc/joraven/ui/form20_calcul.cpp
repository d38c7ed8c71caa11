/*
 * Handles the three buttons of the calculation tab and gathers the selection that the results
 * window displays. Calculating goes through the window's own validation before the pile data reach
 * Calcul_Joraven, while both viewing buttons first ask the window, through resultatsDuCalcul,
 * whether there are results to show. The data are looked up in the session's project at each call,
 * so nothing is kept here between two clicks.
 */
#include "calc/joraven/ui/form20_calcul.h"

#include <QComboBox>
#include <QListWidget>
#include <QCheckBox>
#include <QPushButton>

#include "base/paths.h"
#include "calc/joraven/resultats_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/calcul_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form36.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/session.h"
#include "modules/ui/calculation_start.h"
#include "project/module_descriptors.h"
#include "project/projet.h"
#include "results/module_numbers.h"
#include "results/ui/results_routines.h"

namespace gelva::joraven {

namespace {

constexpr int kTexteEntreeFixe = 701;

// Null when the project holds no JORAVEN section, so callers test the result before using it.
DonneesJoraven* donnees() {
  auto* s = Session::instance().projet.sectionAs<SectionJoraven>(ModuleId::Joraven);
  return s ? &s->donnees() : nullptr;
}

// The entry chosen in the list of load files; empty when none is.
QString entreeChoisie(const Form20& f) {
  // first() must not be called on an empty list, hence the test; an empty string then stands for
  // "nothing selected".
  const QList<QListWidgetItem*> choisies = f.List2->selectedItems();
  return choisies.isEmpty() ? QString() : choisies.first()->text();
}

}  // namespace

ChoixResultats choixResultats() {
  ChoixResultats c;
  const DonneesJoraven* d = donnees();
  if (!d) return c;
  c.pile = d->Pieu_Courant_Joraven;
  c.avecCharges = avecCharges(*d);
  c.coteReference = d->Cote_Reference_Joraven;
  // With the window not loaded, the pile, load option and reference level still come from the
  // data, and fichierCharges keeps its default.
  if (const Form20* f = Form20::loaded())
    c.fichierCharges = fichierChargesChoisi(entreeChoisie(*f).toStdString(),
                                            Session::instance().TabTXT(kTexteEntreeFixe).toStdString(),
                                            f->Check2->isChecked());
  return c;
}

void Command19_Click(Form20& fenetre) {
  DonneesJoraven* d = donnees();
  if (!d) return;
  const auto calcule = [&] {
    const auto v =
        valideAvantCalcul(&fenetre, moduleNumber(ModuleId::Joraven), [&fenetre] { return fenetre.valideOnglet(); });
    // An empty v ends the attempt as Refuse before Calcul_Joraven is reached; otherwise its code
    // and flag travel with the request.
    if (!v) return IssueCalcul::Refuse;
    CalculJoraven c;
    c.fenetre = &fenetre;
    c.erreurSaisie = v->code;
    c.erreurSignalee = v->signalee;
    // Valider disables both result buttons, so the calculation needs this callback to switch them
    // on again.
    c.boutonsResultats = [&fenetre](bool on) {
      fenetre.Command8->setEnabled(on);
      fenetre.Command21->setEnabled(on);
    };
    return Calcul_Joraven(c, *d);
  };
  fenetre.calculeSiLance(calcule, *d);
}

void Command21_Click(Form20& fenetre) {
  Session& s = Session::instance();
  // Tested ahead of the results themselves: with no row selected, the user gets this message
  // whether or not a calculation exists.
  if (entreeChoisie(fenetre).isEmpty()) {
    s.dialogs().message(&fenetre, s.TabERR(kMsgAucuneLigne), s.TabERR(kMsgTitreAttention), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return;
  }
  if (fenetre.resultatsDuCalcul()) results::afficheResultats(results::kJoraven, &fenetre);
}

void Command8_Click(Form20& fenetre) {
  if (!fenetre.resultatsDuCalcul()) return;
  const ChoixResultats c = choixResultats();
  // The table is picked by project base name and current pile, so switching pile changes the file
  // read.
  const auto d02 = fichiersJoraven(baseName(Session::instance().projet.Chemin_Projet), c.pile).table(2);
  Form36::affiche(d02, fenetre.Combo1->currentText().trimmed(), &fenetre);
}

}  // namespace gelva::joraven
