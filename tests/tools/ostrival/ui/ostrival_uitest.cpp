#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "calc/joraven/section_joraven.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_run.h"
#include "printing/recording_canvas.h"
#include "printing/ui/session_page_context.h"
#include "charts/point_store.h"
#include "results/ui/depth_profiles_tab.h"
#include "results/ui/form10.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_fixtures.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/scene_refresh.h"
#include "tools/ostrival/ui/combination_files.h"
#include "tools/ostrival/ui/form44.h"
#include "tools/ostrival/ui/frm_graphostrival.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::results::Form10;
namespace fs = std::filesystem;

namespace {

// A JORAVEN result table: two title lines, then loadings 1 and 2 of three points each
// (loading, depth, then seven quantities); `scale` sets the quantities apart from file to file.
std::string table(double scale) {
  std::string s = "Tableau de resultats\r\n Chg  Z  y  rot  M  T  p  k  x\r\n";
  for (int loading = 1; loading <= 2; ++loading) {
    s += "#zembo###\r\n";
    for (int p = 0; p < 3; ++p) {
      s += std::to_string(loading) + " " + std::to_string(p);
      for (int j = 3; j <= 9; ++j) s += " " + std::to_string(scale * (10 * loading + j) - p);
      s += "\r\n";
    }
  }
  return s;
}

double cell(VueGraphe* chart, int row, int column) { return chart->modele().valeur(row, column).value_or(-1e300); }

QStringList items(QComboBox* box) {
  QStringList l;
  for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
  return l;
}

}  // namespace

