#include "calc/tarvelo/calcul_complet.h"

#include <chrono>
#include <ctime>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/section_marker.h"
#include "base/text_writer.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "calc/tarvelo/kp.h"
#include "calc/tarvelo/ple_de.h"
#include "calc/tarvelo/portance.h"
#include "calc/tarvelo/rapport_tvq.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/textes_listing.h"
#include "printing/font_tag.h"
#include "project/project_names.h"

namespace gelva::tarvelo {
namespace {

bool echecFichier(ResultatCalculComplet& out, ContexteTarvelo& c, const FileError& e) {
  if (!e) return false;
  out.erreurFichier = e;
  c.signale(Icone::Critique, TitreMessage::Erreur,
            {morceauTexte(std::to_string(e.number) + " : " + e.description)});
  return true;
}

// The evaluation of an empty slot the run does not step onto (the tab shown from the start),
// made apart: the run's own state and messages go on as they are.
ResultatsTarvelo evaluationSeule(const ContexteTarvelo& c, int slot) {
  ContexteTarvelo vue = c;
  vue.donnees.courant = CasAffiche(vue.donnees, slot);
  Calcul_KP(vue);
  CalculPleDe(vue);
  EvalBL(vue);
  return vue.res;
}

}  // namespace

std::string horodatageMaintenant() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%H:%M:%S %d/%m/%Y", &tm);
  return buf;
}

void refusCalcul(ContexteTarvelo& c) {
  if (c.messages.empty()) {
    c.signale(Icone::Critique, TitreMessage::Erreur, {morceauErr(141)});
    return;
  }
  MessageTarvelo& derniere = c.messages.back();
  derniere.icone = Icone::Critique;
  derniere.morceaux.push_back(morceauTexte("\n\n"));
  derniere.morceaux.push_back(morceauErr(141));
}

ResultatCalculComplet CalculComplet(const EntreeCalculComplet& e) {
  ResultatCalculComplet out;
  out.ongletCas = e.ongletCas;
  ContexteTarvelo& c = out.contexte;
  c.donnees = e.donnees;
  c.options = e.options;
  c.alertes = e.alertes;
  c.res = e.etat;
  out.etatOnglet = e.etat;
  auto fin = [&]() -> ResultatCalculComplet {
    out.messages = c.messages;
    out.Erreur_Saisie = c.Erreur_Saisie;
    out.Erreur_Calcul_Tarvelo = c.res.Erreur_Calcul_Tarvelo;
    return std::move(out);
  };

  // The window stores itself back, with its checks.
  relectureFenetre(c.donnees);
  c.Erreur_Saisie = 0;
  if (Verifier(c) == kSaisieOk) Controles_generaux(c);
  if (c.Erreur_Saisie != 0) {
    refusCalcul(c);
    return fin();
  }
  const bool validation = c.options.Mode_Validation;
  if (Trim(e.base).empty() && !validation) {
    c.signale(Icone::Information, TitreMessage::Erreur, {morceauErr(35)});
    return fin();
  }
  out.lance = true;
  if (!validation) {
    TextWriter tvq;
    Ecrit_Tarvelo(c.donnees, tvq);
    if (echecFichier(out, c, saveText(companionFile(e.base, ".tvq"), tvq))) return fin();
  }
  // A project that could not be saved (already reported) stops the run.
  if (!validation && e.sauvegardeProjet && !e.sauvegardeProjet()) return fin();
  // The result files are written once, when every case went through: a refused or failed run
  // leaves the earlier ones whole, never half a run beside the window's other values.
  const std::filesystem::path cheminGli = e.base + ".Gli";
  const std::filesystem::path cheminG01 = e.base + ".G01";
  TextWriter gli, g01;
  // Room for what the cases write down a profile, so the texts are not copied as they grow;
  // what is not written is never touched.
  gli.reserve(kNbCas * (64 << 10));
  g01.reserve(kNbCas * (32 << 10));

  const std::string horodatage = e.horodatage.empty() ? horodatageMaintenant() : e.horodatage;
  int& onglet = out.ongletCas;
  for (int slot = kNbCas - 1; slot >= 0; --slot) {
    c.cas = kNbCas - slot;
    if (e.progression) e.progression(c.cas, (c.cas - 1) * 100 / kNbCas);
    const bool evalue = slot != onglet;
    if (evalue) {
      // Showing a case's tab evaluates it, defined or not.
      onglet = slot;
      c.donnees.courant = CasAffiche(c.donnees, slot);
      Calcul_KP(c);
      CalculPleDe(c);
      EvalBL(c);
    }
    const bool montre = slot == e.ongletCas;
    if (!verif_multicalcul(c.donnees, slot)) {
      if (montre) out.etatOnglet = evalue ? c.res : evaluationSeule(c, slot);
      continue;
    }
    ++out.nbCas;
    c.donnees.courant = CasAffiche(c.donnees, slot);
    CalculPleDe(c);
    Calcul_KP(c);
    CalculZd(c);
    if (montre) out.etatOnglet = c.res;
    if (c.res.Erreur_Calcul_Tarvelo != kCalculOk) {
      out.casEnErreur = c.cas;
      return fin();
    }
    out.ongletCalcule = out.ongletCalcule || montre;
    if (out.nbCas > 1) {
      gli.line(Marqueur_Section);
      g01.text("1").line(Marqueur_Section);  // the table's separator carries the row mark
    }
    gli.text(texteListing(769, c.options.langue)).text(std::to_string(c.cas));
    gli.line(Fabrique_Balise("Arial", 12, 1, 0, 1));
    gli.line("");
    RapportTVQ(c, horodatage, gli, g01);
  }
  c.cas = 0;
  if (out.nbCas == 0) {
    c.signale(Icone::Information, TitreMessage::Aucun, {morceauTxt(839)});
    // A load is typed into the case shown, on the loads tab.
    c.situe(LieuSaisie{"Text16 Text25"});
    return fin();
  }
  if (!echecFichier(out, c, saveText(cheminGli, gli, false))) echecFichier(out, c, saveText(cheminG01, g01, false));
  ResultatCalculComplet fait = fin();
  fait.resultats = !fait.erreurFichier;
  return fait;
}

}  // namespace gelva::tarvelo
