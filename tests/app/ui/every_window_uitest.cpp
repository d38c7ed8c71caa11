// Every window the program opens, in French and in English, on a 1600 x 1000 main window with
// the program's own files: no caption, heading or value is cut, no control lies outside its
// window, and the window fits the main window's client area.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "app/ui/clipped_controls.h"
#include "app/ui/french_captions.h"
#include "frame/ui/child_window.h"
#include "frame/ui/main_window.h"
#include "app/ui/program_bench.h"
#include "frame/ui/session.h"
#include "frame/ui/title_dialog.h"
#include "app/ui/start_window.h"
#include "base/ui/twips.h"
#include "calc/calvorin/ui/form46.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form36.h"
#include "calc/joraven/ui/form8.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form25.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form37.h"
#include "calc/haliko/ui/form45.h"
#include "calc/haliko/ui/form47.h"
#include "calc/haliko/ui/form62.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/form35.h"
#include "calc/sartovine/ui/form21.h"
#include "tools/ostrival/ui/form44.h"
#include "tools/validation/ui/frmvalid.h"
#include "tools/validation/ui/password_dialogs.h"
#include "calc/tarvelo/ui/form41.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form50.h"
#include "calc/windaxel/ui/form51.h"
#include "legacy/view3d/ui/form4.h"
#include "legacy/view3d/ui/form61.h"
#include "modules/ui/form53.h"
#include "charts/ui/form2.h"
#include "charts/ui/frm_graphique_general.h"
#include "charts/ui/mise_forme.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/form19.h"
#include "modules/ui/form24.h"
#include "soildb/ui/form42.h"
#include "widgets/ui/form48.h"
#include "modules/ui/form58.h"
#include "modules/ui/form9.h"
#include "widgets/ui/grid_adapter.h"
#include "legacy/curves/ui/form31.h"
#include "legacy/curves/ui/form34.h"
#include "legacy/curves/ui/form54.h"
#include "printing/ui/frm_impression.h"
#include "results/ui/form10.h"
#include "results/ui/results_routines.h"
#include "scene3d/ui/form63.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form39.h"
#include "soildb/ui/form52.h"
#include "translation/language_files.h"

using namespace gelva;