// The combination tool from the main menu entry to the five charts, their page and the depth
// profiles of the results window, on two tables in a folder whose name holds a blank.
class OstrivalTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  fs::path study() const { return folder_->root() / "Etude pieu 1"; }
  QString path(const fs::path& p) const { return QString::fromStdString(p.string()); }

  void solver(const char* standin) {
    const QString link = path(folder_->program() / "ostrival");
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }

  // Form44 opened from the menu with both files chosen.
  Form44* chosen(const fs::path& second) {
    main_->trigger("OSTRIVAL");
    auto* f = Session::instance().windowAs<Form44>("Form44");
    if (!f) return nullptr;
    dialogs().files = {path(study() / "pieu_1_xx.D01"), path(second)};
    f->Command(1)->click();
    f->Command(2)->click();
    return f;
  }

  frmGraphostrival* charts() { return Session::instance().windowAs<frmGraphostrival>("frmGraphostrival"); }

  QStringList messages() {
    QStringList l;
    for (const auto& m : dialogs().messages) l << m.text;
    return l;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
    gelva::testing::ScratchProgramFolder::writeAt(study() / "pieu_1_xx.D01", table(1));
    gelva::testing::ScratchProgramFolder::writeAt(study() / "pieu_1_yy.D01", table(2));
    QCoreApplication::processEvents();
  }

  void cleanup() {
    Form10::unload();
    Session& s = Session::instance();
    s.unload("frmGraphostrival");
    s.unload("Form44");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void theToolPicksBothFilesAndCombinesThem() {
    Session& s = Session::instance();
    s.Module_Courant = 2;
    main_->trigger("OSTRIVAL");
    auto* f = s.windowAs<Form44>("Form44");
    QVERIFY(f);
    QCOMPARE(s.Module_Courant, 9);
    QCOMPARE(f->windowTitle(), s.TabTXT(126));
    QCOMPARE(f->Command(5)->text(), s.TabTXT(6));
    QVERIFY(!f->Command(4)->isEnabled());
    QVERIFY(f->Label1()->text().isEmpty() && f->Label2()->text().isEmpty());

    // Nothing chosen: message 116, critical, and no run.
    f->Command(3)->click();
    QCOMPARE(dialogs().messages.size(), size_t{1});
    QCOMPARE(dialogs().messages[0].text, s.TabERR(116));
    QCOMPARE(dialogs().messages[0].title, s.messageTitle());
    QCOMPARE(dialogs().messages[0].icon, MsgIcon::Critical);

    // A cancel keeps what was chosen; the folder is the first file's, without its separator.
    const QString first = path(study() / "pieu_1_xx.D01");
    dialogs().files = {first, std::nullopt, path(study() / "pieu_1_yy.D01")};
    f->Command(1)->click();
    QCOMPARE(dialogs().fileFilters.value(0), QString(kFiltreCombinaison));
    QCOMPARE(f->Label1()->text(), first);
    QCOMPARE(s.combinaison().Dossier_Combinaison, path(study()));
    f->Command(1)->click();
    QCOMPARE(f->Label1()->text(), first);
    QCOMPARE(s.combinaison().Premier_Fichier_Combinaison, first);
    f->Command(2)->click();
    QCOMPARE(s.combinaison().Second_Fichier_Combinaison, path(study() / "pieu_1_yy.D01"));

    // The solver gets the two names, each one argument, in the first file's folder; a run that
    // writes no combined file is reported and leaves "Graphiques" off.
    solver("standin_echo");
    f->Command(3)->click();
    QCOMPARE(QString::fromStdString(*readFileBytes(study() / "arguments.txt", nullptr)),
             QString("pieu_1_xx.D01\npieu_1_yy.D01\n"));
    QCOMPARE(dialogs().messages.size(), size_t{2});
    QVERIFY(dialogs().messages[1].text.contains("pieu_1.xy.D01"));
    QVERIFY(!f->Command(4)->isEnabled());
    QVERIFY(f->Command(5)->isEnabled());

    solver("standin_ostrival");
    f->Command(3)->click();
    QCOMPARE(dialogs().messages.size(), size_t{2});
    QVERIFY(fs::exists(study() / "pieu_1.xy.D01"));
    QVERIFY(f->Command(4)->isEnabled());

    // A solver that fails is reported, and "Graphiques" is off again.
    solver("standin_fail");
    f->Command(3)->click();
    QCOMPARE(dialogs().messages.size(), size_t{3});
    QVERIFY(!f->Command(4)->isEnabled());
    QVERIFY(f->Command(5)->isEnabled());

    // "Quitter" closes the tool; the paths stay for its next opening, the labels start empty.
    f->Command(5)->click();
    QVERIFY(!s.isLoaded("Form44"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_->trigger("OSTRIVAL");
    f = s.windowAs<Form44>("Form44");
    QVERIFY(f && f->Label1()->text().isEmpty());
    QCOMPARE(s.combinaison().Premier_Fichier_Combinaison, first);
  }

  void aSecondFileElsewhereIsNamedFromTheFirstFolder() {
    const fs::path other = folder_->root() / "autre dossier" / "pieu_1_yy.D01";
    gelva::testing::ScratchProgramFolder::writeAt(other, table(3));
    Form44* f = chosen(other);
    QVERIFY(f);
    solver("standin_echo");
    f->Command(3)->click();
    QCOMPARE(QString::fromStdString(*readFileBytes(study() / "arguments.txt", nullptr)),
             QString("pieu_1_xx.D01\n../autre dossier/pieu_1_yy.D01\n"));
    solver("standin_ostrival");
    f->Command(3)->click();
    QVERIFY(f->Command(4)->isEnabled());
    QVERIFY(fs::exists(study() / "pieu_1.xy.D01"));
  }

  // While another calculation runs, "Combiner" is refused and says so; the working folder and
  // the files stay as they were.
  // The charts draw the combination they read: a new combination of other files closes them,
  // and "Graphiques" then draws that one.
  void aNewCombinationClosesTheChartsOfTheLast() {
    Form44* f = chosen(study() / "pieu_1_yy.D01");
    QVERIFY(f);
    solver("standin_ostrival");
    QTest::mouseClick(f->Command(3), Qt::LeftButton);
    QTest::mouseClick(f->Command(4), Qt::LeftButton);
    QPointer<frmGraphostrival> vieux = charts();
    QVERIFY(vieux);
    // What its five charts draw.
    const auto dessin = [](frmGraphostrival* w) {
      QString t;
      for (int k = 1; k <= 5; ++k) {
        const charts::ModeleGraphe& m = w->MSChart(k)->modele();
        for (int r = 0; r < m.nbLignes(); ++r)
          for (int c = 0; c < m.nbColonnes(); ++c) t += QString::number(cell(w->MSChart(k), r, c)) + " ";
      }
      return t;
    };
    const QString premier = dessin(vieux);
    QVERIFY(!premier.isEmpty());

    const fs::path autre = folder_->root() / "Etude pieu 2" / "pieu_2_xx.D01";
    gelva::testing::ScratchProgramFolder::writeAt(autre, table(5));
    dialogs().files = {path(autre)};
    QTest::mouseClick(f->Command(1), Qt::LeftButton);
    QTest::mouseClick(f->Command(3), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!vieux);
    QVERIFY(dialogs().messages.empty());
    QTest::mouseClick(f->Command(4), Qt::LeftButton);
    frmGraphostrival* neuf = charts();
    QVERIFY(neuf);
    QVERIFY(dessin(neuf) != premier);
  }

  // A file chosen after a combination leaves the combined file on disk that of the last pair:
  // "Graphiques" waits for "Combiner", which draws the pair named. A choice cancelled changes nothing.
  void aFileChosenAfterACombinationWaitsForTheNextOne() {
    struct Case {
      const char* name;
      int button;
      bool cancelled;
    };
    const Case cases[] = {{"first file changed", 1, false},
                          {"second file changed", 2, false},
                          {"first file choice cancelled", 1, true},
                          {"second file choice cancelled", 2, true}};
    solver("standin_ostrival");
    for (const Case& c : cases) {
      Form44* f = chosen(study() / "pieu_1_yy.D01");
      QVERIFY2(f, c.name);
      QTest::mouseClick(f->Command(3), Qt::LeftButton);
      QVERIFY2(f->Command(4)->isEnabled(), c.name);
      const fs::path autre = folder_->root() / "Etude pieu 2" / "pieu_2_xx.D01";
      gelva::testing::ScratchProgramFolder::writeAt(autre, table(5));
      dialogs().files = {c.cancelled ? std::optional<QString>{} : std::optional<QString>{path(autre)}};
      QTest::mouseClick(f->Command(c.button), Qt::LeftButton);
      QCOMPARE_EQ(f->Command(4)->isEnabled(), c.cancelled);
      if (!c.cancelled) {
        QTest::mouseClick(f->Command(3), Qt::LeftButton);
        QVERIFY2(f->Command(4)->isEnabled(), c.name);
      }
      Session::instance().unload("Form44");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(dialogs().messages.empty());
  }

  void aCombinationDuringAnotherRunIsRefusedAloud() {
    Form44* f = chosen(study() / "pieu_1_yy.D01");
    QVERIFY(f);
    solver("standin_ostrival");
    Session& s = Session::instance();
    const fs::path avant = fs::current_path();
    s.Calcul_En_Cours = true;
    f->Command(3)->click();
    s.Calcul_En_Cours = false;
    QCOMPARE(messages(), QStringList{s.TabERR(msg::kCalculEnCours)});
    QCOMPARE(dialogs().messages.back().icon, MsgIcon::Critical);
    QCOMPARE(fs::current_path(), avant);
    QVERIFY(!fs::exists(study() / "pieu_1.xy.D01"));
    QVERIFY(f->Command(5)->isEnabled());
  }

  void theChartsShowTheCurvesAndMoveThemBetweenTheLists() {
    Session& s = Session::instance();
    Form44* f = chosen(study() / "pieu_1_yy.D01");
    QVERIFY(f);
    solver("standin_ostrival");
    // The project's JORAVEN pile head stands at 2.5: the depth labels count from it.
    auto* joraven = s.projet.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven);
    QVERIFY(joraven);
    joraven->donnees().Cote_Reference_Joraven = "2.5";
    f->Command(3)->click();
    f->Command(4)->click();
    frmGraphostrival* w = charts();
    QVERIFY(w);
    QCOMPARE(s.Trace_Points().Trace_Origine, 2.5);
    QCOMPARE(w->windowTitle(), s.TabTXT(1042));
    const QString t1 = s.TabTXT(894), t2 = s.TabTXT(895), tc = s.TabTXT(896);
    QCOMPARE(items(w->Combo(7)), (QStringList{t1 + "1 - 1", t1 + "2 - 2", t2 + "1 - 3", t2 + "2 - 4", tc + "1B1 - 5",
                                             tc + "2B2 - 6"}));
    QCOMPARE(items(w->Combo(8)), QStringList{t1 + "1 - 1"});
    QCOMPARE(w->Combo(1)->count(), 7);
    QCOMPARE(w->Combo(1)->itemText(0), s.TabTXT(758));
    const int positions[] = {1, 6, 3, 4, 5};
    for (int k = 1; k <= 5; ++k) {
      QCOMPARE(w->Combo(k)->currentIndex(), positions[k - 1]);
      // Chart k draws column j of loading 1: 10 + j, less the depth, against the level (the
      // reference level 2.5 less the depth), under the title of levels.
      const int column = positions[k - 1] + 2;
      QCOMPARE(cell(w->MSChart(k), 2, 0), 10.0 + column - 2);
      QCOMPARE(cell(w->MSChart(k), 2, 1), 0.5);
      QCOMPARE(w->MSChart(k)->modele().axes[charts::kAxeY].titre, s.TabTXT(949).toStdString());
      QCOMPARE(w->MSChart(k)->modele().etiquetteColonne(1), (t1 + "1 - 1").toStdString());
      QVERIFY(!w->MSChart(k)->modele().valeur(3, 0));
      QVERIFY(!w->MSChart(k)->modele().legende.visible);  // one curve needs no legend
    }
    QCOMPARE(s.Trace_Points().Trace_X_Max, 2.0);

    // ">" the combination of loading 1: the root of the sum of the squares.
    w->Combo(7)->setCurrentIndex(4);
    w->findChild<QPushButton*>("Command3")->click();
    QCOMPARE(w->Combo(8)->count(), 2);
    QCOMPARE(w->Combo(8)->currentIndex(), 1);  // every drawing ends on the last entry
    QVERIFY(std::abs(cell(w->MSChart(1), 0, 2) - std::hypot(13.0, 26.0)) < 1e-4);
    // ">>" shows every curve once, those already shown too; "X" removes the current one, the last.
    w->findChild<QPushButton*>("Command5")->click();
    QCOMPARE(items(w->Combo(8)), items(w->Combo(7)));
    QCOMPARE(w->MSChart(3)->modele().donnees().front().size(), size_t{13});
    // Several curves: every chart names each in its legend, across its foot.
    for (int k = 1; k <= 5; ++k) {
      const charts::ModeleGraphe& g = w->MSChart(k)->modele();
      QVERIFY(g.legende.visible);
      for (int e = 0; e < 6; ++e) QCOMPARE(g.etiquetteColonne(2 * e + 1), w->Combo(8)->itemText(e).toStdString());
    }
    w->findChild<QPushButton*>("Command4")->click();
    QCOMPARE(w->Combo(8)->count(), 5);
    QCOMPARE(w->Combo(8)->itemText(4), tc + "1B1 - 5");
    // Choosing a quantity redraws its chart: position 0, the depth against its level.
    w->Combo(2)->setCurrentIndex(0);
    QCOMPARE(cell(w->MSChart(2), 2, 0), 2.0);
    QCOMPARE(cell(w->MSChart(2), 2, 1), 0.5);
    // Emptying the shown list leaves empty charts.
    while (w->Combo(8)->count() > 0) w->findChild<QPushButton*>("Command4")->click();
    QVERIFY(!w->MSChart(1)->modele().valeur(0, 0));

    // The page: five charts, the quantity names and the combination's line.
    w->Combo(8)->addItem(t1 + "1 - 1");
    w->findChild<QPushButton*>("Command3")->click();
    printing::RecordingCanvas c;
    {
      const printing::SessionPageContext page(ostrival::kModuleCombinaison);
      w->imprime(c, page.context());
    }
    const std::string text = c.text();
    QVERIFY(text.find("|Calcul OSTRIVAL - |") != std::string::npos);
    for (int k = 1; k <= 5; ++k) QVERIFY(text.find("picture MSChart" + std::to_string(k)) != std::string::npos);
    QVERIFY(text.find("|" + s.TabTXT(759).trimmed().toStdString() + "|") != std::string::npos);
    // The extremes rounded, as the results window's choosers write them.
    QVERIFY2(text.find("|Max = 13.0|") != std::string::npos, text.c_str());
    QVERIFY(text.find("|Min = 11.0|") != std::string::npos);
    // A module window used meanwhile (TARVELO here) changes neither the line nor the study.
    s.Module_Courant = 7;
    s.projet.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees().Titre_Tarvelo = "Semelle S1";
    {
      printing::RecordingCanvas again;
      const printing::SessionPageContext page(ostrival::kModuleCombinaison);
      w->imprime(again, page.context());
      QVERIFY(again.text().find("|Calcul OSTRIVAL - |") != std::string::npos);
      QVERIFY(again.text().find("Semelle S1") == std::string::npos);
    }
    s.Module_Courant = 9;

    // The depth profiles of the results window draw from the same store.
    results::RoutinesResultats routines;
    routines.enregistre(4, {[](Form10&) {}, nullptr, nullptr, nullptr});
    Form10* r = results::afficheResultats(routines, 4, nullptr);
    QVERIFY(r);
    auto* profils = r->findChild<results::OngletProfils*>();
    QVERIFY(profils);
    profils->Picture4()->resize(1000, 500);
    for (int n = 1; n <= 5; ++n) {
      profils->Combo(n)->addItems({s.TabTXT(758), s.TabTXT(759)});
      profils->Combo(n)->setCurrentIndex(1);
    }
    profils->Combo(7)->addItem(t1 + "2 - 2");
    profils->Command8_Click();
    size_t empty = 0;
    for (const auto& d : profils->Picture4()->dessins()) empty += d.pasDeCourbe ? 1 : 0;
    QCOMPARE(profils->Picture4()->dessins().size(), size_t{5});
    QCOMPARE(empty, size_t{0});
    // Depths 0 and 2 are labelled with their levels below the pile head.
    QStringList labels;
    for (const auto& t : profils->Picture4()->dessins().front().textes) labels << QString::fromStdString(t.texte);
    QVERIFY2(labels.contains("2.5") && labels.contains("0.5"), qPrintable(labels.join('|')));
  }

  // The tool's number is current while its charts show, and the 3D view then empty; once they
  // close, the module current before comes back and the 3D view draws its scene again, the
  // tool window still open or not.
  void theChartsClosedGiveTheSceneBack() {
    Session& s = Session::instance();
    s.sceneBuilders().enregistre(1, scene3d::elementsCommunsSeuls([] { return scene3d::essais::uneCouche(); }));
    s.Module_Courant = 1;
    actualise_3D(true);
    const int points = s.scene3D().Scene_Dernier_Point();
    QVERIFY(points > 0);
    for (bool toolClosedFirst : {false, true}) {
      solver("standin_ostrival");
      Form44* f = chosen(study() / "pieu_1_yy.D01");
      QVERIFY(f);
      f->Command(3)->click();
      f->Command(4)->click();
      QVERIFY(charts());
      QCOMPARE(s.Module_Courant, 9);
      actualise_3D(false);  // the 3D window takes the focus meanwhile
      QCOMPARE(s.scene3D().Scene_Dernier_Point(), 0);
      if (toolClosedFirst) {
        f->Command(5)->click();
        QCOMPARE(s.Module_Courant, 9);  // the charts still show
      }
      charts()->Command1_Click();
      QCOMPARE(s.Module_Courant, 1);
      QCOMPARE(s.scene3D().Scene_Dernier_Point(), points);
      s.unload("Form44");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(s.Module_Courant, 1);
    }
  }

  void aFailedLoadingIsReportedAndKeepsTheStore() {
    Session& s = Session::instance();
    Form44* f = chosen(study() / "pieu_1_yy.D01");
    QVERIFY(f);
    solver("standin_ostrival");
    f->Command(3)->click();
    f->Command(4)->click();
    QVERIFY(charts());
    const double before = s.Trace_Points().at(1, 3, 1);

    // The combined file gone: the box names it, no window, the store stays.
    fs::remove(study() / "pieu_1.xy.D01");
    f->Command(4)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!charts());
    QVERIFY(messages().last().contains("pieu_1.xy.D01"));
    QCOMPARE(s.Trace_Points().at(1, 3, 1), before);

    // Lines past the store are counted in one warning; the charts open.
    f->Command(3)->click();
    std::string bad = table(1);
    bad += "1001 0 1 2 3 4 5 6 7\r\n-4 0 1\r\n";
    gelva::testing::ScratchProgramFolder::writeAt(study() / "pieu_1_xx.D01", bad);
    const size_t shown = dialogs().messages.size();
    f->Command(4)->click();
    QVERIFY(charts());
    QCOMPARE(dialogs().messages.size(), shown + 1);
    QCOMPARE(messages().last(), s.TabERR(msg::kLignesIgnorees) + "2");
  }

  // The chart protocol on the five charts: what a pick, a point and a press leave behind.
  void theChartsAnswerTheMouse() {
    Session& s = Session::instance();
    Form44* f = chosen(study() / "pieu_1_yy.D01");
    QVERIFY(f);
    solver("standin_ostrival");
    f->Command(3)->click();
    f->Command(4)->click();
    frmGraphostrival* w = charts();
    QVERIFY(w);
    QMenu* menu = main_->findChild<QMenu*>("FlottantGraph");
    QVERIFY(menu);
    QAction* copier = menu->findChild<QAction*>("Copier1");
    using charts::Element;
    using charts::ElementTrouve;
    struct Step {
      const char* what;
      int chart;
      std::optional<ElementTrouve> pick;           // else a press
      Qt::MouseButton button = Qt::NoButton;
      int element;                                 // Element_Graphe after the step
      int current;                                 // Graphe_Courant after it (0 none)
      QString tooltip;                             // the chart's tooltip after it
      bool recaptions = false;                     // Copier1 takes entry 623
      bool menuShown = false;                      // FlottantGraph pops up
    };
    const Step steps[] = {
        {"a point read out", 2, ElementTrouve{Element::Point, 0, 1, 1}, Qt::NoButton, 0, 0, "X=  17 Y=  -1"},
        {"right press, nothing picked", 2, std::nullopt, Qt::RightButton, 0, 2, "X=  17 Y=  -1"},
        {"the title picked", 2, ElementTrouve{Element::Titre}, Qt::NoButton, 2, 2, ""},
        {"right press, the title picked", 3, std::nullopt, Qt::RightButton, 2, 3, "", true, true},
        {"left press on another chart", 4, std::nullopt, Qt::LeftButton, 2, 4, "", true},
        {"outside every element", 4, ElementTrouve{Element::Trace}, Qt::NoButton, 0, 4, ""},
    };
    for (const Step& st : steps) {
      copier->setText("avant");
      VueGraphe* chart = w->MSChart(st.chart);
      if (st.pick) {
        emit chart->elementClique(*st.pick);
      } else {
        emit chart->boutonPresse(st.button, QPoint(10, 10));
      }
      QVERIFY2(menu->isVisible() == st.menuShown, st.what);
      menu->hide();
      QVERIFY2(s.graphes().Element_Graphe == st.element, st.what);
      QVERIFY2(s.graphes().Graphe_Courant.data() == (st.current ? w->MSChart(st.current) : nullptr), st.what);
      QVERIFY2(chart->toolTip() == st.tooltip, qPrintable(QString(st.what) + ": " + chart->toolTip()));
      QVERIFY2((copier->text() == s.TabTXT(623)) == st.recaptions, st.what);
    }
    // The chart last pressed outlives the window as nothing.
    w->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s.graphes().Graphe_Courant.isNull());
    copier->trigger();
  }

  void captionsShowWholeAndTheSurfaceHasItsHint() {
    Session& s = Session::instance();
    Form44* f = chosen(study() / "pieu_1_yy.D01");
    QVERIFY(f);
    solver("standin_ostrival");
    f->Command(3)->click();
    f->Command(4)->click();
    frmGraphostrival* w = charts();
    QVERIFY(w);
    for (QWidget* window : std::initializer_list<QWidget*>{f, w}) {
      for (auto* b : window->findChildren<QPushButton*>())
        QVERIFY2(b->width() >= b->sizeHint().width() || b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 6,
                 qPrintable(window->objectName() + " " + b->objectName()));
      for (auto* c : window->findChildren<QWidget*>())
        if (c->isVisibleTo(window) && c->parentWidget() == window)
          QVERIFY2(window->rect().contains(c->geometry()), qPrintable(window->objectName() + " " + c->objectName()));
    }
    QString hint;
    s.statusHelpSink = [&hint](const QString& t) { hint = t; };
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QCOMPARE(hint, s.TabTXT(893));
    // The tool window has no hint: over it the one the mouse brought goes, it does not linger.
    QMouseEvent over(QEvent::MouseMove, QPointF(1, 1), f->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f, &over);
    s.statusHelpSink = {};  // the hint lives no longer than this test
    QCOMPARE(hint, QString());
  }
};

QTEST_MAIN(OstrivalTest)
#include "ostrival_uitest.moc"
