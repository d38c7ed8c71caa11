/*
 * Builds records with fixed, recognisable contents and reduces records to a text or a yes/no for
 * comparison. A fuzz entry point loads a known record, lets a reader run over it and, when the
 * read fails, compares it with the same record built afresh or with a snapshot taken before.
 * knownProject puts the smaller records together, and projectSnapshot joins the project's own text
 * with the database and tarveloSnapshot.
 */
#include "known_records.h"

#include "module_sections.h"
#include "base/number_forms.h"
#include "base/text_writer.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "project/projet_fichier.h"
#include "soildb/fichier_base.h"

namespace gelva::fuzz {

// Soils are numbered from 1, so slot 0 keeps its default; the counts of 2 must match the two soils
// filled in.
soildb::BaseSols knownBase() {
  soildb::BaseSols b;
  b.Nb_Sols = 2;
  b.Nb_Sols_Saisis = 2;
  b.Sol_Trouve = 1;
  b.Noms_Sols[1] = "Limon connu";
  b.Noms_Sols[2] = "Grave connue";
  // The values tell row and soil apart: characteristic 3 is "3" for soil 1 and "103" for soil 2.
  for (int k = 1; k <= soildb::kNbCaract; ++k) {
    b.Caract_Sols[static_cast<size_t>(k)][1] = std::to_string(k);
    b.Caract_Sols[static_cast<size_t>(k)][2] = std::to_string(100 + k);
  }
  // The references run 1, 2, 0, 1 and so on over the modules for soil 1; soil 2 keeps its default.
  for (size_t m = 1; m <= soildb::kNbModulesRef; ++m) b.Ref_Sols[m][1] = static_cast<int16_t>(m % 3);
  return b;
}

// Names its fields by hand: a field added to BaseSols is not compared until it is listed here.
bool sameBase(const soildb::BaseSols& a, const soildb::BaseSols& b) {
  return a.Noms_Sols == b.Noms_Sols && a.Caract_Sols == b.Caract_Sols && a.Ref_Sols == b.Ref_Sols &&
         a.Nb_Sols == b.Nb_Sols && a.Nb_Sols_Saisis == b.Nb_Sols_Saisis && a.Sol_Trouve == b.Sol_Trouve;
}

tarvelo::DonneesTarvelo knownTarvelo() {
  tarvelo::DonneesTarvelo d;
  tarvelo::Efface_Tarvelo(d);
  d.Titre_Tarvelo = "Semelle connue";
  d.Largeur_B_Tarvelo = 2.5;
  d.Cote_Zd_Tarvelo = -1.25;
  d.Nb_Profil_Tarvelo = 2;
  d.Profil[1] = {"-1", "800", "9000", 1};
  d.Profil[2] = {"-6", "1500", "16000", 2};
  d.Cas_Charges[9] = {"0", "500", "20", "", "0.1", "0", "", "", ""};
  d.Option_Calcul_Tarvelo = 1;
  d.courant.Charge_Qv_Tarvelo = 500;
  d.Distance_Calcul_Tarvelo = 3;
  return d;
}

std::string tarveloSnapshot(const tarvelo::DonneesTarvelo& d) {
  TextWriter w;
  tarvelo::Ecrit_Tarvelo(d, w);
  // Fields the block does not hold, and the rows it does not write.
  w.number(d.Option_Calcul_Tarvelo).number(d.Distance_Calcul_Tarvelo).endLine();
  const auto& c = d.courant;
  for (double v : {c.Charge_Qv_Tarvelo, c.Charge_Qh_Tarvelo, c.Charge_Q_Tarvelo, c.Excentrement_e_Tarvelo,
                   c.Excentrement_e2_Tarvelo, c.Delta_Tarvelo, c.Moment_MB_Tarvelo, c.Moment_ML_Tarvelo})
    w.number(v);
  w.endLine();
  // The bars keep neighbouring cells apart: "1" and "23" give 1|23, while "12" and "3" give 12|3.
  // Rows beyond Nb_Profil_Tarvelo go in as well.
  for (const auto& row : d.Profil) w.line(row.cote + "|" + row.pressionLimite + "|" + row.module + "|" + std::to_string(row.refSol));
  for (const auto& cas : d.Cas_Charges) {
    for (const auto& v : cas) w.text(v + "|");
    w.endLine();
  }
  return w.content();
}

windaxel::DonneesWindaxel knownWindaxel() {
  windaxel::DonneesWindaxel d;
  windaxel::Efface_Windaxel(d);
  d.Titre_Pieu = "Pieu connu";
  d.Diametre_Pieu = 0.8;
  d.Cote_Tete = -0.5;
  d.Nb_Couches_Pieu = 2;
  // Layers are stored from index 0, unlike the Tarvelo profile rows above, which are filled from
  // 1.
  d.Couches[0] = {"-4", "900", "60", "1.2", 1};
  d.Couches[1] = {"-12", "2100", "110", "1.6", 2};
  d.Cas_Pieu[9] = {"1", "2", "750"};
  d.Valeur_Critere = 750;
  return d;
}

Projet knownProject() {
  Projet p;
  // Must come before the sectionAs calls below: where no section is found, the pointer test skips
  // the module data without a word.
  installSections(p);
  p.setPath((std::filesystem::path("/connu") / "projet.gvx").string());
  p.Repertoire_Courant = "/connu";
  p.Numero_Affaire = "A-17";
  p.Titre_Projet = "Projet connu";
  p.Commentaire1 = "premier";
  p.Commentaire2 = "second";
  p.Unites_Projet = 1;
  p.Base = knownBase();
  if (auto* t = p.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)) t->donnees() = knownTarvelo();
  if (auto* w = p.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)) w->donnees() = knownWindaxel();
  return p;
}

std::string projectSnapshot(const Projet& p) {
  TextWriter w;
  for (const auto* s : {&p.Chemin_Projet, &p.Chemin_Ouverture, &p.Repertoire_Projet, &p.Repertoire_Courant,
                        &p.Fichier_Base})
    w.line(*s);
  w.number(p.Unites_Projet).number(p.partlyRead ? 1 : 0).endLine();
  writeProjectText(p, w);
  soildb::writeDatabaseText(w, p.Base, p.Unites_Projet);
  for (const auto& row : p.Base.Ref_Sols) {
    for (int16_t r : row) w.number(r);
    w.endLine();
  }
  w.number(p.Base.Nb_Sols).number(p.Base.Nb_Sols_Saisis).number(p.Base.Sol_Trouve).endLine();
  // Only a Tarvelo section passes the cast; its snapshot adds the fields that its block leaves
  // out.
  for (const auto& m : kModules)
    if (const auto* t = dynamic_cast<const tarvelo::SectionTarvelo*>(&p.section(m.id))) w.line(tarveloSnapshot(t->donnees()));
  // In the files' code page: a character Windows-1252 lacks is saved as "?" by design.
  return w.bytes();
}

}  // namespace gelva::fuzz
