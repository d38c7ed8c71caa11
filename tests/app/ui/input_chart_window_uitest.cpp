// The general chart window draws what a module window shows, whole: a field typed and not yet
// validated, a row added on screen; a field that cannot be read is refused, nothing drawn and
// nothing stored. Another pile shown, the module's new calculation, its removal, a module file
// opened over it, the window's Annuler or a change of the project's unit close it, rather than
// leave the former data drawn (and printed, under the unit left) beside a window that no longer
// shows them.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <functional>

#include "app/ui/haliko_study.h"
#include "app/ui/program_bench.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/form18.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "charts/ui/frm_graphique_general.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/title_dialog.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace msg = gelva::testing::msg;

namespace {

// The tab of its window that holds `w` brought forward, so that it is clicked as a user sees it.
void montre(QWidget* w) {
  for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
      if (const int i = tabs->indexOf(page); i >= 0) tabs->setCurrentIndex(i);
}

void clique(QWidget* w) {
  montre(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

// A button of the foot of the tab shown ("Valider", "Annuler").
QPushButton* boutonDuOnglet(QWidget* fenetre, const QString& legende) {
  auto* tabs = fenetre->findChild<QTabWidget*>("SSTab1");
  for (QPushButton* b : tabs->currentWidget()->findChildren<QPushButton*>())
    if (b->text() == legende) return b;
  return nullptr;
}

QPushButton* annulerDuOnglet(QWidget* fenetre) { return boutonDuOnglet(fenetre, "Annuler"); }

// A field's text replaced by keys, as a user types it.
void tape(QWidget* fenetre, const char* champ, const char* texte) {
  auto* e = fenetre->findChild<QLineEdit*>(champ);
  montre(e);
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, texte);
}

// The cells of a grid row from column 1.
void ligne(QWidget* fenetre, const char* grille, int r, const QStringList& cellules) {
  GridAdapter g(fenetre->findChild<QTableWidget*>(grille));
  for (int c = 0; c < cellules.size(); ++c) g.setTextMatrix(r, c + 1, cellules[c]);
}

haliko::DonneesHaliko& halikoStocke() {
  return Session::instance().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
}
dorima::DonneesDorima& dorimaStocke() {
  return Session::instance().projet.sectionAs<dorima::SectionDorima>(ModuleId::Dorima)->donnees();
}

// The HALIKO study (two pressuremeter layers, bases -0.5 and -12, diameter 0.6, tip stress 2000)
// with imposed settlements at the head and both bases, validated.
QWidget* halikoValide(ProgramBench& b) {
  QWidget* f = gelva::testing::halikoStudy(b);
  if (!f) return nullptr;
  if (auto* c = f->findChild<QCheckBox*>("Check2"); c->isChecked()) c->click();
  ligne(f, "Grid5", 1, {"2.5", "0.01"});
  ligne(f, "Grid5", 2, {"-0.5", "0.005"});
  ligne(f, "Grid5", 3, {"-12", "0.001"});
  clique(boutonDuOnglet(f, "Valider"));
  return f;
}

// The same pile under the point-by-point law: the two layers and the first one's qs(y) curve.
QWidget* halikoPointParPoint(ProgramBench& b) {
  QWidget* f = gelva::testing::halikoStudy(b);
  if (!f) return nullptr;
  clique(f->findChild<QRadioButton*>("Option3"));
  ligne(f, "Grid2", 1, {"-0.5", "5"});
  ligne(f, "Grid2", 2, {"-12", "8"});
  ligne(f, "Grid3", 1, {"0.002", "30"});
  ligne(f, "Grid3", 2, {"0.01", "60"});
  clique(boutonDuOnglet(f, "Valider"));
  return f;
}

// DORIMA: reference level 0, layers based at -4 and -10, Q1 10, Xq 1, supplements 25 and 12.5,
// validated.
QWidget* dorimaValide(ProgramBench& b) {
  auto* f = b.show<dorima::Form18>("Afficher_Dorima", "Form18");
  if (!f) return nullptr;
  tape(f, "Text2", "2");
  tape(f, "Text3", "3");
  tape(f, "Text5", "0");
  tape(f, "Text6", "-1");
  tape(f, "Text7", "10");
  ligne(f, "Grid1", 1, {"Argile", "-4", "0.3", "18", "0.6", "0.02", "2", "0.2"});
  ligne(f, "Grid1", 2, {"Sable", "-10", "0.25", "19", "0.6"});
  clique(f->findChild<QRadioButton*>("Option4"));
  tape(f, "Text4", "10");
  tape(f, "Text8", "1");
  ligne(f, "Grid2", 1, {"", "25"});
  ligne(f, "Grid2", 2, {"", "12.5"});
  clique(boutonDuOnglet(f, "Valider"));
  return f;
}

}  // namespace

class InputChartWindowTest : public QObject {
  Q_OBJECT