namespace {

using Bench = gelva::testing::ProgramBench;
using gelva::testing::kEnglish;
using gelva::testing::kFrench;

// Mise_Forme::ouvre takes no argument, so the chart, the element and the series reach it through
// the session's graphes() and have to be set before the call. The rows below pass 6 for the axes,
// 1 for the chart, 2 for the title, 5 for the legend and 7 for a curve. Null when the WINDAXEL
// results do not open.
Mise_Forme* formatting(const Bench& b, int16_t element) {
  results::Form10* r = b.windaxelResults();
  if (!r) return nullptr;
  b.s().graphes().Graphe_Courant = r->graphe("MSChart9");
  b.s().graphes().Element_Graphe = element;
  b.s().graphes().Serie_Courante = 1;
  return Mise_Forme::ouvre();
}

// A generator window opened from the CALVORIN window, its rows going to the loads (Grid1) or
// the points (Grid5).
QWidget* generator(const Bench& b, calvorin::FenetreGenerateur* (*ouvre)(QTableWidget*), bool points) {
  // The FenetreGenerateur function comes in as a pointer, so one helper serves the load generators
  // (Form26 to Form28, points false) and the point generators (Form12 to Form15, points true).
  // Null when Form3 does not open, which the tests report as a window that did not open.
  auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
  return w ? ouvre(points ? w->Grid5 : w->Grid1) : nullptr;
}

// A window on its own, found by its name.
QWidget* topLevel(const char* name) {
  // Used where a window is opened by a signal, which returns nothing to the caller. A hidden
  // window of the same name is passed over; null when no visible one is found.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

// The label names the test row and may carry a state, as in "Form3 oedometric", so it is not
// always the object name; the Escape test reads that from the opened window. A null result from
// open fails the row.
struct Opener {
  const char* window;
  std::function<QWidget*(const Bench&)> open;
};

// One line a window; a window that opens in several states has a line for each.
const std::vector<Opener>& openers() {
  // Built once, on the first call. The tests carry a row's index, not the row, as their data, so
  // one new line here gives three test rows: French, English and Escape.
  static const std::vector<Opener> table = {
      {"frmAcceuil",
       [](const Bench& b) -> QWidget* {
         b.s().arguments.clear();
         // Made without a parent, so nothing but the test's cleanup has to delete it, through
         // loose_. It is not shown here: the test requires a visible window, so Form_Load has to
         // show it.
         auto* w = new FrmAcceuil;
         w->Form_Load();
         return w;
       }},
      {"MDIForm1", [](const Bench& b) -> QWidget* { return b.main; }},
      {"Form30", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Titre_et_commentaires", "Form30"); }},
      {"Rep_Défaut", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Rep_def", "Rep_Défaut"); }},
      {"frmAbout", [](const Bench& b) -> QWidget* { return b.show<QWidget>("A_propos", "frmAbout"); }},
      {"Form40", [](const Bench&) -> QWidget* { return Form40::load(); }},
      {"frmAttend", [](const Bench&) -> QWidget* { return FrmAttend::load(); }},
      {"Form19", [](const Bench&) -> QWidget* { return Form19::affiche("aide/tvq1.svg", twips::size(5985, 5625)); }},
      {"Form24", [](const Bench&) -> QWidget* { return Form24::load(); }},
      {"Form42",
       [](const Bench& b) -> QWidget* {
         b.layers();
         auto* db = b.show<Form22>("Base_caract", "Form22");
         // Row 1, column 1 is the name of the first layer: row 0 holds the headings, and column 1
         // is headed "Layer name" in English. The layers therefore go in before the window opens.
         return db ? openNameEditor(db->Grid1, 1, 1) : nullptr;
       }},
      {"Form48",
       [](const Bench& b) -> QWidget* {
         auto* w = new Form48(b.main);
         w->show();
         return w;
       }},
      {"Form55", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Num_Fig", "Form55"); }},
      {"Form58", [](const Bench&) -> QWidget* { return Form58::load(); }},
      {"Form6", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Importer", "Form6"); }},
      {"Form9",
       [](const Bench& b) -> QWidget* {
         // Queued before the command runs, because the question is asked while show is still
         // working and the scripted dialogs must already hold the answer.
         b.dialogs->answers.push_back(MsgAnswer::No);  // no save first
         return b.show<QWidget>("Nouveau_Module", "Form9");
       }},
      {"Form22",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.show<QWidget>("Base_caract", "Form22");
       }},
      {"Form39",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         // Row 3, column 1 is the cell the chosen layer is written to, as the Enter test below
         // reads it back.
         return w ? ouvreChoixCouche(8, w->Grid1, 3, 1) : nullptr;
       }},
      {"Form52",
       [](const Bench& b) -> QWidget* {
         // Built and shown directly instead of being asked as a modal question: show() returns at
         // once, so the test can examine the window while it is open.
         auto* w = new Form52(3, 1, b.main);
         w->show();
         return w;
       }},
      {"Form3", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Afficher_Calvorin", "Form3"); }},
      {"Form3 oedometric",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
         // click() sends the clicked signal as a user's choice would, where setChecked would only
         // send toggled, so handlers on either signal run.
         if (w) w->Option6->click();
         return w;
       }},
      {"Form36",
       [](const Bench& b) -> QWidget* {
         // Each of the ten values is 13 characters wide, such as -1.234567E+05, to try the window
         // with long numbers; the placement test makes do with 1 2 3 4 5. The file has to exist
         // before its path is handed to affiche.
         const auto d02 = b.project("quai_1.D02");
         gelva::testing::ScratchProgramFolder::writeAt(
             d02, "Quai\r\n13/12/2026\r\n-1.234567E+05 -2.345678E+05 -3.456789E+05 -4.567891E+02 -5.678912E+03\r\n"
                  "-1.234567E+05 -2.345678E+05 -3.456789E+05 -4.567891E+02 -5.678912E+03\r\n");
         return joraven::Form36::affiche(d02, "Z");
       }},
      {"Form46", [](const Bench& b) -> QWidget* { return b.settlements() ? calvorin::Form46::load() : nullptr; }},
      {"Form10 CALVORIN",
       [](const Bench& b) -> QWidget* { return b.settlements() ? results::afficheResultats(1, nullptr) : nullptr; }},
      {"Form25",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
         return w ? calvorin::ouvreChargementsCourants(1, w->Grid1) : nullptr;
       }},
      {"Form26", [](const Bench& b) { return generator(b, calvorin::ouvreForm26, false); }},
      {"Form27", [](const Bench& b) { return generator(b, calvorin::ouvreForm27, false); }},
      {"Form28", [](const Bench& b) { return generator(b, calvorin::ouvreForm28, false); }},
      {"Form28 with its loads",
       [](const Bench& b) -> QWidget* {
         QWidget* w = generator(b, calvorin::ouvreForm28, false);
         if (!w) return nullptr;
         const std::pair<const char*, const char*> typed[] = {
             {"Text6", "0"},  {"Text8", "0"},  {"Text9", "0"},  {"Text5", "10"}, {"Text4", "20"},   {"Text7", "30"},
             {"Text1", "4"},  {"Text2", "10"}, {"Text3", "25"}, {"Text10", "25"}, {"Text11", "10"}};
         // The boxes are found by object name. setText sends textChanged but neither textEdited
         // nor editingFinished, so code waiting for those two does not run here. All the values
         // must be in place before Command2 is clicked.
         for (const auto& [box, text] : typed) w->findChild<QLineEdit*>(box)->setText(text);
         w->findChild<QPushButton*>("Command2")->click();
         return w;
       }},
      {"Form29", [](const Bench&) -> QWidget* { return calvorin::ouvreForm29(); }},
      {"Form12", [](const Bench& b) { return generator(b, calvorin::ouvreForm12, true); }},
      {"Form13", [](const Bench& b) { return generator(b, calvorin::ouvreForm13, true); }},
      {"Form14", [](const Bench& b) { return generator(b, calvorin::ouvreForm14, true); }},
      {"Form15", [](const Bench& b) { return generator(b, calvorin::ouvreForm15, true); }},
      {"Form16",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.show<QWidget>("Afficher_Haliko", "Form16");
       }},
      {"Form45",
       [](const Bench& b) -> QWidget* {
         b.layers();
         auto* w = b.show<Form16>("Afficher_Haliko", "Form16");
         return w ? Form45::ouvre(w, w->Grid1, 1) : nullptr;
       }},
      {"Form37", [](const Bench&) -> QWidget* { return haliko::Form37::load(); }},
      {"Form47", [](const Bench&) -> QWidget* { return haliko::Form47::load(); }},
      {"Form62", [](const Bench&) -> QWidget* { return haliko::Form62::load(); }},
      {"Form17",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.show<QWidget>("Afficher_Quendra", "Form17");
       }},
      {"Form35",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         return w ? w->Command29_Click() : nullptr;
       }},
      {"Form17 extended",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         if (w) w->Option2->click();
         return w;
       }},
      {"Form33",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         if (!w) return nullptr;
         // The signal is sent directly, so the grid need not be on the tab in front nor the cell
         // in view, as a real double-click would demand. It returns no window, hence the search by
         // name.
         emit w->Grid1->cellDoubleClicked(1, 6);
         return topLevel("Form33");
       }},
      {"Form32",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         if (!w) return nullptr;
         emit w->Grid2->cellDoubleClicked(1, 9);
         return topLevel("Form32");
       }},
      {"frmGraphostrival", [](const Bench& b) -> QWidget* { return b.combinationCharts(); }},
      {"Form21",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.show<QWidget>("Afficher_Sartovine", "Form21");
       }},
      {"Form44", [](const Bench&) -> QWidget* { return Form44::load(); }},
      {"Form60", [](const Bench&) -> QWidget* { return validation::Form60::load(); }},
      {"frmvalid", [](const Bench&) -> QWidget* { return validation::frmvalid::load(); }},
      {"frmMot_passe2", [](const Bench&) -> QWidget* { return validation::FrmMotPasse2::load([] {}); }},
      {"frmTarvelo",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.footing();
       }},
      {"Form41",
       [](const Bench& b) -> QWidget* {
         b.layers();
         tarvelo::FrmTarvelo* w = b.footing();
         if (!w) return nullptr;
         // The click returns no window, so the one it opened is taken from Form41::loaded(), which
         // has to be asked afterwards.
         w->Command34->click();
         return tarvelo::Form41::loaded();
       }},
      {"Form10 TARVELO",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.tarveloResults();
       }},
      {"Form49",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.pile();
       }},
      {"Form49 reopened",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         if (!w) return nullptr;
         w->Command1->click();  // Valider
         // The module window sits inside a QMdiSubWindow, its parent; closing that frame is what a
         // user does with the title bar's close button.
         w->parentWidget()->close();
         // A deleteLater waits for the event loop, which is not reached inside this function.
         // Delivering the deletions now lets the old window go before the session is asked for it.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         // If the first window is still loaded, show could hand back the old one and the row would
         // prove nothing, so null is returned and the row fails.
         if (b.s().windowAs<windaxel::Form49>("Form49")) return nullptr;
         auto* again = b.show<windaxel::Form49>("Afficher_WindAxel", "Form49");
         if (again) again->SSTab1->setCurrentIndex(1);
         return again;
       }},
      {"Form50",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         return w ? Form50::load(w->Grid1, 1, 5, false) : nullptr;
       }},
      {"Form51",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         return w ? Form51::load(w->Grid1, 1, 4, "1.2") : nullptr;
       }},
      {"Form53",
       [](const Bench& b) -> QWidget* {
         windaxel::Form49* w = b.pile();
         return w ? Form53::load(8, w->Grid1) : nullptr;
       }},
      {"Form18",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.show<QWidget>("Afficher_Dorima", "Form18");
       }},
      {"Form20",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.show<QWidget>("Afficher_joraven", "Form20");
       }},
      {"Form20 with its loadings",
       [](const Bench& b) -> QWidget* {
         b.layers();
         auto* w = b.show<Form20>("Afficher_joraven", "Form20");
         if (w)
           for (QCheckBox* c : {w->Check2, w->Check3}) c->click();
         return w;
       }},
      {"Form8",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form20>("Afficher_joraven", "Form20");
         return w ? Form8::ouvre(w) : nullptr;
       }},
      {"Form10 WINDAXEL",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.windaxelResults();
       }},
      {"frmImpression",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.windaxelResults() ? printing::frmImpression::load() : nullptr;
       }},
      {"Form63",
       [](const Bench& b) -> QWidget* {
         b.layers();
         b.pile();
         // chargeForm63 gives a reference, so its address is the window under test. The layers and
         // the pile window are put in place before it is called.
         return &chargeForm63();
       }},
      {"Form63 in a 1024 x 768 main window",
       [](const Bench& b) -> QWidget* {
         // The main window shrinks before anything opens, so each window is placed in the smaller
         // client area, and the test then measures the fit against that same area.
         b.main->resize(1024, 768);
         b.layers();
         b.pile();
         return &chargeForm63();
       }},
      {"Form2", [](const Bench&) -> QWidget* { return Form2::ouvre(); }},
      {"frmGraphique_général",
       [](const Bench&) -> QWidget* { return frmGraphique_general::charge(true, tailleFenetre3D()); }},
      {"Mise_Forme axes",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return formatting(b, 6);
       }},
      {"Mise_Forme chart",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return formatting(b, 1);
       }},
      {"Mise_Forme title",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return formatting(b, 2);
       }},
      {"Mise_Forme legend",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return formatting(b, 5);
       }},
      {"Mise_Forme curve",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return formatting(b, 7);
       }},
      {"Form54", [](const Bench&) -> QWidget* { return Form54::ouvre({}, "50"); }},
      {"Form34",
       [](const Bench&) -> QWidget* {
         legacy::EntreesCourbes e;
         e.Type_Courbe = 10;
         e.Increment_Haliko = 51;
         return Form34::charge(e);
       }},
      {"Form31", [](const Bench&) -> QWidget* { return Form31::charge(""); }},
      {"Form4", [](const Bench&) -> QWidget* { return legacy::afficheForm4(); }},
      {"Form61", [](const Bench&) -> QWidget* { return legacy::afficheForm61(legacy::Previsualisation::Scene); }},
  };
  return table;
}

