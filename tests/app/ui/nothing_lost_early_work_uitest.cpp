// The matrix's axis of work typed before it is complete (nothing_lost.h holds the others): for
// each of the eight modules, a title or a load typed before the first layer and validated,
// then saved, reopened or quit, is kept or named before it is left out; and the pile modules,
// saved with a blank or layerless pile current, then reopened (by a new program too) and
// switched, show that pile and keep every pile's file as it was; a pile file found under
// another case of letters is read, switched and saved over under its own name; a pile file the opening could not read, or one of another project's names (a
// copy under another extension), is written by no switch or save without a question. Each cell
// works in a folder of its own and compares every file of it, byte for byte, with what the way
// should have written.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ui/program_bench.h"
#include "base/windows1252.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

// What becomes of a module's work typed before its first layer.
enum class Sort {
  Garde,   // kept: the pile's side file holds it, nothing asked
  Nomme,   // stored, said at Valider, asked about at every save, which leaves it out
  Refuse,  // Valider refuses it with a word: nothing stored, the window still shows it
};

// One value typed into a field of the window (a list takes the next entry by the Down key).
struct Champ {
  const char* nom;
  const char* texte;
};

struct Module {
  int numero;
  std::vector<Champ> champs;
  Sort sort;
  const char* fichier;  // a data file of the module, with its layers
};

// Each module with a title and, where the window has one before its layers, a load or a family.
const std::vector<Module>& etudes() {
  static const std::vector<Module> table = {
      {1, {{"Text1", "Remblai perdu"}}, Sort::Refuse, "calvorin/remblai_solveur.cvr"},
      {2, {{"Text1", "Frottement perdu"}}, Sort::Refuse, "dorima/deux_couches.drm"},
      {3, {{"Text1", "Pieu perdu"}, {"Text10", "55"}}, Sort::Garde, "haliko/pieu_pressio.hlo"},
      {4, {{"Text9", "Pieu perdu"}, {"Combo1", ""}}, Sort::Garde, "joraven/charges_k_donne.jrv"},
      {5, {{"Text1", "Groupe perdu"}}, Sort::Nomme, "quendra/deux_pieux.qnr"},
      {6, {{"Text1", "Poutre perdue"}}, Sort::Refuse, "sartovine/valide.szo"},
      {7, {{"Text6", "Semelle perdue"}}, Sort::Nomme, "tarvelo/bloc_complet.tvq"},
      {8, {{"Text5", "Pieu perdu"}}, Sort::Refuse, "windaxel/bloc_complet.wdx"},
  };
  return table;
}

const ModuleDescriptor& descripteur(int m) { return moduleInfo(*moduleOfNumber(m)); }
QString nom(int m) { return QString::fromUtf8(descripteur(m).name.data(), int(descripteur(m).name.size())); }
std::string extension(int m) { return std::string(descripteur(m).extension); }

// The files of a folder, by name (a project's lock aside), and what changed between two views.
using Dossier = std::map<std::string, std::string>;
Dossier fichiers(const fs::path& dossier) {
  Dossier f;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.is_regular_file(ec) && e.path().extension() != ".lock")
      f[e.path().filename().string()] = ScratchProgramFolder::read(e.path());
  return f;
}
QStringList changes(const Dossier& avant, const Dossier& apres) {
  QStringList c;
  for (const auto& [n, octets] : apres)
    if (!avant.count(n) || avant.at(n) != octets) c << QString::fromStdString(n);
  for (const auto& [n, octets] : avant)
    if (!apres.count(n)) c << QString::fromStdString(n) + " (supprime)";
  c.sort();
  return c;
}
bool contient(const std::string& octets, const char* texte) {
  return octets.find(toWindows1252(texte)) != std::string::npos;
}

// The tabs that hold a control shown, clicked as the user clicks them.
void montreOnglets(QWidget* w) {
  for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget()) {
    auto* onglets = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    if (!onglets || onglets->indexOf(page) < 0 || onglets->currentWidget() == page) continue;
    QTabBar* barre = onglets->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(onglets->indexOf(page)).center());
  }
}

// The button captioned `texte` the window shows now, on the tab shown.
QPushButton* bouton(QWidget* w, const char* texte) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisible() && b->text().remove('&') == QString::fromUtf8(texte)) return b;
  return nullptr;
}
QPushButton* valider(QWidget* w) { return bouton(w, "Valider"); }

// A field clicked, emptied and typed with the keys; a list given its next entry.
bool tape(QWidget* w, const Champ& c) {
  QWidget* controle = w->findChild<QWidget*>(c.nom);
  if (!controle) return false;
  montreOnglets(controle);
  if (auto* champ = qobject_cast<QLineEdit*>(controle)) {
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, QString::fromUtf8(c.texte));
    return champ->text() == QString::fromUtf8(c.texte);
  }
  auto* liste = qobject_cast<QComboBox*>(controle);
  if (!liste) return false;
  const int avant = liste->currentIndex();
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Down);
  return liste->currentIndex() != avant;
}

// What the window shows in the field.
QString montre(QWidget* w, const Champ& c) {
  QWidget* controle = w ? w->findChild<QWidget*>(c.nom) : nullptr;
  if (auto* champ = qobject_cast<QLineEdit*>(controle)) return champ->text();
  if (auto* liste = qobject_cast<QComboBox*>(controle)) return liste->currentText();
  return "<absent>";
}

