// frmTarvelo: filling from the module data, storing back, the load-case tabs and the field
// reactions.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/utf8_text.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/kp.h"
#include "calc/tarvelo/libelles_resultats.h"
#include "calc/tarvelo/ple_de.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "modules/ui/load_case_names.h"
#include "soildb/layer_references.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/valeur_saisie.h"
#include "soildb/ui/coherence_check.h"
#include "translation/heading_template.h"

namespace gelva::tarvelo {
namespace {

std::string t(const QLineEdit* e) { return e->text().toStdString(); }
QString nombre(double v) { return q(Trim(texteNombre(v))); }

// An entry message as the TARVELO messages hold it.
std::vector<MorceauMessage> morceaux(const MessageSaisie& m) {
  // A piece with a non-zero number becomes a reference to a numbered message; number 0 marks
  // literal text. A piece that carried both would lose its text.
  std::vector<MorceauMessage> out;
  for (const MorceauSaisie& p : m) out.push_back(p.numero != 0 ? morceauErr(p.numero) : morceauTexte(p.texte));
  return out;
}

// Both arrays are indexed by soil class minus 1: the first text number of the class's categories,
// then how many consecutive texts follow. They must keep the same length and the order of the
// class options.
constexpr int kPremiereCategorie[] = {850, 853, 856, 859, 861};
constexpr int kNbCategories[] = {3, 3, 3, 2, 2};

// The footing's number fields and the values they show, in the order they are filled.
struct ChampSemelle {
  // Member pointers let one table serve both ways: montreSemelle writes the fields from it and
  // litEcran reads them back, so a field added here is both shown and stored.
  double DonneesTarvelo::*valeur;
  QLineEdit* FrmTarvelo::*champ;
};
constexpr ChampSemelle kChampsSemelle[] = {
    {&DonneesTarvelo::Longueur_L_Tarvelo, &FrmTarvelo::Text3},  {&DonneesTarvelo::Largeur_B_Tarvelo, &FrmTarvelo::Text1},
    {&DonneesTarvelo::Cote_Zd_Tarvelo, &FrmTarvelo::Text2},     {&DonneesTarvelo::Cote_TN_Tarvelo, &FrmTarvelo::Text21},
    {&DonneesTarvelo::Cote_TN_Final_Tarvelo, &FrmTarvelo::Text9}, {&DonneesTarvelo::Poids_Volumique_Tarvelo, &FrmTarvelo::Text22},
};

}  // namespace

// Fills the window from the module data. The order counts: the labels, the sketch and the chart
// come after the fields because they read them, and enPhase_ is taken at the very end because it
// records what the case controls show once filled.
void FrmTarvelo::affecte() {
  Session& s = Session::instance();
  DonneesTarvelo& d = donnees();
  // While this is set, SSTab2_Click neither checks the case being left nor evaluates the one
  // shown.
  chargement_ = true;
  Check2->setChecked(d.Choix_Manuel_Tarvelo);
  Command3->setVisible(!d.Choix_Manuel_Tarvelo);
  Combo2->setEnabled(d.Choix_Manuel_Tarvelo);
  Check1->setChecked(d.Calcul_DTU_Tarvelo);
  Check3->setChecked(d.Discretisation_Tarvelo != 0);
  // The listing kind, which a new calculation keeps as it keeps the DTU flag.
  if (d.Type_Impression_Tarvelo == 1) Option10->setChecked(true);
  if (d.Type_Impression_Tarvelo == 2) Option11->setChecked(true);
  const int n = d.Nb_Profil_Tarvelo;
  // With no layer stored, the title, footing, soil class and slope fields are not filled from the
  // data; the flags above, the DTU rule and the load case still are.
  if (n > 0) {
    Text6->setText(q(d.Titre_Tarvelo));
    montreSemelle(d);
    Combo1->setCurrentIndex(typeFondation(d));
    // Called outright, since setting the index the list already holds emits no change signal and
    // the captions and hidden fields would then not follow the type.
    Combo1_Click();
  }
  chargement_ = false;

  GridAdapter g(Grid1);
  const translation::Headings h = gridHeadings(this, "tvq", 1, kColonnesGrille);
  for (size_t c = 0; c < h.headings.size(); ++c) g.setTextMatrix(0, static_cast<int>(c), q(h.headings[c]));
  for (int r = 1; r < kLignesGrille; ++r) g.setTextMatrix(r, 0, " " + QString::number(r));
  const soildb::BaseSols& base = s.projet.Base;
  // Row 0 of the grid holds the headings, so row r matches Profil[r] with no shift. The second
  // bound keeps a larger stored count from reading past the profile.
  for (int r = 1; r <= n && r <= kMaxLignesProfil; ++r) {
    const LigneProfil& l = d.Profil[static_cast<size_t>(r)];
    // A stored reference outside 0 to kMaxSols is taken as 0, so the soil base is not asked for a
    // soil it cannot hold.
    const int ref = l.refSol >= 0 && l.refSol <= soildb::kMaxSols ? l.refSol : 0;
    g.setTextMatrix(r, 1, q(soildb::nomAffiche(base, ref)));
    g.setTextMatrix(r, 2, q(Trim(l.cote)));
    g.setTextMatrix(r, 3, q(Trim(l.pressionLimite)));
    g.setTextMatrix(r, 4, q(Trim(l.module)));
  }
  GridAdapterTexts texts(g);
  // Goes through all the rows, not just the filled ones: those past the profile get -1 in place of
  // a soil reference.
  for (int r = 1; r < g.Rows(); ++r)
    soildb::porteLien(texts, r, r <= n && r <= kMaxLignesProfil ? std::clamp(d.Profil[static_cast<size_t>(r)].refSol, 0, soildb::kMaxSols) : -1);
  if (n > 0) {
    QRadioButton* classes[] = {Option3, Option4, Option5, Option6, Option7};
    const int classe = classeSelectionnee(d);
    // Class 0 means that none is chosen: no option is checked and the category list is not filled.
    if (classe > 0) {
      classes[classe - 1]->setChecked(true);
      remplitCategories(classe);
    }
    // Has to follow remplitCategories, which empties the list and goes back to its first entry.
    Combo2->setCurrentIndex(indexCategorie(d));
    Text13->setText(nombre(d.Alpha_Tarvelo));
    // A stored count under 10 is shown as 10, the floor that litEcran applies when it reads the
    // field back.
    Text11->setText(d.Nb_Increments_Tarvelo >= 10 ? nombre(d.Nb_Increments_Tarvelo) : "10");
    if (d.Talus_Tarvelo) {
      Option1->setChecked(true);
      Option1_Click();
      Text4->setText(nombre(d.Distance_Talus_Tarvelo));
      Text5->setText(nombre(d.Pente_Talus_Tarvelo));
    } else {
      // Option2_Click is called as well as checking the button, because a button already checked
      // emits no toggle and the slope fields would stay in view.
      Option2->setChecked(true);
      Option2_Click();
    }
  }
  // The DTU rule, kept by a new calculation too, takes the slope off.
  if (d.Calcul_DTU_Tarvelo) Check1_Click();
  // The shown tab's case, as its slot holds it; the window's cases are the data's.
  cas_ = d.Cas_Charges;
  const CasCharges& cas = cas_[static_cast<size_t>(ongletCas_)];
  // Only "1" selects entry by Q and delta; any other text, an empty one included, means entry by
  // Qv and Qh.
  const bool qDelta = Trim(cas[kModeSaisie]) == "1";
  (qDelta ? OptQdeltatvq : OptQvQhtvq)->setChecked(true);
  montreModeSaisie(qDelta);
  ecritChamps(champsDuCas(cas));
  // Taken back from the fields rather than from the slot: champsDuCas may show a delta that the
  // slot does not hold.
  casMontre_ = casEcran();
  ContexteTarvelo c = contexte();
  // The reduced sizes are worked out on the case as the fields read. Just those two results are
  // copied to res_, so ple*, De and kp are not disturbed.
  c.donnees.courant = casAffiche();
  EvalBL(c);
  res_.Largeur_Reduite_Tarvelo = c.res.Largeur_Reduite_Tarvelo;
  res_.Longueur_Reduite_Tarvelo = c.res.Longueur_Reduite_Tarvelo;
  libelleEncastrement(false);
  redessine();
  GraphPressio();
  // From here on pending compares the case controls with this picture of them.
  enPhase_ = contenuControles(controlesCas());
}

void FrmTarvelo::montreSemelle(const DonneesTarvelo& d) {
  for (const ChampSemelle& c : kChampsSemelle) (this->*c.champ)->setText(nombre(d.*c.valeur));
}

// Reads the fields with no check of its own: Val keeps the leading digits of a text that is not
// wholly a number. A caller that stores or evaluates must have the fields checked first, as stocke
// and litFenetre do.
CasCourant FrmTarvelo::casAffiche() const {
  CasCourant k;
  k.Charge_Qv_Tarvelo = Val(t(Text16));
  k.Charge_Qh_Tarvelo = Val(t(Text24));
  k.Charge_Q_Tarvelo = Val(t(Text25));
  k.Excentrement_e_Tarvelo = Val(t(Text19));
  k.Excentrement_e2_Tarvelo = Val(t(Text20));
  k.Delta_Tarvelo = Val(t(Text7));
  k.Moment_MB_Tarvelo = Val(t(Text17));
  k.Moment_ML_Tarvelo = Val(t(Text18));
  return k;
}

// Refuses in three steps, the grid, the number fields, then the load cases, and returns false
// before any of the module data is written. The range checks come after the storing: they leave
// the result true and set c.Erreur_Saisie. Callers therefore have to look at both, and run this
// inside stockeSiAccepte so that data refused late are put back.
bool FrmTarvelo::stocke(ContexteTarvelo& c, bool controles) {
  Session& s = Session::instance();
  GridAdapter g(Grid1);
  const VerificationGrille v = verifierGrille(GridAdapterTexts(g));
  if (v.code != kGrilleOk) {
    c.signale(Icone::Critique, TitreMessage::Erreur, morceaux(v.message));
    c.Erreur_Saisie = v.code;
    s.Code_Erreur_Saisie = v.code;
    // Brings up the grid's page and puts the current cell on the fault; a line of 0 means that no
    // single row is to blame, and the current cell then stays where it was.
    SSTab1->setCurrentIndex(1);
    if (v.ligne > 0) {
      g.setRow(v.ligne);
      g.setCol(v.colonne);
    }
    Grid1->setFocus();
    return false;
  }
  // The fields as typed, before anything is stored: one that is not wholly a number is refused,
  // not read as its leading digits.
  if (const std::vector<MessageSaisie> champs = checkNumberFields(champsVerifies()); !champs.empty()) {
    for (const MessageSaisie& m : champs) c.signale(Icone::Critique, TitreMessage::Erreur, morceaux(m));
    // The messages do not tell which field each came from, so the fields are tested again one at a
    // time. The first faulty one is noted, and montre sends the focus there once the messages have
    // been read.
    for (const NumberFieldCheck& f : champsVerifies())
      if (!checkNumberFields({f}).empty()) {
        c.situe(LieuSaisie{f.field->objectName().toStdString()});
        break;
      }
    c.Erreur_Saisie = s.Code_Erreur_Saisie = kValeurInvalide;
    return false;
  }
  // Looks at all the cases, not just the one shown. The message is given whichever case is at
  // fault, but montreFauteCas moves the focus only when that case is on the current tab.
  if (const std::optional<FauteCas> f = fauteCas(true)) {
    c.signale(Icone::Critique, TitreMessage::Erreur, morceaux(f->message));
    c.Erreur_Saisie = s.Code_Erreur_Saisie = kValeurInvalide;
    montreFauteCas(*f);
    return false;
  }
  const int n = v.compte;
  soildb::BaseSols& base = s.projet.Base;
  auto& refs = base.Ref_Sols[kRefSolsTarvelo];
  // The references are placed in the project's base ahead of Controle_Coherence. litEcran reads
  // them from the grid again afterwards, so what is stored is the grid as it stands after that
  // call.
  for (int r = 1; r <= n; ++r)
    refs[static_cast<size_t>(r)] =
        static_cast<int16_t>(soildb::referenceLue(base, soildb::lienPorte(GridAdapterTexts(g), r), g.TextMatrix(r, 1).toStdString()));
  Controle_Coherence(7, n);

  DonneesTarvelo& d = donnees();
  // Rewrites the field so that it shows the value stored: 4 typed becomes 10 on screen and in the
  // data. litEcran keeps its own floor because litFenetre also calls it, without touching the
  // window.
  if (Val(t(Text11)) < 10) Text11->setText("10");
  litEcran(d, base, n);
  // An empty alpha is taken as the module's default: the field shows what is calculated.
  if (Trim(t(Text13)).empty()) Text13->setText(nombre(d.Alpha_Tarvelo));
  // The cases must be in d before cas_ is taken from it just below, or the window would fall back
  // to those stored earlier.
  rangeCas(d);
  // The window's cases are those stored now.
  cas_ = d.Cas_Charges;
  casMontre_ = casEcran();
  enPhase_ = contenuControles(controlesCas());
  // The context takes its copy once storing is complete, so the range checks and any evaluation
  // that follows work on the values stored, not on those contexte() gave at the start.
  c.donnees = d;
  c.profilModifie();
  // Cleared here so that the code read below can come only from the range checks.
  c.Erreur_Saisie = 0;
  if (controles) Controles_generaux(c);
  s.Code_Erreur_Saisie = c.Erreur_Saisie;
  return true;
}

// Reads the window into the data given and changes no control, since it serves both stocke, on the
// module data, and litFenetre, on a copy. The caller has already checked the texts, and n is the
// row count verifierGrille gave. The soil references go into the base passed in, which may be a
// copy too.
void FrmTarvelo::litEcran(DonneesTarvelo& d, soildb::BaseSols& base, int n) const {
  const GridAdapter g(Grid1);
  auto& refs = base.Ref_Sols[kRefSolsTarvelo];
  d.Titre_Tarvelo = Trim(t(Text6));
  for (const ChampSemelle& c : kChampsSemelle) d.*c.valeur = Val(t(this->*c.champ));
  d.Type_Fondation_Tarvelo = Combo1->currentIndex();
  for (int r = 1; r <= n; ++r) {
    const int ref = soildb::referenceLue(base, soildb::lienPorte(GridAdapterTexts(g), r), g.TextMatrix(r, 1).toStdString());
    refs[static_cast<size_t>(r)] = static_cast<int16_t>(ref);
    d.Profil[static_cast<size_t>(r)] = {Trim(g.TextMatrix(r, 2).toStdString()), Trim(g.TextMatrix(r, 3).toStdString()),
                                        Trim(g.TextMatrix(r, 4).toStdString()), ref};
  }
  // Rows of Profil past n keep their former content; this count is what ends the profile.
  d.Nb_Profil_Tarvelo = n;
  d.Discretisation_Tarvelo = Check3->isChecked() ? 1 : 0;
  d.Classe_Sol_Tarvelo = classeChoisie();
  d.Categorie_Sol_Tarvelo = Combo2->currentIndex();
  d.Choix_Manuel_Tarvelo = Check2->isChecked();
  d.Alpha_Tarvelo = Val(t(Text13));
  d.Calcul_DTU_Tarvelo = Check1->isChecked();
  // With neither option checked, the listing kind already in d stays.
  if (Option10->isChecked()) d.Type_Impression_Tarvelo = 1;
  if (Option11->isChecked()) d.Type_Impression_Tarvelo = 2;
  d.courant = casAffiche();
  // Fewer than 10 increments make 10.
  const double increments = Val(t(Text11));
  d.Nb_Increments_Tarvelo = increments < 10 ? 10 : increments;
  if (Option1->isChecked()) {
    d.Talus_Tarvelo = true;
    d.Distance_Talus_Tarvelo = Val(t(Text4));
    d.Pente_Talus_Tarvelo = Val(t(Text5));
    // Called last in this branch, once the footing and both slope values are in d.
    distanceCalcul(d);
  } else if (Option2->isChecked()) {
    // Only the flag changes: the distance and slope stored earlier remain in the data, though the
    // fields are emptied.
    d.Talus_Tarvelo = false;
  }
}

// Builds the section that Valider would store, without a message and without touching the module
// data. It starts from a copy of the stored section, so what the window does not show is kept. A
// null result means that the grid, a field or a load case is refused; the range checks are not run
// here, so a caller that evaluates must run them.
std::unique_ptr<ModuleSection> FrmTarvelo::litFenetre(soildb::BaseSols& base) const {
  const VerificationGrille v = verifierGrille(GridAdapterTexts(GridAdapter(Grid1)));
  if (v.code != kGrilleOk || holdsRefusedText(champsVerifies()) || fauteCas(true)) return nullptr;
  auto lu = std::make_unique<SectionTarvelo>(*Session::instance().projet.sectionAs<SectionTarvelo>(ModuleId::Tarvelo));
  rangeCas(lu->donnees());
  litEcran(lu->donnees(), base, v.compte);
  return lu;
}

std::unique_ptr<SectionTarvelo> FrmTarvelo::litDonnees() const {
  auto lu = std::make_unique<SectionTarvelo>(*Session::instance().projet.sectionAs<SectionTarvelo>(ModuleId::Tarvelo));
  // The case shown gives back its entry mode as its option holds it.
  std::string& mode = lu->donnees().Cas_Charges[static_cast<size_t>(ongletCas_)][kModeSaisie];
  // Brings the mode down to one character, " 1" to "1" and an empty text to "0", so that a mere
  // difference in spelling does not count as a change.
  mode.assign(1, Trim(mode) == "1" ? '1' : '0');
  return lu;
}

std::vector<QWidget*> FrmTarvelo::controlesCas() const {
  std::vector<QWidget*> controles{OptQvQhtvq, OptQdeltatvq};
  for (QLineEdit* e : champsCas()) controles.push_back(e);
  return controles;
}

bool FrmTarvelo::pending() const {
  // Reading the window writes soil references into the base it is given. Each reading or
  // comparison has its own copy, and the session's base is left alone.
  soildb::BaseSols bf = Session::instance().projet.Base, bd = bf, bo = bf;
  const std::unique_ptr<ModuleSection> f = litFenetre(bf);
  // The window shows a case with the delta it stands for (champsDuCas) and keeps its slot as
  // stored until it is changed: the slot as stored and the slot with that delta are both what
  // it shows (the "Valider" button ends on that showing).
  const std::unique_ptr<SectionTarvelo> d = litDonnees();
  auto onglet = std::make_unique<SectionTarvelo>(*d);
  CasCharges& montre = onglet->donnees().Cas_Charges[static_cast<size_t>(ongletCas_)];
  // This second reference differs from the first only by the delta of the case shown.
  montre[kDelta] = deltaDuCas(montre);
  // Every case the window holds, the one shown as its fields read, against those stored.
  const bool memeCas = casFenetre() == donnees().Cas_Charges;
  // The case controls are compared with enPhase_ only when the stored cases already match those of
  // the window.
  const bool memeAffichage = memeCas && contenuControles(controlesCas()) == enPhase_;
  // Both comparisons must find a difference: a window that matches either form of the stored case
  // has nothing pending.
  return pendingFrom(memeAffichage, f.get(), bf, d.get(), bd) && pendingFrom(memeAffichage, f.get(), bf, onglet.get(), bo);
}

std::vector<NumberFieldCheck> FrmTarvelo::champsVerifies() const {
  // The two ground levels share this caption, so each is named in a message by it followed by its
  // own label.
  const QString tn = captionName(findChild<QLabel*>("Label43"));
  std::vector<NumberFieldCheck> v = {
      {Text1, {{kMessageLargeur, {}}}, Label1},
      {Text2, {}, findChild<QLabel*>("Label3")},
      {Text21, {}, nullptr, false, tn + " " + captionName(findChild<QLabel*>("Label27"))},
      {Text9, {}, nullptr, false, tn + " " + captionName(findChild<QLabel*>("Label13"))},
      {Text22, {}, findChild<QLabel*>("Label48")},
      {Text13, {}, findChild<QWidget*>("Frame9"), true},  // a new footing has no alpha yet
      {Text11, {}, findChild<QLabel*>("label56"), true},  // fewer than 10 increments, or none, make 10
  };
  // isHidden tells whether the field itself was hidden, which Combo1_Click does for types without
  // a length. isVisible would also be false when the field's page is not the current one, and the
  // check would be skipped.
  if (!Text3->isHidden()) v.push_back({Text3, {}, Label5});
  if (Option1->isChecked()) {
    v.push_back({Text4, {}, Label7});
    v.push_back({Text5, {}, Label8});
  }
  // The load cases are judged apart (fauteCas), each value named with its case.
  return v;
}

// The case shown is judged first, so its fault is the one reported even if an earlier slot has one
// too. With tous false the other cases are not looked at, which is what leaving a tab needs.
std::optional<FrmTarvelo::FauteCas> FrmTarvelo::fauteCas(bool tous) const {
  std::optional<CasRefuse> f;
  if (const std::optional<ValeurCasRefusee> v = valeurCasRefusee(casEcran())) {
    f = CasRefuse{ongletCas_, *v};
  } else if (tous) {
    f = premierCasRefuse(casFenetre());
  }
  if (!f) return std::nullopt;
  // Cases are numbered for the user in the reverse of slot order: the last slot, kNbCas - 1, is
  // case 1, and slot 0 is case kNbCas.
  const std::string nom = nomValeurDuCas(nomValeurCas(f->valeur.colonne), kNbCas - f->slot);
  // If messageValeur gives no text, the fault is still returned, with an empty message, so the
  // value stays refused.
  return FauteCas{f->slot, f->valeur.colonne, messageValeur(f->valeur.defaut, {}, nom).value_or(MessageSaisie{})};
}

void FrmTarvelo::montreFauteCas(const FauteCas& f) {
  if (f.slot != ongletCas_) return;
  SSTab1->setCurrentIndex(3);
  // The columns of the values count from 1 and champsCas() from 0: column 3 is the field at index
  // 2.
  QLineEdit* champ = champsCas()[static_cast<size_t>(f.colonne - 1)];
  champ->setFocus();
  champ->selectAll();
}

// Stores and checks without evaluating. That is why only the discretised profiles are taken from
// the context's results, while ple*, De and kp stay as last evaluated. The code returned is 0 when
// the window was accepted.
int FrmTarvelo::Valider() {
  ContexteTarvelo c = contexte();
  stockeSiAccepte(
      [&] {
        // The result can be ignored here because each refusal in stocke also sets c.Erreur_Saisie,
        // the code stockeSiAccepte is given.
        stocke(c, true);
        return c.Erreur_Saisie;
      },
      donnees(), enPhase_);
  alertes_ = c.alertes;
  res_.Profil_Discretise_Tarvelo = c.res.Profil_Discretise_Tarvelo;
  res_.Profil_Discretise_Complet = c.res.Profil_Discretise_Complet;
  montre(c.messages, c.lieu);
  return c.Erreur_Saisie;
}

void FrmTarvelo::SSTab2_Click(int precedent) {
  // The tab widget already stands on the new tab while the fields still hold the case left. Going
  // back to its index makes fauteCas and casFenetre assign the fields to the right slot.
  ongletCas_ = precedent;
  // A case goes into its slot as its tab is left: one holding a value the checks refuse keeps
  // its tab, never stored as its leading digits.
  if (!chargement_)
    if (const std::optional<FauteCas> f = fauteCas(false)) {
      {
        // Without the blocker, putting the tab back would emit another change and enter this
        // handler again. The inner block ends it before the message box opens.
        const QSignalBlocker bloque(SSTab2);
        SSTab2->setCurrentIndex(precedent);
      }
      showEntryMessages(this, {f->message});
      montreFauteCas(*f);
      return;
    }
  // The case left stays the window's until Valider.
  cas_ = casFenetre();
  // Moves on only now that casFenetre has read the fields for the case left; done earlier, that
  // case's values would land in the new tab's slot.
  ongletCas_ = SSTab2->currentIndex();
  const CasCharges& cas = cas_[static_cast<size_t>(ongletCas_)];
  const bool qDelta = Trim(cas[kModeSaisie]) == "1";
  (qDelta ? OptQdeltatvq : OptQvQhtvq)->setChecked(true);
  montreModeSaisie(qDelta);
  ecritChamps(champsDuCas(cas));
  casMontre_ = casEcran();
  if (chargement_) return;
  // Set while Command2_Click steps through the tabs: each case is then evaluated on that command's
  // single context, which gathers the messages for one showing at the end.
  if (commande_) {
    commande_->donnees.Cas_Charges = cas_;
    commande_->donnees.courant = casAffiche();
    evalueCas(*commande_);
    return;
  }
  evalueVisite();
}

void FrmTarvelo::evalueVisite() {
  // What Valider would refuse is not evaluated: its box comes at Valider.
  soildb::BaseSols base = Session::instance().projet.Base;
  const std::unique_ptr<ModuleSection> lu = litFenetre(base);
  // A refused window is left silently, and the labels keep the last evaluation.
  if (!lu) return;
  ContexteTarvelo c = contexte();
  // The cast holds because litFenetre creates no other type than SectionTarvelo.
  c.donnees = static_cast<const SectionTarvelo&>(*lu).donnees();
  c.profilModifie();
  c.Erreur_Saisie = 0;
  Controles_generaux(c);
  // The false keeps a mere visit to a tab from writing the category found into the module data.
  if (c.Erreur_Saisie == 0) evalueCas(c, false);
  termine(c);
}

void FrmTarvelo::evalueCas(ContexteTarvelo& c, bool categorie) {
  Calcul_KP(c);
  // Read between the two calculations, since CalculPleDe works on the same results and may change
  // them. kp counts as calculated only without an error and with the reduced width, the reduced
  // length and ple* all non-zero.
  const bool kp = c.res.Erreur_Calcul_Tarvelo == kCalculOk && c.res.Largeur_Reduite_Tarvelo != 0 &&
                  c.res.Longueur_Reduite_Tarvelo != 0 && c.res.Ple_Etoile_Tarvelo != 0;
  CalculPleDe(c);
  EvalBL(c);
  prendResultats(c, kp, categorie);
}

// Takes all the results of an accepted evaluation. After a refused one pleValide_ and kpValide_
// keep their values, so the labels go on showing the earlier figures, and evaluationRefusee_ stops
// GraphPressio from redrawing.
void FrmTarvelo::prendEvaluation(const ResultatsTarvelo& r, bool kpCalcule) {
  evaluationRefusee_ = r.Erreur_Calcul_Tarvelo != kCalculOk;
  if (!evaluationRefusee_) {
    res_ = r;
    pleValide_ = true;
    kpValide_ = kpCalcule;
    return;
  }
  // What the evaluation refused is not shown: ple*, De, kp and the chart stay as last
  // evaluated until a correction is evaluated; the footing and the profile are those shown.
  res_.Erreur_Calcul_Tarvelo = r.Erreur_Calcul_Tarvelo;
  res_.Largeur_Reduite_Tarvelo = r.Largeur_Reduite_Tarvelo;
  res_.Longueur_Reduite_Tarvelo = r.Longueur_Reduite_Tarvelo;
  res_.Profil_Discretise_Tarvelo = r.Profil_Discretise_Tarvelo;
  res_.Profil_Discretise_Complet = r.Profil_Discretise_Complet;
}

void FrmTarvelo::prendResultats(const ContexteTarvelo& c, bool kpCalcule, bool categorie) {
  prendEvaluation(c.res, kpCalcule);
  alertes_ = c.alertes;
  DonneesTarvelo& d = donnees();
  // The category goes to the data and the list only when the caller allows it and it has really
  // changed.
  if (categorie && d.Categorie_Sol_Tarvelo != c.donnees.Categorie_Sol_Tarvelo) {
    d.Categorie_Sol_Tarvelo = c.donnees.Categorie_Sol_Tarvelo;
    Combo2->setCurrentIndex(indexCategorie(d));
  }
  afficheLibelles();
}

void FrmTarvelo::afficheLibelles() {
  // The texts depend on the two validity flags as well as on res_, so whoever changes either must
  // call this again for the window to follow.
  const LibellesResultats l = libellesResultats(res_, pleValide_, kpValide_);
  setResultat(0, q(l.ple));
  setResultat(1, q(l.De));
  setResultat(2, q(l.kp));
  Label15->setText(q(l.kp));
  Label41->setText(q(l.ple));
  Label14->setText(q(res_.Label14));
  Label38->setText(q(l.qRef));
  Label34->setText(q(l.qELU));
  Label35->setText(q(l.qELS));
  Label34->setStyleSheet(l.qELUSuffisant ? "color: blue" : "color: red");
  Label35->setStyleSheet(l.qELSSuffisant ? "color: blue" : "color: red");
  LabelSc->setText(q(l.sc));
  LabelSd->setText(q(l.sd));
  LabelS->setText(q(l.s));
  // The results held are one case's: under another case's tab they are not shown.
  if (ongletCas_ != ongletDesResultats_)
    for (QLabel* r : {Label38, Label34, Label35, LabelSc, LabelSd, LabelS}) {
      r->setText("******");
      // Takes off the blue or red just set on Label34 and Label35. When ongletDesResultats_ is -1,
      // as resultatsNonCalcules leaves it, no tab matches it and these stars show under each case.
      r->setStyleSheet(QString());
    }
}

void FrmTarvelo::setResultat(int valeur, const QString& text) {
  // The same three values appear on three strips: row 0 is ple*, row 1 De and row 2 kp, so valeur
  // must be 0, 1 or 2.
  QLabel* strips[3][3] = {{Label19, Label59, Label67}, {Label11, Label63, Label71}, {Label29, Label57, Label65}};
  for (QLabel* l : strips[valeur]) l->setText(text);
}

void FrmTarvelo::termine(ContexteTarvelo& c) {
  // Keeps the alert flags as the command left them, so that the next context starts from them.
  alertes_ = c.alertes;
  montre(c.messages, c.lieu);
}

void FrmTarvelo::montre(const std::vector<MessageTarvelo>& messages, const std::optional<LieuSaisie>& lieu) {
  Session& s = Session::instance();
  const TextesTarvelo textes = options().textes;
  // Points into messages, which does not change during the loop. A message is a repeat when its
  // icon, title, number of pieces and final text all agree with one already shown; the text is
  // built last because the other tests are cheaper.
  std::vector<const MessageTarvelo*> vus;
  for (const MessageTarvelo& m : messages) {
    bool deja = false;
    for (const MessageTarvelo* v : vus)
      if (v->icone == m.icone && v->titre == m.titre && v->morceaux.size() == m.morceaux.size() &&
          texteMessage(*v, textes) == texteMessage(m, textes))
        deja = true;
    if (deja) continue;
    vus.push_back(&m);
    const MsgIcon icone = m.icone == Icone::Critique      ? MsgIcon::Critical
                          : m.icone == Icone::Exclamation ? MsgIcon::Exclamation
                                                          : MsgIcon::Information;
    s.dialogs().message(this, q(texteMessage(m, textes)), q(titreMessage(m, textes, s.Nom_Produit.toStdString())),
                        MsgButtons::Ok, icone);
  }
  // The keys go where the refusal is mended, not to the button that asked.
  if (lieu && !messages.empty()) goToFault(this, *lieu);
}

// --- field reactions

void FrmTarvelo::Combo1_Click() {
  Session& s = Session::instance();
  const int type = Combo1->currentIndex();
  const AspectTypeFondation a = aspectTypeFondation(type);
  // Done whether or not the length is then hidden, because litEcran reads Text3 in both cases.
  if (auto l = longueurSuivante(type, t(Text1), t(Text3))) Text3->setText(q(*l));
  Text3->setVisible(a.longueurVisible);
  Label5->setVisible(a.longueurVisible);
  Label1->setText(s.TabTXT(a.texteLargeur));
  Label5->setText(s.TabTXT(a.texteLongueur));
  // A text number of 0 means that the caption is not among the translated texts, and the fixed one
  // is used.
  Label44->setText(a.texteMoment == 0 ? QString(kLibelleMomentCercle) : s.TabTXT(a.texteMoment));
  for (QWidget* w : std::initializer_list<QWidget*>{Text20, Label47, Text18, Label45, Command43})
    w->setVisible(a.excentrement2Visible);
  // Comes last: the sketch reads the captions and the hidden state set above.
  redessine();
}

void FrmTarvelo::Text1_Change() {
  // The length is brought in line first, so that the sketch and the reduced sizes below use the
  // new pair of dimensions.
  if (auto l = longueurSuivante(Combo1->currentIndex(), t(Text1), t(Text3))) Text3->setText(q(*l));
  redessine();
  evalBL();
}

void FrmTarvelo::libelleEncastrement(bool apresTerrain) {
  // The qualified name reaches the free function; unqualified, it would find this method instead.
  Label22->setText(q(tarvelo::libelleEncastrement(t(Text21), t(Text2), apresTerrain)));
  redessine();
}

int FrmTarvelo::classeChoisie() const {
  // Counts up from kArgiles in the order of the options, the order affecte uses to check them. The
  // result is 0 when none is checked.
  int classe = kArgiles;
  for (const QRadioButton* o : {Option3, Option4, Option5, Option6, Option7}) {
    if (o->isChecked()) return classe;
    ++classe;
  }
  return 0;
}

void FrmTarvelo::remplitCategories(int classe) {
  Session& s = Session::instance();
  Combo2->clear();
  // An unknown class leaves the list empty, and its current index is then -1.
  if (classe < kArgiles || classe > kRoches) return;
  // Class 4, for instance, starts at 859 and has two entries, so texts 859 and 860 are added.
  for (int k = 0; k < kNbCategories[classe - 1]; ++k) Combo2->addItem(s.TabTXT(kPremiereCategorie[classe - 1] + k));
  Combo2->setCurrentIndex(0);
}

void FrmTarvelo::Check1_Click() {
  // The rule shown waits for Valider, as every field does: the evaluations read the window.
  const bool dtu = Check1->isChecked();
  // Unticking the rule does not bring a slope back: Option2_Click has emptied its two fields.
  if (dtu) {
    Option2->setChecked(true);
    Option2_Click();
  }
  Frame2->setEnabled(!dtu);
  evalBL();
}

void FrmTarvelo::evalBL() {
  // The footing as typed; the module data wait for Valider.
  ContexteTarvelo c = contexte();
  c.donnees.Largeur_B_Tarvelo = Val(t(Text1));
  c.donnees.Longueur_L_Tarvelo = Val(t(Text3));
  c.donnees.Type_Fondation_Tarvelo = Combo1->currentIndex();
  c.donnees.courant = casAffiche();
  EvalBL(c);
  // Only the reduced sizes are kept; the other results in res_ still belong to the last
  // evaluation.
  res_.Largeur_Reduite_Tarvelo = c.res.Largeur_Reduite_Tarvelo;
  res_.Longueur_Reduite_Tarvelo = c.res.Longueur_Reduite_Tarvelo;
}

void FrmTarvelo::Check3_Click() {
  Session& s = Session::instance();
  if (Check3->isChecked() && s.Mode_Validation == 0)
    s.dialogs().message(this, s.TabERR(140), s.TabERR(37), MsgButtons::Ok, MsgIcon::Exclamation);
  // The capacities on screen were found with the other discretisation setting. Only the labels are
  // masked: res_ keeps its values, and the next afficheLibelles writes them again.
  Label34->setText("******");
  Label35->setText("******");
}

void FrmTarvelo::Option1_Click() {
  for (QWidget* w : std::initializer_list<QWidget*>{Text4, Text5, Label7, Label8, Command40}) w->setVisible(true);
}

void FrmTarvelo::Option2_Click() {
  for (QWidget* w : std::initializer_list<QWidget*>{Text4, Text5, Label7, Label8, Command40}) w->setVisible(false);
  // Emptied as well as hidden, so that choosing the slope again starts from blank fields rather
  // than from old values.
  Text4->clear();
  Text5->clear();
}


}  // namespace gelva::tarvelo