const gelva::testing::FrenchCaptions& frenchCaptions() {
  // Read once, on first use, since both language tables are loaded from the data folder. Both are
  // needed: a French caption counts as a fault only where an English text exists for it.
  static const gelva::testing::FrenchCaptions captions(
      translation::loadLanguage(GELVA_DATA_DIR, kFrench).load.tables,
      translation::loadLanguage(GELVA_DATA_DIR, kEnglish).load.tables);
  return captions;
}

// The window's outer rectangle where it shows: its frame in the main window's client area, or
// on the screen.
QRect outerRect(QWidget* w) {
  // A QMdiSubWindow's geometry is relative to the client area's viewport, so it can be compared
  // with viewport()->rect() as it is. The other branch gives screen coordinates and must not be
  // compared with that rectangle.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return frame->geometry();
  return w->window()->frameGeometry();
}

// The windows Escape leaves open: the main and start windows, the module, database, results,
// chart, 3D and figure windows, the waits, and the coherence question, which only its button
// answers. Every other window is a dialog, and Escape closes it.
const QSet<QString>& keptOnEscape() {
  // These are object names, not the labels of openers(): the CALVORIN, TARVELO and WINDAXEL rows
  // of Form10 share one entry. The Escape test compares both ways, so a window that stays open
  // without being listed fails, and so does a listed one that closes.
  static const QSet<QString> kept = {
      "MDIForm1", "frmAcceuil", "Form3",  "Form16", "Form17",    "Form18",           "Form20",           "Form21",
      "frmTarvelo", "Form49",   "Form10", "Form63",    "Form40",           "frmAttend",        "Form48",
      "Form58",   "Form52",     "Form19", "Form46", "frmGraphostrival", "frmGraphique_général", "Form4",
      "Form61",   "Form31",     "Form34",
  };
  return kept;
}

}  // namespace