// A mouse click on pile k's tab of the window's strip.
void choisitPieu(QWidget* w, int k) {
  auto* bande = w->findChild<QTabBar*>("SSTab2");
  QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(tabOfPile(k)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program, and each cell's new project in a folder of its own.
class Banc {
 public:
  ProgramBench b;
  fs::path dossier;

  Session& s() const { return b.s(); }
  ScriptedDialogs& d() const { return *b.dialogs; }
  ModuleWindow* fenetre(int m) const { return s().moduleWindows().window(m); }
  std::string fichier(const std::string& n) const { return (dossier / n).string(); }

  // "Nouveau projet complet", Non to saving the last cell's, in a new folder.
  void nouveau() {
    if (!b.main->isVisible()) b.main->show();
    d().answers = {MsgAnswer::No};
    b.main->trigger("Nouveau_Projet");
    s().unload("Form30");
    s().unload("Form22");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dossier = b.folder().root() / "p" / ("c" + std::to_string(++numero_));
    fs::create_directories(dossier);
    oublie();
  }
  void oublie() {
    d().answers.clear();
    d().files.clear();
    d().messages.clear();
  }

  // The module's window, brought forward by the module tool bar's entry.
  ModuleWindow* ouvre(int m) {
    b.main->trigger(q(descripteur(m).show.name));
    return fenetre(m);
  }
  // Each field typed, then the Valider of its tab clicked (a tab without one, JORAVEN's first,
  // by the next tab's, "Suivant" clicked); what went wrong, or nothing.
  QByteArray tapeEtValide(int m, const std::vector<Champ>& champs) {
    for (const Champ& c : champs) {
      ModuleWindow* w = fenetre(m);
      if (!w) return "pas de fenetre";
      if (!tape(w, c)) return QByteArray("non tape : ") + c.nom;
      QPushButton* b = valider(w);
      if (!b && bouton(w, "Suivant")) {
        QTest::mouseClick(bouton(w, "Suivant"), Qt::LeftButton);
        b = valider(w);
      }
      if (!b) return QByteArray("pas de Valider apres ") + c.nom;
      QTest::mouseClick(b, Qt::LeftButton);
    }
    return {};
  }

  void enregistreSous(const std::string& n) {
    d().files.push_back(QString::fromStdString(fichier(n)));
    b.main->trigger("Enregistrer_sous");
  }
  void enregistre() { b.main->trigger("Enregistrer_Projet"); }
  bool rouvre(const std::string& n) {
    return b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(fichier(n)),
                                                             QString::fromStdString(dossier.string()), false);
  }
  // The module file `fixture` opened into the module, its window shown.
  void ouvreFichier(int m, const char* fixture) {
    ouvre(m);
    d().files.push_back(QString(GELVA_FIXTURES) + "/calc/" + fixture);
    b.main->trigger(q(descripteur(m).open.name));
  }

  // How many times the program asked whether to save the project first.
  int questionsEnregistrer() const {
    int k = 0;
    for (const auto& m : d().messages) k += m.text.startsWith(QStringLiteral("Voulez-vous enregistrer le projet")) ? 1 : 0;
    return k;
  }

  // How many messages hold message n, naming `nomme` where it names something.
  int montres(int n, const QString& nomme = {}) const {
    QString t = s().TabERR(n);
    if (t.contains("%1")) t = t.arg(nomme);
    int k = 0;
    for (const auto& m : d().messages) k += m.text.contains(t) ? 1 : 0;
    return k;
  }
  // Every message shown, for a failure to say.
  QByteArray boites() const {
    QStringList t;
    for (const auto& m : d().messages) t << m.text;
    return t.join(" | ").toUtf8();
  }

 private:
  int numero_ = 0;
};

std::unique_ptr<Banc> B;

// The question that names work the save leaves out, and the box Valider shows of it.
int questionHorsProjet(int m) { return m == 5 ? msg::kModulesHorsProjetSansPieu : msg::kModulesHorsProjet; }
int ditHorsProjet(int m) { return m == 5 ? msg::kHorsProjetSansPieu : msg::kHorsProjet; }

// The ways out of a module typed before its first layer and validated.
enum class Voie { Valider, EnregistrerOui, EnregistrerNon, Rouvrir, QuitterNon, QuitterAnnuler, QuitterOui, OuvrirFichier };
struct VoieNommee {
  const char* nom;
  Voie voie;
};
const VoieNommee kVoies[] = {
    {"Valider", Voie::Valider},
    {"Enregistrer sous, Oui", Voie::EnregistrerOui},
    {"Enregistrer sous, Non", Voie::EnregistrerNon},
    {"Enregistrer sous, rouvrir", Voie::Rouvrir},
    {"Quitter un projet jamais enregistre, Non", Voie::QuitterNon},
    {"Quitter un projet jamais enregistre, Annuler", Voie::QuitterAnnuler},
    {"Quitter un projet enregistre, Oui", Voie::QuitterOui},
    {"Ouvrir un fichier du module, Annuler", Voie::OuvrirFichier},
};

// A pile module: a pile with layers from its test file, and what the user types in a pile
// without layer (a title; HALIKO's load, JORAVEN's family).
struct ModulePieux {
  int numero;
  const char* fixture;
  Champ titre, valeur;
};
const ModulePieux kPieux[] = {
    {3, "haliko/pieu_pressio.hlo", {"Text1", "Pieu culee nord"}, {"Text10", "55"}},
    {4, "joraven/charges_k_donne.jrv", {"Text9", "Pieu culee nord"}, {"Combo1", ""}},
};

// The pile modules' projects saved with a pile without layer, or a blank one, current.
enum class Scenario {
  Complet,   // pile 1 with layers, pile 2 current without layer: quit, Oui
  Vierge,    // piles 1 and 2 on disk, pile 5 only visited: saved
  SansCouche,  // pile 1 without layer, its title typed: saved
};
const std::pair<const char*, Scenario> kScenarios[] = {
    {"pile 1 complet, pile 2 sans couche, Quitter Oui", Scenario::Complet},
    {"piles 1 et 2, pile 5 visite, Enregistrer", Scenario::Vierge},
    {"pile 1 sans couche titree, Enregistrer", Scenario::SansCouche},
};

// The ways the module's pile 1 gets written into its side file: a switch to pile 2, which leaves
// it to the save, then "Enregistrer"; "Enregistrer", and the quit's question answered Oui; `oui`
// answers the question about the file.
enum class Ecriture { Bascule, Enregistrer, EnregistrerSousLeMemeNom, OuvrirOui, QuitterOui };
const std::pair<const char*, Ecriture> kEcritures[] = {
    {"bascule vers le pieu 2, Enregistrer", Ecriture::Bascule},
    {"Enregistrer", Ecriture::Enregistrer},
    {"Enregistrer sous le meme nom", Ecriture::EnregistrerSousLeMemeNom},
    {"Ouvrir, Oui", Ecriture::OuvrirOui},
    {"Quitter, Oui", Ecriture::QuitterOui},
};
void ecrit(Banc& b, int module, Ecriture e, bool oui) {
  const MsgAnswer reponse = oui ? MsgAnswer::Yes : MsgAnswer::No;
  switch (e) {
    case Ecriture::Bascule:
      choisitPieu(b.fenetre(module), 2);
      b.d().answers = {reponse};
      b.enregistre();
      break;
    case Ecriture::Enregistrer:
      b.d().answers = {reponse};
      b.enregistre();
      break;
    case Ecriture::EnregistrerSousLeMemeNom:
      b.d().answers = {reponse};
      b.d().files.push_back(QString::fromStdString(b.s().projet.Chemin_Projet));
      b.b.main->trigger("Enregistrer_sous");
      break;
    case Ecriture::OuvrirOui:
      // Saved first, then the open dialog given up: the project stays open.
      b.d().answers = {MsgAnswer::Yes, reponse};
      b.b.main->trigger("Ouvrir_Projet");
      break;
    case Ecriture::QuitterOui:
      b.d().answers = {MsgAnswer::Yes, reponse};
      b.b.main->close();
      break;
  }
}

// A cell of tableEcritures: its module, its way and its answer, in a new project saved under
// `projet`.
struct Cellule {
  const ModulePieux& m;
  Ecriture e;
  bool oui;
};
Cellule cellule(Banc& b, const std::string& projet) {
  const auto entier = [](const char* n) { return *static_cast<int*>(QTest::qData(n, qMetaTypeId<int>())); };
  const Cellule c{entier("module") == 3 ? kPieux[0] : kPieux[1], Ecriture(entier("voie")),
                  *static_cast<bool*>(QTest::qData("oui", qMetaTypeId<bool>()))};
  b.nouveau();
  b.enregistreSous(projet);
  return c;
}

// Each pile module by each way, answered Oui and Non; for a copy under another extension, no
// Save As to its name, which the dialog gives ".gvx".
void tableEcritures(bool copie) {
  QTest::addColumn<int>("module");
  QTest::addColumn<int>("voie");
  QTest::addColumn<bool>("oui");
  for (const ModulePieux& m : kPieux)
    for (const auto& [n, voie] : kEcritures)
      for (const bool oui : {true, false})
        if (!copie || voie != Ecriture::EnregistrerSousLeMemeNom)
          QTest::newRow(qPrintable(nom(m.numero) + ", " + n + (oui ? ", Oui" : ", Non"))) << m.numero << int(voie) << oui;
}

// The project `projet` opened, the module's pile 1 given its title and validated, then written
// by the way; the text of the one question that holds message n, or what was shown instead.
QString tapeEtEcrit(Banc& b, const std::string& projet, const ModulePieux& m, Ecriture e, bool oui, int n) {
  b.oublie();
  if (!b.rouvre(projet) || !b.ouvre(m.numero) || !b.tapeEtValide(m.numero, {m.titre}).isEmpty()) return "<non saisi>";
  b.oublie();
  ecrit(b, m.numero, e, oui);
  QStringList questions;
  for (const auto& message : b.d().messages)
    if (message.text.contains(b.s().TabERR(n))) questions << message.text;
  return questions.size() == 1 ? questions.front() : "<" + b.boites() + ">";
}

// Non: nothing written, the pile typed still current and shown (after a switch, still waiting
// for the save), the program open.
bool rienEcrit(const Banc& b, const ModulePieux& m, const Dossier& avant, Ecriture e) {
  const Projet& p = b.s().projet;
  const ModuleId id = *moduleOfNumber(m.numero);
  const std::string* laisse = p.pendingPiles.text(id, 1);
  const bool garde = e == Ecriture::Bascule
                         ? p.section(id).currentPile() == 2 && laisse && contient(*laisse, m.titre.texte)
                         : p.section(id).currentPile() == 1 &&
                               montre(b.fenetre(m.numero), m.titre) == QString::fromUtf8(m.titre.texte);
  return changes(avant, fichiers(b.dossier)).isEmpty() && b.b.main->isVisible() && garde;
}

// A pile's side file under the names a user may find it by, copied from another system: the
// project's own name in other cases of letters.
struct Casse {
  const char* nom;
  std::string (*fichier)(const std::string& ext);
};
std::string enCapitales(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return t;
}
const Casse kCasses[] = {
    {"minuscules", [](const std::string& ext) { return "q_1." + ext; }},
    {"MAJUSCULES", [](const std::string& ext) { return "Q_1." + enCapitales(ext); }},
    {"Mixte", [](const std::string& ext) { return "q_1." + enCapitales(ext.substr(0, 1)) + ext.substr(1); }},
};

// What is done with the pile read from that file: the opening alone, a switch away and back, a
// change saved, the project saved under a new name.
enum class Usage { Ouverture, Bascule, Enregistrement, EnregistrementSous };
const std::pair<const char*, Usage> kUsages[] = {
    {"ouverture", Usage::Ouverture},
    {"bascule vers le pieu 2 et retour", Usage::Bascule},
    {"modifie, Enregistrer", Usage::Enregistrement},
    {"Enregistrer sous R", Usage::EnregistrementSous},
};

// What the module's window shows of a pile typed without layer: its title and its value.
QStringList montreTitreEtValeur(const Banc& b, const ModulePieux& m) {
  return {montre(b.fenetre(m.numero), m.titre), montre(b.fenetre(m.numero), m.valeur)};
}

}  // namespace

class NothingLostEarlyWorkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { B = std::make_unique<Banc>(); }
  void cleanupTestCase() { B.reset(); }

  void avantLaPremiereCouche_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("voie");
    for (const Module& m : etudes())
      for (const VoieNommee& v : kVoies)
        QTest::newRow(qPrintable(nom(m.numero) + ", " + v.nom)) << m.numero << int(v.voie);
  }
  // A title or a load typed before the first layer, validated, then the way: kept in the pile's
  // side file without a word, or named at Valider and asked about by every save (Oui writes the
  // project without it, Non writes nothing), or refused by Valider with a word; a quit asks
  // before it is lost, Non and Annuler write nothing.
  void avantLaPremiereCouche() {
    QFETCH(int, module);
    QFETCH(int, voie);
    const Module& m = etudes()[size_t(module - 1)];
    const Voie v = Voie(voie);
    Banc& b = *B;
    b.nouveau();
    const std::string projet = "Quai.gvx", cote = "Quai_1." + extension(module);
    if (v == Voie::QuitterOui) {
      b.enregistreSous(projet);
      QVERIFY(b.s().projet.Chemin_Projet == b.fichier(projet));
    }
    ModuleWindow* w = b.ouvre(module);
    QVERIFY(w);
    const ModuleSection& section = b.s().projet.section(*moduleOfNumber(module));
    const std::string avantSaisie = projectBytes(section, b.s().projet.Base, b.s().projet.Unites_Projet);
    b.oublie();
    QCOMPARE(b.tapeEtValide(module, m.champs), QByteArray());
    const bool stocke = projectBytes(section, b.s().projet.Base, b.s().projet.Unites_Projet) != avantSaisie;
    const Champ& titre = m.champs.front();
    QStringList tapes;
    for (const Champ& c : m.champs) tapes << montre(b.fenetre(module), c);

    // Valider: kept without a word, named once, or refused with a word and nothing stored.
    QVERIFY2(stocke == (m.sort != Sort::Refuse), b.boites());
    QVERIFY2(b.montres(ditHorsProjet(module), nom(module)) == (m.sort == Sort::Nomme ? 1 : 0), b.boites());
    if (m.sort == Sort::Garde) QCOMPARE(b.d().messages.size(), size_t(0));
    if (m.sort == Sort::Refuse) QVERIFY(!b.d().messages.empty());
    QCOMPARE(montre(b.fenetre(module), titre), QString::fromUtf8(titre.texte));
    if (v == Voie::Valider) return;

    const Dossier avant = fichiers(b.dossier);
    b.oublie();
    if (v == Voie::OuvrirFichier) {
      // The file would replace what the window holds: asked first, Annuler keeps it.
      b.d().answers = {MsgAnswer::Cancel};
      b.d().files.push_back(QString(GELVA_FIXTURES) + "/calc/" + m.fichier);
      b.b.main->trigger(q(descripteur(module).open.name));
      QCOMPARE(b.montres(msg::kRemplacerModule, nom(module)), 1);
      QCOMPARE(montre(b.fenetre(module), titre), QString::fromUtf8(titre.texte));
      QCOMPARE(changes(avant, fichiers(b.dossier)), QStringList());
      return;
    }
    const bool oui = v != Voie::EnregistrerNon && v != Voie::QuitterNon && v != Voie::QuitterAnnuler;
    b.d().answers = {oui ? MsgAnswer::Yes : v == Voie::QuitterAnnuler ? MsgAnswer::Cancel : MsgAnswer::No};
    if (v == Voie::QuitterNon || v == Voie::QuitterAnnuler || v == Voie::QuitterOui) {
      b.b.main->close();
      // Work that no file holds is asked about first; Annuler stays, and so does a refusal.
      QCOMPARE(b.questionsEnregistrer(), 1);
      QCOMPARE(!b.b.main->isVisible(), v != Voie::QuitterAnnuler && !(oui && m.sort == Sort::Refuse));
      if (v != Voie::QuitterOui) {
        QCOMPARE(changes(avant, fichiers(b.dossier)), QStringList());
        return;
      }
    } else {
      b.enregistreSous(projet);
    }
    const Dossier apres = fichiers(b.dossier);
    const QString hors = b.s().TabERR(questionHorsProjet(module)).arg(nom(module));
    const bool demande = std::any_of(b.d().messages.begin(), b.d().messages.end(),
                                     [&hors](const auto& message) { return message.text == hors; });
    QCOMPARE(demande, m.sort == Sort::Nomme);
    switch (m.sort) {
      case Sort::Garde:
        // The project file without the module, its pile in its side file: nothing asked.
        QVERIFY(apres.count(cote) && contient(apres.at(cote), titre.texte));
        QVERIFY(contient(apres.at(projet), (std::string(descripteur(module).header) + "\r\n0\r\n").c_str()));
        break;
      case Sort::Nomme:
        // Oui: the project without it; Non: nothing written.
        if (oui) {
          QVERIFY(apres.count(projet));
          for (const auto& [n, octets] : apres) QVERIFY2(!contient(octets, titre.texte), n.c_str());
        } else {
          QCOMPARE(changes(avant, apres), QStringList());
        }
        break;
      case Sort::Refuse:
        // The question about the window, Oui: refused again, nothing written; Non: written
        // without what it shows.
        QVERIFY2(b.montres(msg::kDonneesNonValidees, nom(module)) >= 1, b.boites());
        if (oui) QCOMPARE(changes(avant, apres), QStringList());
        for (const auto& [n, octets] : apres) QVERIFY2(!contient(octets, titre.texte), n.c_str());
        break;
    }
    // Only the project's own files.
    for (const QString& n : changes(avant, apres))
      QVERIFY2(n == QString::fromStdString(projet) || n == "Quai.gvb" || n == QString::fromStdString(cote), qPrintable(n));
    if (v != Voie::Rouvrir || m.sort == Sort::Refuse || !oui) return;

    // Opened again: the pile kept shows what was typed, the files unchanged, nothing to save.
    b.oublie();
    QVERIFY(b.rouvre(projet));
    QCOMPARE(changes(apres, fichiers(b.dossier)), QStringList());
    ModuleWindow* rouverte = b.fenetre(module);
    QCOMPARE(rouverte != nullptr, m.sort == Sort::Garde);
    if (m.sort == Sort::Garde) {
      QStringList montres;
      for (const Champ& c : m.champs) montres << montre(rouverte, c);
      QCOMPARE(montres, tapes);
    }
    QVERIFY(!b.b.main->holdsUnsavedWork());
  }

  void fenetreIntacte_data() {
    QTest::addColumn<int>("module");
    for (const Module& m : etudes()) QTest::newRow(qPrintable(nom(m.numero))) << m.numero;
  }
  // A window brought forward and validated with nothing typed holds no work: nothing said,
  // nothing asked at the quit, no file written by a save but the project's own.
  void fenetreIntacte() {
    QFETCH(int, module);
    Banc& b = *B;
    b.nouveau();
    ModuleWindow* w = b.ouvre(module);
    QVERIFY(w);
    if (QPushButton* bouton = valider(w)) QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(b.montres(ditHorsProjet(module), nom(module)), 0);
    QVERIFY(b.s().projet.modulesLeftOut().empty());
    QVERIFY(!b.b.main->holdsUnsavedWork());
    b.oublie();
    b.enregistreSous("Quai.gvx");
    QCOMPARE(b.d().messages.size(), size_t(0));
    QCOMPARE(changes({}, fichiers(b.dossier)), (QStringList{"Quai.gvb", "Quai.gvx"}));
  }

  void pieuIllisibleALOuverture_data() {
    QTest::addColumn<int>("module");
    for (const ModulePieux& m : kPieux) QTest::newRow(qPrintable(nom(m.numero))) << m.numero;
  }
  // A project that holds no pile, whose pile 1's file cannot be read: the opening says so, the
  // pile starts blank, and leaving it writes nothing over that file.
  void pieuIllisibleALOuverture() {
    QFETCH(int, module);
    Banc& b = *B;
    b.nouveau();
    b.enregistreSous("P.gvx");
    const std::string abime = "Pieu abime\r\nzz zz zz\r\n 999 \r\n";
    ScratchProgramFolder::writeAt(b.dossier / ("P_1." + extension(module)), abime);
    const Dossier avant = fichiers(b.dossier);
    b.oublie();
    QVERIFY(b.rouvre("P.gvx"));
    QCOMPARE(b.d().messages.size(), size_t(1));
    QVERIFY(b.d().messages[0].text.contains(QString::fromStdString(b.fichier("P_1." + extension(module)))));
    ModuleWindow* w = b.ouvre(module);
    QVERIFY(w);
    choisitPieu(w, 2);
    QCOMPARE(b.s().projet.section(*moduleOfNumber(module)).currentPile(), 2);
    b.enregistre();
    QCOMPARE(changes(avant, fichiers(b.dossier)), QStringList());
  }

  void pieuIllisibleRemplace_data() { tableEcritures(false); }
  // A project that holds no pile, whose pile 1's file cannot be read, pile 1 then typed: every
  // save (Enregistrer, after a switch too, Save As, the questions of Open and Quit) asks before it
  // replaces that file. Oui keeps it under its spare name and writes the pile; Non writes
  // nothing, and the pile stays as typed.
  void pieuIllisibleRemplace() {
    Banc& b = *B;
    const auto [m, e, oui] = cellule(b, "P.gvx");
    const int module = m.numero;
    const std::string ext = extension(module), cote = "P_1." + ext, secours = "P_1.bak." + ext;
    const std::string abime = "Pieu abime\r\nzz zz zz\r\n 999 \r\n";
    ScratchProgramFolder::writeAt(b.dossier / cote, abime);
    const Dossier avant = fichiers(b.dossier);
    const QString question = tapeEtEcrit(b, "P.gvx", m, e, oui, msg::kPieuIlliseRemplace);
    // Asked once, naming the file and the name it is kept under.
    QVERIFY2(question.contains(QString::fromStdString(b.fichier(cote))), qPrintable(question));
    QVERIFY2(question.contains(QString::fromStdString(b.fichier(secours))), qPrintable(question));
    const Dossier apres = fichiers(b.dossier);
    const ModuleSection& section = b.s().projet.section(*moduleOfNumber(module));
    if (!oui) {
      QVERIFY(rienEcrit(b, m, avant, e));
      return;
    }
    // The unreadable bytes under the spare name, the pile typed in its file; the project file
    // and its database written again by a save, as they were.
    QVERIFY(apres.count(secours) && apres.count(cote));
    QCOMPARE(apres.at(secours), abime);
    QVERIFY(contient(apres.at(cote), m.titre.texte));
    QCOMPARE(apres.at("P.gvx"), avant.at("P.gvx"));
    QCOMPARE(apres.at("P.gvb"), avant.at("P.gvb"));
    QStringList attendu{QString::fromStdString(cote), QString::fromStdString(secours)};
    attendu.sort();
    QCOMPARE(changes(avant, apres), attendu);
    QCOMPARE(section.currentPile(), e == Ecriture::Bascule ? 2 : 1);
  }

  void copieSousUneAutreExtension_data() { tableEcritures(true); }
  // A.bak, a copy of A.gvx, shares its files: its pile 1 typed without layer goes to A_1, a
  // file A.gvx never wrote. Every save, after a switch too, asks first, naming it; Non writes
  // nothing, Oui writes it.
  void copieSousUneAutreExtension() {
    Banc& b = *B;
    const auto [m, e, oui] = cellule(b, "A.gvx");
    const int module = m.numero;
    fs::copy_file(b.dossier / "A.gvx", b.dossier / "A.bak");
    const std::string cote = "A_1." + extension(module);
    const Dossier avant = fichiers(b.dossier);
    const QString question = tapeEtEcrit(b, "A.bak", m, e, oui, msg::kNomsDUnAutre);
    // Asked once, naming the side file it would create.
    QVERIFY2(question.contains(QString::fromStdString(b.fichier(cote))), qPrintable(question));
    const Dossier apres = fichiers(b.dossier);
    if (!oui) {
      QVERIFY(rienEcrit(b, m, avant, e));
      return;
    }
    // The pile in A_1; the project files written again by a save hold what they held.
    QVERIFY(apres.count(cote) && contient(apres.at(cote), m.titre.texte));
    QCOMPARE(changes(avant, apres), QStringList{QString::fromStdString(cote)});
    QCOMPARE(apres.at("A.gvx"), avant.at("A.gvx"));
  }

  void pieuCourantALEnregistrement_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("scenario");
    for (const ModulePieux& m : kPieux)
      for (const auto& [n, scenario] : kScenarios)
        QTest::newRow(qPrintable(nom(m.numero) + ", " + n)) << m.numero << int(scenario);
  }
  // A project saved with a pile without layer, or a blank one, current: the save writes that
  // pile's side file when it holds what was typed, and those of the piles a switch left, no
  // other; reopened, the project shows
  // the pile typed that was current (pile 1 for a blank one) as the disk holds it with nothing
  // to save, and a switch leaves each pile's file as it was.
  void pieuCourantALEnregistrement() {
    QFETCH(int, module);
    QFETCH(int, scenario);
    const ModulePieux& m = module == 3 ? kPieux[0] : kPieux[1];
    Banc& b = *B;
    b.nouveau();
    const std::string ext = extension(module);
    const auto pieu = [&ext](int k) { return "P_" + std::to_string(k) + "." + ext; };
    QStringList montre1, montre2;  // what piles 1 and 2 show when last left
    const auto montreTout = [&m, &b, module] {
      return QStringList{montre(b.fenetre(module), m.titre), montre(b.fenetre(module), m.valeur)};
    };
    // Pile 1 from the test file, saved; or pile 1 typed without layer.
    if (Scenario(scenario) == Scenario::SansCouche) {
      b.enregistreSous("P.gvx");
      QVERIFY(b.ouvre(module));
      QCOMPARE(b.tapeEtValide(module, {m.titre, m.valeur}), QByteArray());
      montre1 = montreTout();
    } else {
      b.ouvreFichier(module, m.fixture);
      QVERIFY(b.s().projet.isPresent(*moduleOfNumber(module)));
      montre1 = montreTout();
      b.enregistreSous("P.gvx");
      choisitPieu(b.fenetre(module), 2);
      QCOMPARE(b.tapeEtValide(module, {m.titre, m.valeur}), QByteArray());
      montre2 = montreTout();
    }
    if (Scenario(scenario) == Scenario::Vierge) {
      choisitPieu(b.fenetre(module), 1);
      b.oublie();
      choisitPieu(b.fenetre(module), 5);
      QCOMPARE(b.montres(msg::kPieuSansFichier), 1);
    }
    const Dossier avant = fichiers(b.dossier);
    b.oublie();
    if (Scenario(scenario) == Scenario::Complet) {
      b.b.main->close();
      QCOMPARE(b.questionsEnregistrer(), 1);
      QVERIFY(!b.b.main->isVisible());
      b.b.main->show();
    } else {
      b.enregistre();
    }
    // The project file holds no pile with a layer, pile 2 typed without layer only to say it
    // is current; the pile typed without layer is in its side file, so are the piles a switch
    // left, and nothing else changed: no file for a pile only visited.
    const Dossier enregistre = fichiers(b.dossier);
    const bool pieu2 = Scenario(scenario) == Scenario::Complet;
    QVERIFY(contient(enregistre.at("P.gvx"),
                     (std::string(descripteur(module).header) + (pieu2 ? "\r\n1\r\n" : "\r\n0\r\n")).c_str()));
    QStringList attendu;
    switch (Scenario(scenario)) {
      case Scenario::Complet: attendu = {"P.gvx", QString::fromStdString(pieu(1)), QString::fromStdString(pieu(2))}; break;
      case Scenario::Vierge:
        attendu = {"P.gvx", QString::fromStdString(pieu(1)), QString::fromStdString(pieu(2))};
        break;
      case Scenario::SansCouche: attendu = {QString::fromStdString(pieu(1))}; break;
    }
    attendu.sort();
    QCOMPARE(changes(avant, enregistre), attendu);
    QVERIFY(!enregistre.count(pieu(5)));

    // Opened again: the pile current as the disk holds it, nothing to save, nothing written.
    b.oublie();
    QVERIFY(b.rouvre("P.gvx"));
    QCOMPARE(changes(enregistre, fichiers(b.dossier)), QStringList());
    QVERIFY(b.fenetre(module));
    QCOMPARE(b.s().projet.section(*moduleOfNumber(module)).currentPile(), pieu2 ? 2 : 1);
    QCOMPARE(montreTout(), pieu2 ? montre2 : montre1);
    QVERIFY(!b.b.main->holdsUnsavedWork());
    // Pile 2, then pile 1 again: each shows what it held, and no file changed.
    choisitPieu(b.fenetre(module), 2);
    QCOMPARE(b.s().projet.section(*moduleOfNumber(module)).currentPile(), 2);
    if (!montre2.isEmpty()) QCOMPARE(montreTout(), montre2);
    choisitPieu(b.fenetre(module), 1);
    QCOMPARE(montreTout(), montre1);
    QCOMPARE(changes(enregistre, fichiers(b.dossier)), QStringList());
  }

  void pieuSousUneAutreCasse_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("casse");
    QTest::addColumn<int>("usage");
    for (const ModulePieux& m : kPieux)
      for (size_t c = 0; c < std::size(kCasses); ++c)
        for (const auto& [n, usage] : kUsages)
          QTest::newRow(qPrintable(nom(m.numero) + ", " + kCasses[c].nom + ", " + n)) << m.numero << int(c) << int(usage);
  }
  // Q.gvx holds no pile; pile 1's side file, typed without layer, stands under another case of
  // letters (Q_1.HLO, q_1.jrv): the opening shows it without a word, a switch away and back
  // leaves every file as it was, a save writes the change over that file under its own name,
  // never a second file beside it, and a save under a new name takes the pile along.
  void pieuSousUneAutreCasse() {
    QFETCH(int, module);
    QFETCH(int, casse);
    QFETCH(int, usage);
    const ModulePieux& m = module == 3 ? kPieux[0] : kPieux[1];
    const std::string ext = extension(module), exact = "Q_1." + ext, autre = kCasses[casse].fichier(ext);
    Banc& b = *B;
    b.nouveau();
    b.enregistreSous("Q.gvx");
    QVERIFY(b.ouvre(module));
    QCOMPARE(b.tapeEtValide(module, {m.titre, m.valeur}), QByteArray());
    const QStringList tapes = montreTitreEtValeur(b, m);
    b.enregistre();
    fs::rename(b.dossier / exact, b.dossier / autre);
    const Dossier avant = fichiers(b.dossier);
    QCOMPARE(avant.count(exact), size_t(0));

    b.oublie();
    QVERIFY(b.rouvre("Q.gvx"));
    QVERIFY2(b.d().messages.empty(), b.boites());
    QVERIFY(b.fenetre(module));
    QCOMPARE(montreTitreEtValeur(b, m), tapes);
    QVERIFY(!b.b.main->holdsUnsavedWork());
    switch (Usage(usage)) {
      case Usage::Ouverture:
        break;
      case Usage::Bascule:
        choisitPieu(b.fenetre(module), 2);
        QCOMPARE(b.s().projet.section(*moduleOfNumber(module)).currentPile(), 2);
        choisitPieu(b.fenetre(module), 1);
        QCOMPARE(montreTitreEtValeur(b, m), tapes);
        break;
      case Usage::Enregistrement: {
        const Champ sud{m.titre.nom, "Pieu culee sud"};
        QCOMPARE(b.tapeEtValide(module, {sud}), QByteArray());
        b.oublie();
        b.enregistre();
        QVERIFY2(b.d().messages.empty(), b.boites());
        const Dossier apres = fichiers(b.dossier);
        QCOMPARE(changes(avant, apres), QStringList{QString::fromStdString(autre)});
        QVERIFY(contient(apres.at(autre), sud.texte));
        return;
      }
      case Usage::EnregistrementSous: {
        // The pile goes with the project to its new name; nothing of Q changes.
        b.oublie();
        b.enregistreSous("R.gvx");
        QVERIFY2(b.d().messages.empty(), b.boites());
        const std::string r1 = "R_1." + ext;
        const Dossier apres = fichiers(b.dossier);
        QStringList attendu{"R.gvb", "R.gvx", QString::fromStdString(r1)};
        attendu.sort();
        QCOMPARE(changes(avant, apres), attendu);
        QCOMPARE(apres.at(r1), avant.at(autre));
        return;
      }
    }
    QCOMPARE(changes(avant, fichiers(b.dossier)), QStringList());
  }

  void pieuSansCoucheCourant_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("pieu");
    for (const ModulePieux& m : kPieux)
      for (const int pieu : {1, 3})
        QTest::newRow(qPrintable(nom(m.numero) + ", pieu " + QString::number(pieu))) << m.numero << pieu;
  }
  // No pile with a layer anywhere; pile 1 or pile 3 current, titled and saved without layer.
  // The program started again on the same files shows that pile as the disk holds it, with
  // nothing to save; a switch away and back leaves every file as it was.
  void pieuSansCoucheCourant() {
    QFETCH(int, module);
    QFETCH(int, pieu);
    const ModulePieux& m = module == 3 ? kPieux[0] : kPieux[1];
    const Champ titre{m.titre.nom, pieu == 1 ? "Solo un" : "Solo trois"};
    const int autre = pieu == 1 ? 2 : 1;
    QTemporaryDir dehors;
    const fs::path dossier = dehors.path().toStdString();
    B->nouveau();
    B->dossier = dossier;
    B->enregistreSous("S.gvx");
    QVERIFY(B->ouvre(module));
    if (pieu != 1) choisitPieu(B->fenetre(module), pieu);
    QCOMPARE(B->tapeEtValide(module, {titre, m.valeur}), QByteArray());
    const QStringList tapes = {montre(B->fenetre(module), titre), montre(B->fenetre(module), m.valeur)};
    B->oublie();
    B->enregistre();
    QVERIFY2(B->d().messages.empty(), B->boites());
    const Dossier enregistre = fichiers(dossier);
    QVERIFY(contient(enregistre.at("S_" + std::to_string(pieu) + "." + extension(module)), titre.texte));

    // A new program on the same files.
    B.reset();
    B = std::make_unique<Banc>();
    B->dossier = dossier;
    QVERIFY(B->rouvre("S.gvx"));
    QVERIFY2(B->d().messages.empty(), B->boites());
    QVERIFY(B->fenetre(module));
    QCOMPARE(B->s().projet.section(*moduleOfNumber(module)).currentPile(), pieu);
    QCOMPARE((QStringList{montre(B->fenetre(module), titre), montre(B->fenetre(module), m.valeur)}), tapes);
    QVERIFY(!B->b.main->holdsUnsavedWork());
    QCOMPARE(changes(enregistre, fichiers(dossier)), QStringList());

    // Away to another pile, never typed, and back.
    choisitPieu(B->fenetre(module), autre);
    QCOMPARE(B->s().projet.section(*moduleOfNumber(module)).currentPile(), autre);
    choisitPieu(B->fenetre(module), pieu);
    QCOMPARE((QStringList{montre(B->fenetre(module), titre), montre(B->fenetre(module), m.valeur)}), tapes);
    QCOMPARE(changes(enregistre, fichiers(dossier)), QStringList());
    B->nouveau();
  }
};

QTEST_MAIN(NothingLostEarlyWorkTest)
#include "nothing_lost_early_work_uitest.moc"
