#include "app/ui/validation_calculations.h"

#include <QDate>
#include <QDir>
#include <QTime>

#include "base/text_reader.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "calc/tarvelo/calcul_complet.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "frame/ui/session.h"
#include "project/projet_fichier.h"
#include "tools/validation/file_names.h"
#include "tools/validation/ui/frmvalid.h"

namespace gelva {

namespace {

namespace fs = std::filesystem;

constexpr int kMessageErreurSaisieTarvelo = 141;
constexpr int kTexteCasDeCalcul = 769;

QString describe(const FileError& e) { return QString::fromStdString(e.description); }

// The .tvq read into a fresh record and calculated down the depth profile, in kN and kPa with
// the independent layer only; the listing and the table go beside the data file.
QString calculTarvelo(QWidget*, const QString& folder, const QString& dataName) {
  Session& s = Session::instance();
  const fs::path data = fs::path(folder.toStdString()) / dataName.toStdString();
  FileError error;
  auto reader = TextReader::open(data, &error);
  if (!reader) return describe(error);
  tarvelo::DonneesTarvelo d;
  tarvelo::Efface_Tarvelo(d);
  if (FileError e = tarvelo::Lit_Tarvelo(*reader, d)) return describe(e);
  d.Option_Calcul_Tarvelo = 1;
  tarvelo::EntreeCalculComplet e;
  e.donnees = d;
  e.options.Mode_Validation = true;
  e.options.Unites_Projet = 1000;
  e.options.Noms_Sols = {std::string(soildb::kCoucheIndependante)};
  e.options.textes.TabTXT = [](int n) { return Session::instance().TabTXT(n).toStdString(); };
  e.options.textes.TabERR = [](int n) { return Session::instance().TabERR(n).toStdString(); };
  e.options.langue = translation::listingLanguage(s.Dossier_Langue.toStdString());
  tarvelo::debutCalcul(e.alertes);
  e.base = (fs::path(folder.toStdString()) / validation::nameLess(dataName.toStdString(), 4)).string();
  const tarvelo::ResultatCalculComplet r = tarvelo::CalculComplet(e);
  if (r.erreurFichier) return describe(r.erreurFichier);
  if (!r.resultats) return s.TabERR(kMessageErreurSaisieTarvelo);
  return {};
}

// The project file of the same name beside the data file, read into a fresh project; the
// listing starts with the data part and goes beside the data file.
QString calculWindaxel(QWidget*, const QString& folder, const QString& dataName) {
  Session& s = Session::instance();
  const std::string base = (fs::path(folder.toStdString()) / validation::nameLess(dataName.toStdString(), 4)).string();
  Projet projet;
  for (const ModuleDescriptor& m : kModules)
    if (s.sections().has(m.id)) (void)projet.replaceSection(s.sections().make(m.id));
  const OpeningReport opened = iniGenerale(projet, base + ".gvx");
  if (opened.error) return describe(opened.error);
  // A WINDAXEL block that could not be read would calculate a pile of no data. Links kept to
  // layers this database lacks leave the layers' own values, which are calculated.
  for (const ReadNote& note : opened.notes)
    if (note.module == ModuleId::Windaxel && note.kind != ReadNote::Kind::LinksToCheck)
      return QString::fromStdString(note.text);
  auto* section = projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel);
  if (!section) return QString::fromUtf8("module absent");
  windaxel::OptionsCalculWindaxel o;
  o.date = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
  o.heure = QTime::currentTime().toString("HH:mm:ss").toStdString();
  o.texteCas = s.TabTXT(kTexteCasDeCalcul).toStdString();
  o.langue = translation::listingLanguage(s.Dossier_Langue.toStdString());
  o.nomSol = [&projet](int k) {
    return k >= 0 && k <= soildb::kMaxSols ? projet.Base.Noms_Sols[static_cast<size_t>(k)] : std::string();
  };
  const windaxel::RapportWindaxel r =
      windaxel::Lance_Calcul_Windaxel(section->donnees(), o, windaxel::FichiersWindaxel::depuisBase(base), true);
  if (r.erreur) return describe(r.erreur);
  return {};
}

}  // namespace

void installValidationCalculations() {
  auto& calculations = validation::frmvalid::calculsInternes();
  calculations[moduleNumber(ModuleId::Tarvelo)] = calculTarvelo;
  calculations[moduleNumber(ModuleId::Windaxel)] = calculWindaxel;
}

}  // namespace gelva