// Each test makes its own bench, in the language it needs, so no window, setting or scripted
// answer is carried over from one row to the next.
class EveryWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> bench_;
  // Windows the bench may not own. They are guarded pointers because Escape, a parent or an
  // earlier deletion in cleanup can destroy a window first; the entry then reads as null.
  QList<QPointer<QWidget>> loose_;

 private slots:
  // Qt Test runs this after each row, also after a failed one. The windows go before the bench,
  // whose main window is still needed for the comparison. For a window inside the main window,
  // w->window() is the main window itself, which the bench keeps. For one on its own both entries
  // are the same widget, and the second is null once the first is deleted.
  void cleanup() {
    for (const QPointer<QWidget>& w : loose_)
      if (w && w != bench_->main) delete w.data();
    loose_.clear();
    bench_.reset();
  }

  void everyWindowShowsItsTextsWhole_data() {
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("language");
    // Every opener in French, then every opener in English. The label and the language make the
    // row name, such as "Form16 en", by which a single row can be run.
    for (int language : {kFrench, kEnglish})
      for (size_t i = 0; i < openers().size(); ++i)
        QTest::newRow(QString("%1 %2").arg(openers()[i].window, language == kFrench ? "fr" : "en").toUtf8())
            << static_cast<int>(i) << language;
  }

  void everyWindowShowsItsTextsWhole() {
    QFETCH(int, opener);
    QFETCH(int, language);
    // The language is given to the bench before the opener runs, so the window is loaded with its
    // texts in that language and not switched afterwards.
    bench_ = std::make_unique<Bench>(language);
    QWidget* w = openers()[static_cast<size_t>(opener)].open(*bench_);
    QVERIFY2(w, "the window did not open");
    // Noted before the checks below, because a failed QVERIFY returns from the function at once
    // and cleanup must still find the window.
    loose_ << w << w->window();
    // Lets the pending show, resize and layout events run; measuring earlier would judge controls
    // that do not yet have their final places.
    QCoreApplication::processEvents();
    QVERIFY(w->isVisible());

    // One entry for each control at fault, so a single failure message lists them all.
    const QStringList clipped = gelva::testing::clippedControls(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));

    // In English no caption that has an English text shows the French one.
    if (language == kEnglish) {
      // A window inside the main window is searched alone, since its window() is the main window
      // with every menu and tool bar. A window on its own is searched from its top.
      const QStringList french = frenchCaptions().in(w->window() == bench_->main ? w : w->window());
      QVERIFY2(french.isEmpty(), qPrintable(french.join("\n")));
    }

    // The title in the title bar beside its buttons: of a window of the main window, and of a
    // window on its own as the desktop draws it.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Form16 gives its QMdiSubWindow, a dialog on its own gives itself, and the main window leaves
    // frame null, so its title is not measured.
    if (!frame && w->window() != bench_->main) frame = w->window();
    // The shortfall is in pixels: above zero the title is cut, while zero or less means it fits,
    // perhaps with room to spare.
    if (frame)
      QVERIFY2(titleShortfall(frame) <= 0,
               qPrintable(QString("title %1 px too wide: %2").arg(titleShortfall(frame)).arg(frame->windowTitle())));

    // The viewport's own rectangle starts at 0,0, the same origin as the geometry of a frame
    // inside it.
    const QRect area = bench_->main->mdiArea()->viewport()->rect();
    const QRect outer = outerRect(w);
    const auto text = [](const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    // Windows inside the main window must fit its client area entirely. The second branch leaves
    // out the main window, which is the room itself, and frameless windows, which have no title
    // bar to keep in reach.
    if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
      QVERIFY2(area.contains(outer), qPrintable(text(outer) + " in " + text(area)));
    } else if (QWidget* own = w->window(); own != bench_->main && !(own->windowFlags() & Qt::FramelessWindowHint)) {
      // A window of its own keeps its title bar on the screen: its place leaves room for the
      // frame the desktop draws around it (none offscreen, where the room is what one draws).
      const QRect place = frameRect(own), screen = own->screen()->availableGeometry();
      QVERIFY2(place.top() >= screen.top() && place.left() >= screen.left(), qPrintable(text(place) + " on " + text(screen)));
      // A window larger than the screen cannot be held whole, so only its top left corner is
      // required. On a 1280 x 800 screen, a 1400 x 700 window at 0,0 passes by the check above and
      // skips this one; a 600 x 400 window at 900,0 fails here.
      if (place.width() <= screen.width() && place.height() <= screen.height())
        QVERIFY2(screen.contains(place), qPrintable(text(place) + " on " + text(screen)));
    }
  }

  // Escape, reaching the window as a user's key does (from the control with the focus), closes
  // a dialog as its Cancel does and leaves every other window open.
  void escapeClosesDialogsOnly_data() {
    QTest::addColumn<int>("opener");
    for (size_t i = 0; i < openers().size(); ++i)
      QTest::newRow(openers()[i].window) << static_cast<int>(i);
  }

  void escapeClosesDialogsOnly() {
    QFETCH(int, opener);
    bench_ = std::make_unique<Bench>();
    QWidget* w = openers()[static_cast<size_t>(opener)].open(*bench_);
    QVERIFY2(w, "the window did not open");
    loose_ << w << w->window();
    QCoreApplication::processEvents();
    // Copied before the key is sent: Escape may delete the window, and w must not be used after
    // that.
    const QString name = w->objectName();
    QPointer<QWidget> shown = w;
    // focusWidget() is the child that holds the focus, or would get it when the window becomes
    // active. A window without one receives the key itself.
    QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(focus, Qt::Key_Escape);
    // A dialog that deletes itself on closing is only marked for deletion by the key; this carries
    // the deletion out so that shown turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleted and merely hidden both count as closed.
    const bool open = shown && shown->isVisible();
    // Form10, which is listed, must stay open, and Form39, which is not, must close; either
    // mismatch fails with the window's name and what it did.
    QVERIFY2(open == keptOnEscape().contains(name), qPrintable(name + (open ? " stayed open" : " closed")));
  }

  // The title dialog of a new project ends only by OK: Escape leaves it.
  void escapeKeepsTheTitleOfANewProject() {
    bench_ = std::make_unique<Bench>();
    // The same window opened from the menu is in openers() and does close on Escape, since Form30
    // is not in keptOnEscape(). Here load(true) asks for the form of a new project.
    QPointer<Form30> w = Form30::load(true);
    QVERIFY(w);
    QTest::keyClick(w->Text(1), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w && w->isVisible());
  }

  // Enter presses the button that has the focus, even where another is the default, in a dialog
  // and in a module window; with the focus elsewhere it presses the default button.
  void enterPressesTheFocusedOrTheDefaultButton() {
    bench_ = std::make_unique<Bench>();
    Session& s = bench_->s();
    auto* calvorin = bench_->show<Form3>("Afficher_Calvorin", "Form3");
    QVERIFY(calvorin);
    QPointer<QWidget> chooser = calvorin::ouvreChargementsCourants(1, calvorin->Grid2);
    QVERIFY(chooser);
    // With Option1 chosen, Valider would open Form26. Its absence below shows that Enter did not
    // reach the default button.
    chooser->findChild<QRadioButton*>("Option1")->click();
    auto* annuler = chooser->findChild<QPushButton*>("Command2");
    annuler->setFocus();
    QTest::keyClick(annuler, Qt::Key_Return);
    // Without this the closed chooser could still await its deletion, and the guarded pointer
    // would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!chooser);                   // Annuler, not the default Valider:
    QVERIFY(!s.isLoaded("Form26"));      // no generator opened

    auto* tabs = calvorin->findChild<QTabWidget*>("SSTab1");
    tabs->setCurrentIndex(0);
    QPushButton* suivant = nullptr;
    // Only the page in front is searched, so the button found is one the user can see and focus.
    for (QPushButton* b : tabs->currentWidget()->findChildren<QPushButton*>())
      if (b->text() == QString("Suivant")) suivant = b;
    QVERIFY(suivant);
    suivant->setFocus();
    // The keypad's Enter is a different key code from Return, which was sent above; between them
    // both keys are tried.
    QTest::keyClick(suivant, Qt::Key_Enter, Qt::KeypadModifier);
    // From tab 0 to tab 1: the focused button was pressed and moved on by one page.
    QCOMPARE(tabs->currentIndex(), 1);

    // The layer chooser: Enter in its list writes the layer chosen into the cell.
    bench_->layers();
    windaxel::Form49* w = bench_->pile();
    QVERIFY(w);
    QPointer<Form39> layers = ouvreChoixCouche(8, w->Grid1, 3, 1);
    QVERIFY(layers);
    // The precondition of what follows: the focus will be in Combo1, which is not a button, so
    // Return has to go to the default button, Command1.
    QVERIFY(layers->Command1->isDefault());
    // Index 2 is "Sable et graviers" among the bench's layers, the text expected in row 3, column
    // 1 once the chooser has closed.
    layers->Combo1->setCurrentIndex(2);
    layers->Combo1->setFocus();
    QTest::keyClick(layers->Combo1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!layers);
    QCOMPARE(GridAdapter(w->Grid1).TextMatrix(3, 1), QString("Sable et graviers"));
  }

  // An English session heads its grids and result tables from the English templates.
  void englishHeadingsInAnEnglishSession() {
    bench_ = std::make_unique<Bench>(kEnglish);
    bench_->layers();
    auto* db = bench_->show<Form22>("Base_caract", "Form22");
    QVERIFY(db);
    // Row 0 is the heading row of a grid.
    QCOMPARE(GridAdapter(db->Grid1).TextMatrix(0, 1), QString("Layer name"));
    results::Form10* r = bench_->windaxelResults();
    QVERIFY(r);
    QCOMPARE(GridAdapter(r->ongletTableau().Grid1()).TextMatrix(0, 4), QString("QSLSqp (kN)"));
    QCOMPARE(r->quantites().chooser(3)->currentText(), QString("QSLSqp (kN)"));  // the chart chooser names it alike
  }

  // A window's title has one form from its loading on: the pile windows name the pile they hold
  // before any switch, and QUENDRA's names the module's work, not just the module.
  void titlesHaveOneFormFromTheStart() {
    bench_ = std::make_unique<Bench>(kEnglish);
    Session& s = bench_->s();
    const struct {
      const char* entry;
      // The titles are looked up after the bench is made, so they are the English texts. The
      // joraven window adds the number of its pile, 1, from the start.
      const char* window;
      QString title;
    } cases[] = {{"Afficher_Haliko", "Form16", s.TabTXT(656 + 1)},
                 {"Afficher_joraven", "Form20", s.TabTXT(713) + " 1"},
                 {"Afficher_Quendra", "Form17", s.TabTXT(1052)}};
    for (const auto& c : cases) {
      QWidget* w = bench_->show<QWidget>(c.entry, c.window);
      QVERIFY2(w, c.window);
      QCOMPARE(w->windowTitle(), c.title);
      // The title is held twice, by the window and by the frame that draws it; both must agree, or
      // the title bar would show something else.
      QCOMPARE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->windowTitle(), c.title);
    }
    // The loop compares the title with the same table entry, so it would pass whatever that entry
    // says. This checks the entry itself.
    QVERIFY(s.TabTXT(1052).startsWith("QUENDRA - "));
  }

  // The walk sees a caption made longer than its control, on a tab not in front.
  void aLongerCaptionIsCaught() {
    bench_ = std::make_unique<Bench>(kFrench);
    auto* w = bench_->show<windaxel::Form49>("Afficher_WindAxel", "Form49");
    QVERIFY(w);
    // The window has to start without a finding, so that whatever is found later comes from the
    // longer caption.
    QVERIFY(gelva::testing::clippedControls(w).isEmpty());
    w->SSTab1->setCurrentIndex(0);
    // Four times 20 characters are added to the caption, 80 in all, and the control is not resized
    // by the test.
    w->Option3->setText(w->Option3->text() + QString(" et encore plus long").repeated(4));
    // The caption itself, and the frame its layout can no longer hold.
    const QStringList clipped = gelva::testing::clippedControls(w);
    // Exactly one entry for the caption: none would mean the walk missed it, two that it reported
    // the same control twice. The bound of two below leaves room for the frame around it and
    // nothing more.
    QCOMPARE(clipped.filter(QRegularExpression("^Option3: text ")).size(), 1);
    QVERIFY2(clipped.size() <= 2, qPrintable(clipped.join("\n")));
    // The walk looks at pages that are not in front, and must leave the user's page, tab 0, in
    // front when it is done.
    QCOMPARE(w->SSTab1->currentIndex(), 0);
  }
};

// Supplies main() with a QApplication and runs the slots. As the Q_OBJECT class is declared in
// this .cpp, its moc output has to be included after it.
QTEST_MAIN(EveryWindowTest)
#include "every_window_uitest.moc"