  Session& s() const { return Session::instance(); }

  struct Fenetre {
    const char* nom;
    ModuleId module;
    std::function<QWidget*(ProgramBench&)> ouvre;  // the window holding data to draw
    const char* voir;                              // the button that draws them
    const char* fichier;                           // a module file of the fixtures
    const char* champ;                             // a field an edit is typed into
    bool parPieux;
  };

 private slots:
  // Each chart button of both windows draws what the window shows once an edit is made and not
  // validated: the chart's table against the figures worked by hand from the shown data. A field
  // that is not wholly a number is refused with the field's message, and no chart opens. The
  // module's data are as validated before, whatever the button did.
  void theChartDrawsTheWindowAsShown() {
    struct Point {
      int ligne, colonne;
      double valeur;
    };
    struct Cas {
      const char* nom;
      std::function<QWidget*(ProgramBench&)> ouvre;  // the window, its study validated
      const char* voir;
      std::function<void(QWidget*)> edite;  // on screen, not validated
      int lignes;                           // rows of the chart's table; 0: refused, none drawn
      std::vector<Point> points;
    };
    const auto diametre = [](const char* t) { return [t](QWidget* f) { tape(f, "Text3", t); }; };
    // A third layer based at -20 (qs 120, E 20000, fine soil), its settlement beside it.
    const auto troisiemeCouche = [](QWidget* f) {
      ligne(f, "Grid1", 3, {"Marne", "-20", "8", "20000", "120", "1"});
      ligne(f, "Grid5", 4, {"-20", "0.002"});
    };
    const Cas cas[] = {
        // Q1 x Xq at the reference level, then each supplement x Xq at its layer's base.
        {"DORIMA, Q1 and Xq typed", dorimaValide, "Command13",
         [](QWidget* f) {
           tape(f, "Text4", "40");
           tape(f, "Text8", "2");
         },
         4, {{0, 0, 80}, {0, 1, 0}, {1, 0, 50}, {1, 1, -4}, {2, 0, 25}, {2, 1, -10}}},
        {"DORIMA, a layer added", dorimaValide, "Command13",
         [](QWidget* f) {
           ligne(f, "Grid1", 3, {"Argile", "-15", "0.3", "18", "0.6"});
           ligne(f, "Grid2", 3, {"", "5"});
         },
         5, {{0, 0, 10}, {2, 0, 12.5}, {3, 0, 5}, {3, 1, -15}}},
        {"DORIMA, Q1 unreadable", dorimaValide, "Command13", [](QWidget* f) { tape(f, "Text4", "40e"); }, 0, {}},
        // Friction of layer 1 (qs 60, E 8000, fine): kt = 2 E / B; x1 = 30 / kt, x2 = x1 + 150 / kt.
        {"HALIKO friction, diameter typed", halikoValide, "Command42", diametre("0.8"), 13,
         {{1, 0, 0.0015}, {1, 1, 30}, {2, 0, 0.009}, {2, 1, 60}}},
        {"HALIKO friction, a layer added", halikoValide, "Command42", troisiemeCouche, 13,
         {{1, 0, 0.0011}, {2, 4, 0.0054}, {2, 5, 120}}},
        {"HALIKO friction, diameter unreadable", halikoValide, "Command42", diametre("0.8e"), 0, {}},
        // The tip law of the last layer: kq = 4.8 E / B (granular), 11 E / B (fine); x1 = 1000 / kq.
        {"HALIKO tip, diameter typed", halikoValide, "Command44", diametre("0.8"), 5,
         {{1, 0, 0.01111}, {1, 1, 1000}, {2, 0, 0.06667}, {2, 1, 2000}}},
        {"HALIKO tip, a layer added", halikoValide, "Command44", troisiemeCouche, 5, {{1, 0, 0.00273}, {1, 1, 1000}}},
        {"HALIKO tip, diameter unreadable", halikoValide, "Command44", diametre("0.8e"), 0, {}},
        // The imposed settlement at each level, the head first.
        {"HALIKO settlements, a layer added", halikoValide, "Command48", troisiemeCouche, 5,
         {{1, 0, 0.01}, {1, 1, 2.5}, {3, 0, 0.001}, {4, 0, 0.002}, {4, 1, -20}}},
        {"HALIKO settlements, diameter unreadable", halikoValide, "Command48", diametre("0.8e"), 0, {}},
        // The curve shown, from the origin, then its last point at twice its y.
        {"HALIKO qs(y) curve, a point added", halikoPointParPoint, "Command41",
         [](QWidget* f) { ligne(f, "Grid3", 3, {"0.02", "70"}); }, 6, {{3, 0, 0.02}, {3, 1, 70}, {4, 0, 0.04}}},
        {"HALIKO qs(y) curve, diameter unreadable", halikoPointParPoint, "Command41", diametre("0.8e"), 0, {}},
    };
    for (const Cas& c : cas) {
      ProgramBench b;
      QWidget* w = c.ouvre(b);
      QVERIFY2(w, c.nom);
      const bool haliko = qobject_cast<Form16*>(w);
      const auto stocke = [haliko] {
        return haliko ? QString::fromStdString(halikoStocke().Diametre_Haliko) + " / " +
                            QString::number(halikoStocke().Nb_Couches_Haliko)
                      : QString::number(dorimaStocke().Q1_Dorima) + " / " + QString::number(dorimaStocke().Nb_Couches_Dorima);
      };
      const QString avant = stocke();
      QVERIFY2(avant == (haliko ? "0.6 / 2" : "10 / 2"), qPrintable(QString(c.nom) + ": study stored as " + avant));
      b.dialogs->messages.clear();
      c.edite(w);
      clique(w->findChild<QPushButton*>(c.voir));
      QCOMPARE(stocke(), avant);
      frmGraphique_general* graphe = frmGraphique_general::ouverte();
      if (c.lignes == 0) {
        QVERIFY2(!graphe, c.nom);
        QVERIFY2(b.dialogs->messages.size() == 1, c.nom);
        QVERIFY2(b.dialogs->messages[0].text.startsWith(s().TabERR(msg::kPasUnNombre)),
                 qPrintable(QString(c.nom) + ": " + b.dialogs->messages[0].text));
        continue;
      }
      QVERIFY2(graphe, qPrintable(QString(c.nom) + ": " + (b.dialogs->messages.empty() ? QString() : b.dialogs->messages[0].text)));
      QVERIFY2(b.dialogs->messages.empty(), c.nom);
      const charts::ModeleGraphe& m = graphe->MSChart1->modele();
      QVERIFY2(m.nbLignes() == c.lignes, qPrintable(QString("%1: %2 rows").arg(c.nom).arg(m.nbLignes())));
      for (const Point& p : c.points) {
        const std::optional<double> v = m.valeur(p.ligne, p.colonne);
        QVERIFY2(v && std::abs(*v - p.valeur) <= 1e-9 * std::max(1.0, std::abs(p.valeur)),
                 qPrintable(QString("%1: cell (%2, %3) holds \"%4\", not %5")
                                .arg(c.nom)
                                .arg(p.ligne)
                                .arg(p.colonne)
                                .arg(QString::fromStdString(m.texte(p.ligne, p.colonne)))
                                .arg(p.valeur)));
      }
    }
  }

