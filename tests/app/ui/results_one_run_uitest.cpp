// A results window shows one run whole. A window left open while something changes under it
// (its module's new run, the project saved under another name or onto another project, its
// files removed by the clean-up dialog or replaced by hand, the module's data changed without a
// run, the module started anew or removed) either goes, or goes on showing, on screen and on
// paper, exactly what a window opened afresh on the same files showed; the results button then
// offers only this project's run.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <optional>

#include "app/ui/haliko_study.h"
#include "app/ui/program_bench.h"
#include "calc/haliko/section_haliko.h"
#include "calc/calvorin/ui/form46.h"
#include "calc/haliko/ui/form16.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form36.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/solver_calculation.h"
#include "frame/ui/title_dialog.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/form3.h"
#include "message_numbers.h"
#include "modules/module_file.h"
#include "modules/ui/form24.h"
#include "modules/ui/pile_switch.h"
#include "printing/ui/frm_impression.h"
#include "results/ui/form10.h"

using namespace gelva;
using gelva::testing::Message;
using gelva::testing::msg::kFichiersChanges;
using gelva::testing::msg::kResultatsPerimes;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// A field's text replaced as the user types it.
void tape(QLineEdit* e, const char* texte) {
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, texte);
}

// What a results window shows and prints after the same steps: ">>" once, then every chart
// tab shown; the table, the listing and the five charts printed.
struct Vue {
  QString grille, listing, section, graphes, papier;
  bool operator==(const Vue&) const = default;
};

QString cellules(const charts::ModeleGraphe& g) {
  QString t;
  for (int r = 0; r < g.nbLignes(); ++r)
    for (int c = 0; c < g.nbColonnes(); ++c)
      if (const auto v = g.valeur(r, c)) t += QString::number(*v, 'g', 10) + " ";
  return t + "|" + QString::fromStdString(g.titre.texte) + "|" + QString::fromStdString(g.axes[charts::kAxeX].titre);
}

// The text of a PDF file, without the time and date of its printing.
QString texteSansHeure(const fs::path& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  p.waitForFinished(60000);
  QString t = QString::fromUtf8(p.readAllStandardOutput());
  t.replace(QRegularExpression("\\d\\d/\\d\\d/\\d\\d\\d\\d|\\d\\d:\\d\\d:\\d\\d"), "#");
  return t.simplified();
}

}  // namespace

class ResultsOneRunTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramBench> b_;
  int impressions_ = 0;

  Session& s() const { return Session::instance(); }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : b_->dialogs->messages) t << m.text;
    return t;
  }
  // The one box shown said `texte`.
  bool ditSeulement(const QString& texte) const {
    return b_->dialogs->messages.size() == 1 && b_->dialogs->messages[0].text == texte;
  }

  // --- the studies, each with two runs giving other results
  struct Etude {
    const char* nom;
    int module;
    const char* projet;                      // its file in the bench's project folder
    std::vector<const char*> fichiers;       // its result files there
    std::function<QWidget*(ProgramBench&)> saisit;   // the data typed, the module window
    std::function<bool(QWidget*)> calcule;           // "Calculer" pressed
    std::function<void(QWidget*)> autresDonnees;     // typed for the second run
    std::function<QPushButton*(QWidget*)> bouton;    // "Afficher les résultats"
    // A change of the data the window was filled from, without a run (none: the study has
    // none to make).
    std::function<QWidget*(ProgramBench&, QWidget*)> changeSansCalcul = {};
  };

  // The HALIKO study of the results tests.
  static QWidget* haliko(ProgramBench& b) { return gelva::testing::halikoStudy(b); }

  static std::vector<Etude> etudes() {
    return {
        {"WINDAXEL", 8, "Quai.gvx", {"Quai.Hli", "Quai.H01", "Quai.H02"},
         [](ProgramBench& b) -> QWidget* { return b.pile(); },
         [](QWidget* w) { return static_cast<windaxel::Form49*>(w)->Command19_Click(); },
         [](QWidget* w) { tape(static_cast<windaxel::Form49*>(w)->Text1, "0.9"); },
         [](QWidget* w) -> QPushButton* { return static_cast<windaxel::Form49*>(w)->Command27; },
         // The other rule, validated.
         [](ProgramBench&, QWidget* w) -> QWidget* {
           auto* f = static_cast<windaxel::Form49*>(w);
           f->SSTab1->setCurrentIndex(2);
           // On its mark: the option takes clicks on its mark and text only.
           QTest::mouseClick(f->Option15, Qt::LeftButton, {}, QPoint(6, f->Option15->height() / 2));
           QTest::mouseClick(f->Command11, Qt::LeftButton);
           return w;
         }},
        {"TARVELO", 7, "Semelle.gvx", {"Semelle.Gli", "Semelle.G01"},
         [](ProgramBench& b) -> QWidget* { return b.footing(); },
         [](QWidget* w) {
           auto* t = static_cast<tarvelo::FrmTarvelo*>(w);
           click(t->Command10);
           return t->Command38->isEnabled();
         },
         [](QWidget* w) {
           auto* t = static_cast<tarvelo::FrmTarvelo*>(w);
           t->setOngletCas(9);
           tape(t->Text16, "600");
         },
         [](QWidget* w) -> QPushButton* { return static_cast<tarvelo::FrmTarvelo*>(w)->Command38; }},
        {"HALIKO", 3, "Pieux.gvx", {"Pieux_1.Bli", "Pieux_1.B01", "Pieux_1.B02", "Pieux_1.B03"}, &haliko,
         [](QWidget* w) {
           auto* f = static_cast<Form16*>(w);
           f->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
           return f->Command38_Click();
         },
         [](QWidget* w) {
           auto* f = static_cast<Form16*>(w);
           tape(f->findChild<QLineEdit*>("Text8"), "4");
           tape(f->findChild<QLineEdit*>("Text13"), "20");
           tape(f->findChild<QLineEdit*>("Text10"), "3000");
         },
         [](QWidget* w) -> QPushButton* { return static_cast<Form16*>(w)->Command36; },
         // Pile 2 shown: the module's current pile, its head level and its study title change.
         [](ProgramBench&, QWidget* w) -> QWidget* {
           auto* f = static_cast<Form16*>(w);
           QTest::mouseClick(f->SSTab2, Qt::LeftButton, {}, f->SSTab2->tabRect(tabOfPile(2)).center());
           QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
           return Form16::loaded();
         }},
    };
  }

  QWidget* premierCalcul(const Etude& e) {
    QWidget* w = e.saisit(*b_);
    if (!w) return nullptr;
    b_->saveAs(e.projet);
    if (!e.calcule(w)) return nullptr;
    b_->dialogs->messages.clear();
    return s().moduleWindows().window(e.module);
  }

  results::Form10* ouvre(const Etude& e) {
    QWidget* w = s().moduleWindows().window(e.module);
    QPushButton* bouton = w ? e.bouton(w) : nullptr;
    if (!bouton || !bouton->isEnabled()) return nullptr;
    click(bouton);
    return results::Form10::loaded();
  }

  // The steps of every window compared: ">>", each chart tab, back to the listing.
  static void parcourt(results::Form10* r) {
    click(r->ongletListing().Command6());
    for (int t = 2; t < results::Form10::kTabs && results::Form10::loaded() == r; ++t)
      if (r->SSTab1()->isTabVisible(t)) r->SSTab1()->setCurrentIndex(t);
    if (results::Form10::loaded() == r) r->SSTab1()->setCurrentIndex(1);
  }

  // What the window shows, and what its print dialog prints of the table, the listing and the
  // five charts.
  Vue vue(results::Form10* r) {
    Vue v;
    const GridAdapter g(r->ongletTableau().Grid1());
    for (int i = 0; i < g.Rows(); ++i)
      for (int c = 0; c < g.Cols(); ++c) v.grille += g.TextMatrix(i, c) + "\t";
    v.listing = r->ongletListing().RichTextBox1()->toPlainText();
    v.section = r->ongletListing().Text1()->text() + " " + r->ongletListing().Label2()->text();
    for (const char* nom : {"MSChart1", "MSChart4", "MSChart5", "MSChart6", "MSChart9", "MSChart10"})
      if (VueGraphe* c = r->graphe(nom)) v.graphes += QString(nom) + ":" + cellules(c->modele()) + "\n";
    click(r->findChild<QPushButton*>("Command5"));
    auto* p = s().windowAs<printing::frmImpression>("frmImpression");
    if (!p) return v;
    // The five charts' page, which names the pile too.
    const int graphe = r->SSTab1()->isTabVisible(6) ? 6 : -1;
    for (int i = 0; i < printing::frmImpression::kBoxes; ++i) p->Check1(i)->setChecked(i == 0 || i == 1 || i == graphe);
    const fs::path pdf = b_->folder().root() / ("impression" + std::to_string(++impressions_) + ".pdf");
    b_->dialogs->files.push_back(QString::fromStdString(pdf.string()));
    click(p->findChild<QPushButton*>("CmdValider"));
    v.papier = texteSansHeure(pdf);
    return v;
  }

  void ferme() {
    results::Form10::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  void init() { b_ = std::make_unique<ProgramBench>(); }
  void cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    b_.reset();
  }

  // Each study x what happens under its open results window.
  void aWindowKeptOverAChangeShowsItsOwnRunOrGoes() {
    enum class Sous {
      NouveauCalcul,
      ChangeSansCalcul,
      EnregistrerSous,
      EnregistrerSurUnAutre,
      Nettoyage,
      ALaMain,
      ModuleAZero,
      FichierOuvert,
      ModuleSupprime
    };
    const struct {
      Sous sous;
      const char* nom;
    } kChangements[] = {{Sous::NouveauCalcul, "a new run"},
                        {Sous::ChangeSansCalcul, "the data changed without a run"},
                        {Sous::EnregistrerSous, "Save As under a new name"},
                        {Sous::EnregistrerSurUnAutre, "Save As onto another project with its own results"},
                        {Sous::Nettoyage, "a result file deleted by the clean-up dialog"},
                        {Sous::ALaMain, "a result file replaced by hand"},
                        {Sous::ModuleAZero, "the module's new calculation"},
                        {Sous::FichierOuvert, "a module file opened over the module"},
                        {Sous::ModuleSupprime, "the module removed"}};
    for (const Etude& e : etudes()) {
      for (const auto& ch : kChangements) {
        if (ch.sous == Sous::ChangeSansCalcul && !e.changeSansCalcul) continue;
        const QByteArray cas = QByteArray(e.nom) + ", " + ch.nom;
        cleanup();
        init();
        QWidget* fenetre = premierCalcul(e);
        QVERIFY2(fenetre, cas);
        // What a window opened afresh on the run's files shows after the steps.
        results::Form10* frais = ouvre(e);
        QVERIFY2(frais, cas);
        parcourt(frais);
        const Vue reference = vue(frais);
        QVERIFY2(!reference.papier.isEmpty(), cas);
        ferme();
        QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));

        results::Form10* garde = ouvre(e);
        QVERIFY2(garde, cas);
        QPointer<results::Form10> reste(garde);
        const fs::path dossier = b_->project(e.projet).parent_path();
        const fs::path table = dossier / e.fichiers[1];
        switch (ch.sous) {
          case Sous::NouveauCalcul:
            e.autresDonnees(fenetre);
            QVERIFY2(e.calcule(fenetre), cas);
            break;
          case Sous::ChangeSansCalcul: {
            const std::string avant = donneesDuModule(e.module);
            fenetre = e.changeSansCalcul(*b_, fenetre);
            QVERIFY2(donneesDuModule(e.module) != avant, cas);
            break;
          }
          case Sous::EnregistrerSous:
            b_->saveAs("Autre.gvx");
            break;
          case Sous::EnregistrerSurUnAutre: {
            // Another project of that name, whose run left its files there.
            const std::string autre = fs::path(e.projet).stem().string() + "B";
            ScratchProgramFolder::writeAt(b_->project(autre + ".gvx"), "autre");
            for (const char* f : e.fichiers) {
              const std::string nom = autre + std::string(f).substr(fs::path(e.projet).stem().string().size());
              fs::copy_file(dossier / f, dossier / nom);
            }
            b_->dialogs->answers.push_back(MsgAnswer::Yes);  // replace it
            b_->saveAs(autre + ".gvx");
            break;
          }
          case Sous::Nettoyage: {
            b_->main->trigger(QString::fromUtf8("Supp_Résult"));
            auto* f24 = s().windowAs<Form24>("Form24");
            QVERIFY2(f24, cas);
            f24->Dir1_Change(QString::fromStdString(dossier.string()));
            auto* liste = f24->findChild<QListWidget*>("File1");
            const auto trouves = liste->findItems(QString::fromStdString(table.filename().string()), Qt::MatchFixedString);
            QVERIFY2(trouves.size() == 1, cas);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(trouves[0]).center());
            click(f24->findChild<QPushButton*>("Command3"));
            click(f24->findChild<QPushButton*>("Command6"));
            QVERIFY2(!fs::exists(table), cas);
            break;
          }
          case Sous::ModuleAZero:
            b_->dialogs->answers.push_back(MsgAnswer::No);  // not saved first
            b_->main->trigger(q(moduleInfo(*moduleOfNumber(e.module)).fresh.name));
            break;
          case Sous::FichierOuvert: {
            // A file of the module's own, holding other data, read over it.
            const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(e.module));
            const fs::path variante = dossier / ("variante." + std::string(m.extension));
            e.autresDonnees(fenetre);
            QVERIFY2(s().moduleWindows().window(e.module)->Valider() == 0, cas);
            QVERIFY2(!writeModuleFile(variante, s().projet, *moduleOfNumber(e.module)), cas);
            b_->dialogs->answers.push_back(MsgAnswer::No);  // the module's data not saved first
            b_->dialogs->files.push_back(QString::fromStdString(variante.string()));
            b_->main->trigger(q(m.open.name));
            break;
          }
          case Sous::ModuleSupprime:
            b_->main->trigger(q(moduleInfo(*moduleOfNumber(e.module)).remove.name));
            break;
          case Sous::ALaMain:
            ScratchProgramFolder::replaceByHand(table);
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The change's own questions (replace the other project?) are not looked at here.
        b_->dialogs->messages.clear();

        if (ch.sous == Sous::ChangeSansCalcul) {
          // Kept, and showing and printing its own run as a fresh window did.
          QVERIFY2(reste, cas);
          parcourt(garde);
          QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));
          const Vue gardee = vue(garde);
          QCOMPARE(gardee.grille, reference.grille);
          QCOMPARE(gardee.listing, reference.listing);
          QCOMPARE(gardee.section, reference.section);
          QCOMPARE(gardee.graphes, reference.graphes);
          QCOMPARE(gardee.papier, reference.papier);
          continue;
        }
        if (ch.sous == Sous::ALaMain) {
          // Nothing tells the program at once: the next step that reads the files says so,
          // and the window goes without reading them.
          QVERIFY2(reste, cas);
          parcourt(garde);
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          QVERIFY2(ditSeulement(s().TabERR(kFichiersChanges)), qPrintable(cas + ": " + messages().join("|")));
          b_->dialogs->messages.clear();
        }
        QVERIFY2(!reste, cas);
        QVERIFY2(!s().isLoaded("frmImpression"), cas);
        if (ch.sous == Sous::ModuleSupprime) {
          QVERIFY2(!s().moduleWindows().window(e.module), cas);
          QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));
          continue;
        }

        // The results button: the new run, or nothing that is not this project's run.
        QPushButton* bouton = e.bouton(s().moduleWindows().window(e.module));
        if (ch.sous == Sous::NouveauCalcul) {
          QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));
          results::Form10* nouveau = ouvre(e);
          QVERIFY2(nouveau, cas);
          QVERIFY2(nouveau->ongletListing().RichTextBox1()->toPlainText() != reference.listing ||
                       GridAdapter(nouveau->ongletTableau().Grid1()).TextMatrix(1, 2) !=
                           reference.grille.section('\t', 10, 10),
                   cas);
          continue;
        }
        if (ch.sous == Sous::ALaMain) {
          // Still offered until pressed: then said, and no window opens on the other table.
          QVERIFY2(bouton->isEnabled(), cas);
          click(bouton);
          QVERIFY2(!results::Form10::loaded(), cas);
          QVERIFY2(ditSeulement(s().TabERR(kResultatsPerimes).arg(e.nom)), qPrintable(cas + ": " + messages().join("|")));
          QVERIFY2(!bouton->isEnabled(), cas);
          continue;
        }
        QVERIFY2(!bouton->isEnabled(), cas);
        QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));
      }
    }
  }

  // No unit is converted: a run's numbers are in the unit it was calculated in. The project's
  // unit changed in the title dialog (MN to kN), each study's run is no longer offered as results: a
  // window kept through the change goes (its print dialog with it) rather than print the
  // numbers under the new unit, and none opens afterwards under the new unit, until a new run.
  void aRunIsShownInTheUnitItWasCalculatedInOrNotAtAll() {
    std::vector<Etude> toutes = etudes();
    toutes.push_back({"CALVORIN", 1, "Dallage.gvx", {"Dallage.Cli", "Dallage.C01"},
                      [](ProgramBench& b) -> QWidget* {
                        QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_calvorin",
                                    QString::fromStdString((b.folder().program() / "calvorin").string()));
                        b.s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees() =
                            gelva::testing::exempleCalvorin();
                        return b.show<Form3>("Afficher_Calvorin", "Form3");
                      },
                      [](QWidget* w) {
                        auto* f = static_cast<Form3*>(w);
                        click(f->Command19);
                        return f->Command27->isEnabled();
                      },
                      [](QWidget*) {},
                      [](QWidget* w) -> QPushButton* { return static_cast<Form3*>(w)->Command27; }});
    enum class Fenetre { OuverteApres, Gardee, Impression };
    const struct {
      Fenetre fenetre;
      const char* nom;
    } kFenetres[] = {{Fenetre::OuverteApres, "a window opened after the change"},
                     {Fenetre::Gardee, "a window kept through the change"},
                     {Fenetre::Impression, "a window kept with its print dialog"}};
    for (const Etude& e : toutes)
      for (const auto& f : kFenetres) {
        const QByteArray cas = QByteArray(e.nom) + ", " + f.nom;
        cleanup();
        init();
        // A project in MN and MPa, as read from its file: the title dialog offers kN and kPa.
        s().projet.Unites_Projet = 1;
        QWidget* fenetre = premierCalcul(e);
        QVERIFY2(fenetre, qPrintable(cas + ": " + messages().join("|")));
        results::Form10* premiere = ouvre(e);
        QVERIFY2(premiere, cas);
        QPointer<results::Form10> reste(premiere);
        if (f.fenetre == Fenetre::OuverteApres) {
          ferme();
        } else if (f.fenetre == Fenetre::Impression) {
          click(premiere->findChild<QPushButton*>("Command5"));
          QVERIFY2(s().isLoaded("frmImpression"), cas);
        }

        b_->main->trigger("Titre_et_commentaires");
        auto* titre = s().windowAs<Form30>("Form30");
        QVERIFY2(titre && titre->Option(1)->isChecked(), cas);
        // kN and kPa, on its mark.
        QTest::mouseClick(titre->Option(2), Qt::LeftButton, {}, QPoint(6, titre->Option(2)->height() / 2));
        click(titre->Command(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(s().projet.Unites_Projet, 1000);

        QVERIFY2(!reste, cas);
        QVERIFY2(!s().isLoaded("frmImpression"), cas);
        QPushButton* bouton = e.bouton(s().moduleWindows().window(e.module));
        QVERIFY2(!bouton->isEnabled(), cas);
        click(bouton);
        QVERIFY2(!results::Form10::loaded(), cas);
        QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));
      }
  }

  // CALVORIN's settlement plan draws the run it read at the points of that run: the module's
  // points moved without a run leave it as it was; a new run, or a new project, closes it; opened
  // again it reads the new run.
  void theSettlementPlanShowsTheRunItRead() {
    QVERIFY(b_->settlements());
    auto* section = s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin);
    QPointer<calvorin::Form46> plan = calvorin::Form46::load();
    QVERIFY(plan && plan->Combo1()->count() > 0);
    const auto dessin = [&plan] {
      QString t;
      for (const calvorin::PointPlan& p : plan->Graph1()->plan().points)
        t += QString("%1 %2 %3;").arg(p.x).arg(p.y).arg(QString::fromStdString(p.libelle));
      return t;
    };
    const QString lu = dessin();
    QVERIFY(!lu.isEmpty());
    section->donnees().Points_Calvorin[1][1] = "123";
    click(plan->findChild<QCheckBox*>("Check1"));
    click(plan->findChild<QCheckBox*>("Check1"));
    QCOMPARE(dessin(), lu);
    QCOMPARE(calvorin::Form46::load(), plan.data());

    calvorin::CalculCalvorin c;
    c.fenetre = b_->main;
    QCOMPARE(calvorin::Calcul_Calvorin(c, section->donnees()), calvorin::IssueCalcul::Reussi);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!plan);
    plan = calvorin::Form46::load();
    QVERIFY(plan);
    QVERIFY(dessin() != lu);  // point 1 where the new run put it

    b_->dialogs->answers.push_back(MsgAnswer::No);  // not saved
    b_->main->trigger("Nouveau_Projet");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!plan);
  }

  // JORAVEN's head coefficients stand beside the pile they were read for: another pile shown
  // in the JORAVEN window closes them, rather than leave pile 1's R1 beside "Pieu 2".
  void theHeadCoefficientsGoWithTheirPile() {
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_rumbex",
                QString::fromStdString((b_->folder().program() / "rumbex").string()));
    b_->dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/joraven/charges_k_donne.jrv");
    b_->main->trigger("Ouvrir_Joraven");
    auto* j = qobject_cast<Form20*>(s().moduleWindows().window(4));
    QVERIFY(j);
    b_->saveAs("Quai.gvx");
    b_->dialogs->messages.clear();
    click(j->Command19);
    QVERIFY2(j->Command8->isEnabled(), qPrintable(messages().join("|")));
    click(j->Command8);
    QPointer<QWidget> coefficients = joraven::Form36::loaded();
    QVERIFY(coefficients);
    QTest::mouseClick(j->SSTab2, Qt::LeftButton, {}, j->SSTab2->tabRect(tabOfPile(2)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s().moduleWindows().window(4) != j);
    QVERIFY(!coefficients);
  }

  // The print dialog prints what it was opened for: the results window it offers the tabs of
  // replaced by another module's, it goes with it rather than print nothing without a word.
  void thePrintDialogGoesWithItsResultsWindow() {
    results::Form10* r = b_->windaxelResults();
    QVERIFY(r);
    click(r->findChild<QPushButton*>("Command5"));
    QPointer<QWidget> dialogue = s().window("frmImpression");
    QVERIFY(dialogue);
    QVERIFY(b_->tarveloResults());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialogue);
  }

  // After Save As onto another project, that project's DORIMA table is not this project's
  // last run: HALIKO's "Importer qs dernier calcul" refuses it as it refused before.
  void aReplacedProjectsResultsAreNoImport() {
    auto* f = static_cast<Form16*>(haliko(*b_));
    QVERIFY(f);
    b_->saveAs("A.gvx");
    GridAdapter g(f->findChild<QTableWidget*>("Grid1"));
    const Message kImportImpossible{"Import impossible"};
    const auto importe = [&] {
      b_->dialogs->messages.clear();
      click(f->findChild<QPushButton*>("Command50"));
      return g.TextMatrix(1, 5);
    };
    // The layer's qs as typed: nothing to import.
    QCOMPARE(importe(), QString("60"));
    QCOMPARE(messages(), QStringList{s().TabERR(kImportImpossible)});
    // Project B, calculated by DORIMA: a table whose record above level -0.5 gives qs 44.
    const std::string e01 = "B\r\nDORIMA\r\n2 0 0 0 0 0 0 0 44\r\n2 -0.5 0 0 0 0 0 0 55\r\n";
    ScratchProgramFolder::writeAt(b_->project("B.gvx"), "B");
    ScratchProgramFolder::writeAt(b_->project("B.E01"), e01);
    b_->dialogs->answers.push_back(MsgAnswer::Yes);  // replace B
    b_->saveAs("B.gvx");
    QCOMPARE(QString::fromStdString(s().projet.Chemin_Projet), QString::fromStdString(b_->project("B.gvx").string()));
    f = Form16::loaded();
    QCOMPARE(importe(), QString("60"));
    QCOMPARE(messages(), QStringList{s().TabERR(kImportImpossible)});
    // Written again, as this project's DORIMA run writes it: taken, in the form of the grid.
    fs::remove(b_->project("B.E01"));
    ScratchProgramFolder::writeAt(b_->project("B.E01"), e01);
    QCOMPARE(importe(), QString(" 44"));
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
  }
};

QTEST_MAIN(ResultsOneRunTest)
#include "results_one_run_uitest.moc"