  void theChartGoesWithTheDataItDraws() {
    const Fenetre fenetres[] = {
        {"HALIKO", ModuleId::Haliko, [](ProgramBench& b) -> QWidget* { return gelva::testing::halikoStudy(b); },
         "Command42", "calc/haliko/pieu_pressio.hlo", "Text7", true},
        {"DORIMA", ModuleId::Dorima,
         [](ProgramBench& b) -> QWidget* { return b.show<dorima::Form18>("Afficher_Dorima", "Form18"); }, "Command13",
         "calc/dorima/deux_couches.drm", "Text8", false},
    };
    enum class Apres { AutrePieu, NouveauCalcul, ModuleSupprime, FichierOuvert, Annuler, UniteChangee };
    const struct {
      Apres apres;
      const char* nom;
    } changements[] = {{Apres::AutrePieu, "pile 2 shown"},
                       {Apres::NouveauCalcul, "the module's new calculation"},
                       {Apres::ModuleSupprime, "the module removed"},
                       {Apres::FichierOuvert, "a module file opened"},
                       {Apres::Annuler, "an edit cancelled by Annuler"},
                       {Apres::UniteChangee, "the project's unit changed in the title dialog"}};
    for (const Fenetre& f : fenetres)
      for (const auto& c : changements) {
        if (c.apres == Apres::AutrePieu && !f.parPieux) continue;
        const QByteArray cas = QByteArray(f.nom) + ", " + c.nom;
        ProgramBench b;
        // A project read in MN and MPa: the title dialog turns it to kN and kPa.
        if (c.apres == Apres::UniteChangee) s().projet.Unites_Projet = 1;
        QWidget* w = f.ouvre(b);
        QVERIFY2(w, cas);
        b.saveAs("Etude.gvx");
        w = s().moduleWindows().window(moduleNumber(f.module));
        QVERIFY2(w, cas);
        if (c.apres == Apres::Annuler) {
          // An edit shown, drawn, then cancelled.
          auto* champ = w->findChild<QLineEdit*>(f.champ);
          montre(champ);
          champ->setFocus();
          QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(champ, "1234");
        }
        clique(w->findChild<QPushButton*>(f.voir));
        QPointer<frmGraphique_general> graphe = frmGraphique_general::ouverte();
        QVERIFY2(graphe, qPrintable(cas + ": " + QString::number(b.dialogs->messages.size()) + " boxes"));
        b.dialogs->messages.clear();
        switch (c.apres) {
          case Apres::AutrePieu: {
            auto* onglets = w->findChild<QTabBar*>("SSTab2");
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tabOfPile(2)).center());
            break;
          }
          case Apres::NouveauCalcul:
            b.dialogs->answers.push_back(MsgAnswer::No);  // not saved first
            b.main->trigger(q(moduleInfo(f.module).fresh.name));
            break;
          case Apres::ModuleSupprime:
            b.main->trigger(q(moduleInfo(f.module).remove.name));
            break;
          case Apres::FichierOuvert:
            b.dialogs->answers.push_back(MsgAnswer::No);  // the data shown not saved first
            b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/" + f.fichier);
            b.main->trigger(q(moduleInfo(f.module).open.name));
            break;
          case Apres::Annuler:
            clique(annulerDuOnglet(w));
            break;
          case Apres::UniteChangee: {
            // Its axes named the unit left.
            b.main->trigger("Titre_et_commentaires");
            auto* titre = s().windowAs<Form30>("Form30");
            QVERIFY2(titre, cas);
            QTest::mouseClick(titre->Option(2), Qt::LeftButton);
            const int avant = s().projet.Unites_Projet;
            QTest::mouseClick(titre->Command(1), Qt::LeftButton);
            QVERIFY2(s().projet.Unites_Projet != avant, cas);
            break;
          }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!graphe, cas);
        QVERIFY2(!frmGraphique_general::ouverte(), cas);
      }
  }
};

QTEST_MAIN(InputChartWindowTest)
#include "input_chart_window_uitest.moc"
