// Where the dialogs that a window calls open: centred over that window (over the client area
// for the main window), inside their room (the main window's client area for a window in it,
// and for one on its own that fits there, else the screen, title bar included), not in a corner
// far from the grid that
// called them, nor over a main window smaller than the desktop then makes it; and an import
// window stays in front once its own refusal is read.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "app/ui/program_bench.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form25.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/dorima/ui/form18.h"
#include "calc/dorima/ui/form57.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form62.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form36.h"
#include "calc/joraven/ui/form8.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/form35.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form50.h"
#include "calc/windaxel/ui/form51.h"
#include "app/ui/frame_setup.h"
#include "app/ui/modal_watch.h"
#include "charts/ui/mise_forme.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/child_window.h"
#include "project/project_lock.h"
#include "project/projet_fichier.h"
#include "soildb/ui/database_links.h"
#include "tools/validation/ui/frmvalid.h"
#include "tools/validation/ui/password_dialogs.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/frm_impression.h"
#include "modules/ui/form53.h"
#include "soildb/ui/form39.h"

using namespace gelva;
using Bench = gelva::testing::ProgramBench;

namespace {

// The window's frame and its room, in global coordinates: a window of its own with the frame
// the desktop draws around it, title bar included.
QWidget* frameOf(QWidget* w) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
  return w->window();
}
// A dialog of its own stands over the main window's client area, below its menus and tool bars,
// when it fits there; else on the screen.
QRect roomOf(QWidget* frame) {
  if (!frame->isWindow()) return {frame->parentWidget()->mapToGlobal(QPoint()), frame->parentWidget()->size()};
  const QRect screen = frame->screen()->availableGeometry();
  if (const auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data())) {
    const QWidget* area = main->mdiArea()->viewport();
    const QRect client = QRect(area->mapToGlobal(QPoint()), area->size()) & screen;
    if (client.width() >= frameRect(frame).width() && client.height() >= frameRect(frame).height()) return client;
  }
  return screen;
}
// Where the caller stands: its frame, or the client area of the main window.
QRect callerRect(QWidget* caller) {
  if (auto* main = qobject_cast<MDIForm1*>(caller)) {
    QWidget* area = main->mdiArea()->viewport();
    return {area->mapToGlobal(QPoint()), area->size()};
  }
  return frameRect(caller);
}

QWidget* button(QWidget* w, const char* name) { return w ? w->findChild<QPushButton*>(name) : nullptr; }

// Empty when `dialog` stands inside its room, centred over `caller` as far as the room lets it
// (the test screen is smaller than the main window: a dialog of its own may not reach a caller
// at its right); else where it stands.
QString offItsCaller(QWidget* dialog, QWidget* caller) {
  const QRect place = frameRect(dialog), over = callerRect(caller), room = roomOf(frameOf(dialog));
  if (!room.contains(place))
    return QString("%1,%2 %3x%4 outside its room").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
  QRect nearest = place;
  nearest.moveCenter(over.center());
  nearest.moveLeft(std::clamp(nearest.left(), room.left(), room.right() + 1 - nearest.width()));
  nearest.moveTop(std::clamp(nearest.top(), room.top(), room.bottom() + 1 - nearest.height()));
  const QPoint apart = place.topLeft() - nearest.topLeft();
  if (std::abs(apart.x()) <= 1 && std::abs(apart.y()) <= 1) return {};
  return QString("%1,%2 from where it belongs").arg(apart.x()).arg(apart.y());
}

// A chooser a grid cell opens: the grid's tab shown, the cell double-clicked; the top-level
// window named `chooser` that it opened.
QWidget* doubleClickCell(QTabWidget* tabs, QTableWidget* grid, int row, int col, const char* chooser) {
  for (QWidget* w = grid; w; w = w->parentWidget())
    if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
  QCoreApplication::processEvents();
  grid->scrollTo(grid->model()->index(row, col));
  const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == chooser && w->isVisible()) return w;
  return nullptr;
}

struct Case {
  const char* dialog;
  const char* caller;
  std::function<QWidget*(const Bench&)> open;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"Form39", "Form49",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         return w ? ouvreChoixCouche(8, w->Grid1, 3, 1) : nullptr;
       }},
      {"Form25", "Form3",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
         return w ? calvorin::ouvreChargementsCourants(1, w->Grid2) : nullptr;
       }},
      {"Form28", "Form3",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
         return w ? calvorin::ouvreForm28(w->Grid2) : nullptr;
       }},
      {"Form14", "Form3",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form3>("Afficher_Calvorin", "Form3");
         return w ? calvorin::ouvreForm14(w->Grid5) : nullptr;
       }},
      {"Form53", "Form49",
       [](const Bench& b) -> QWidget* {
         windaxel::Form49* w = b.pile();
         if (QWidget* c = button(w, "Command22")) static_cast<QPushButton*>(c)->click();
         return Form53::loaded();
       }},
      {"Form37", "Form16",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form16>("Afficher_Haliko", "Form16");
         if (!w) return nullptr;
         w->findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
         static_cast<QPushButton*>(button(w, "Command30"))->click();
         return b.s().window("Form37");
       }},
      {"Form43", "Form18",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<QWidget>("Afficher_Dorima", "Form18");
         if (!w) return nullptr;
         w->findChild<QLineEdit*>("Text5")->setText("1");  // data the window accepts
         if (QWidget* c = button(w, "Command22")) static_cast<QPushButton*>(c)->click();
         return b.s().window("Form43");
       }},
      {"Form35", "Form17",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         return w ? w->Command29_Click() : nullptr;
       }},
      {"Form57", "Form18",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<QWidget>("Afficher_Dorima", "Form18");
         if (!w) return nullptr;
         w->findChild<QLineEdit*>("Text5")->setText("1");  // data the window accepts
         if (QWidget* c = button(w, "Command26")) static_cast<QPushButton*>(c)->click();
         return b.s().window("Form57");
       }},
      {"Form50", "Form49",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         return w ? Form50::load(w->Grid1, 1, 5, false) : nullptr;
       }},
      {"Form51", "Form49",
       [](const Bench& b) -> QWidget* {
         b.layers();
         windaxel::Form49* w = b.pile();
         return w ? Form51::load(w->Grid1, 1, 4, "1.2") : nullptr;
       }},
      {"Mise_Forme", "frmTarvelo",
       [](const Bench& b) -> QWidget* {
         tarvelo::FrmTarvelo* w = b.footing();
         if (!w) return nullptr;
         w->GraphPressio();
         const charts::Rect band = w->tvqChart->disposition().bandeY;
         QTest::mouseClick(w->tvqChart, Qt::LeftButton, {},
                           QPoint(qRound(band.x + band.largeur / 2), qRound(band.y + band.hauteur / 2)));
         return Mise_Forme::ouvre();
       }},
      {"Form36", "Form20",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form20>("Afficher_joraven", "Form20");
         const auto d02 = b.project("quai_1.D02");
         gelva::testing::ScratchProgramFolder::writeAt(d02, "Quai\r\n13/12/2026\r\n1 2 3 4 5\r\n1 2 3 4 5\r\n");
         return w ? joraven::Form36::affiche(d02, "A", w) : nullptr;
       }},
      {"Form8", "Form20",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form20>("Afficher_joraven", "Form20");
         return w ? Form8::ouvre(w) : nullptr;
       }},
      {"Form40", "Form20",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form20>("Afficher_joraven", "Form20");
         return w ? Form40::load(w) : nullptr;
       }},
      {"Form44", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("OSTRIVAL", "Form44"); }},
      {"Form60", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Validation", "Form60"); }},
      {"frmMot_passe2", "frmvalid",
       [](const Bench&) -> QWidget* {
         QWidget* tool = validation::frmvalid::load();
         return tool ? validation::FrmMotPasse2::load([] {}, tool) : nullptr;
       }},
      {"Form6", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Importer", "Form6"); }},
      {"Form30", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Titre_et_commentaires", "Form30"); }},
      {"frmImpression", "Form10",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.windaxelResults() ? printing::frmImpression::load() : nullptr;
       }},
      {"Form24", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Supp_Résult", "Form24"); }},
      {"Form55", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Num_Fig", "Form55"); }},
      {"Form41", "frmTarvelo",
       [](const Bench& b) -> QWidget* {
         tarvelo::FrmTarvelo* w = b.footing();
         if (!w) return nullptr;
         w->Command34->click();
         return b.s().window("Form41");
       }},
      {"Form19", "frmTarvelo",
       [](const Bench& b) -> QWidget* {
         tarvelo::FrmTarvelo* w = b.footing();
         if (!w) return nullptr;
         w->Command1->click();
         return b.s().window("Form19");
       }},
      {"Form33", "Form17",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         return w ? doubleClickCell(w->SSTab1, w->Grid1, 1, 6, "Form33") : nullptr;
       }},
      {"Form32", "Form17",
       [](const Bench& b) -> QWidget* {
         auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
         return w ? doubleClickCell(w->SSTab1, w->Grid2, 1, 9, "Form32") : nullptr;
       }},
  };
  return table;
}

}  // namespace

class DialogPlacesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> bench_;

 private slots:
  void cleanup() { bench_.reset(); }

  void aDialogOpensOverItsCaller_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases().size(); ++i)
      QTest::newRow(QString("%1 over %2").arg(cases()[i].dialog, cases()[i].caller).toUtf8()) << static_cast<int>(i);
  }

  void aDialogOpensOverItsCaller() {
    QFETCH(int, index);
    const Case& c = cases()[static_cast<size_t>(index)];
    bench_ = std::make_unique<Bench>();
    QWidget* dialog = c.open(*bench_);
    QVERIFY2(dialog, "the dialog did not open");
    QCoreApplication::processEvents();
    QWidget* caller = QString(c.caller) == "MDIForm1" ? bench_->main : bench_->s().window(c.caller);
    QVERIFY(caller);
    const QString off = offItsCaller(dialog, caller);
    QVERIFY2(off.isEmpty(), qPrintable(off));
  }

  // The coherence question, asked while a module window validates, stands over that window.
  void theCoherenceQuestionStandsOverItsModuleWindow() {
    bench_ = std::make_unique<Bench>();
    bench_->layers();
    bench_->s().soilDatabase().setCoherenceQuestion(std::make_unique<Form52Question>());
    auto* w = bench_->show<Form20>("Afficher_joraven", "Form20");
    QVERIFY(w);
    frameOf(w)->move(500, 120);  // away from the middle of the client area
    w->Text9->setText("Quai");
    w->Text10->setText("2");
    w->Text1->setText("0.6");
    w->Text2->setText("0");
    const QStringList row = {"Argile limoneuse grise", "-3", "10", "0", "1", "", "", "1", "0"};
    for (int c = 0; c < row.size(); ++c) GridAdapter(w->Grid1).setTextMatrix(1, c + 1, row[c]);
    QString off = "not asked";
    gelva::testing::whenModalShows([&off, w](QWidget* modal) {
      if (modal->objectName() == "Form52") off = offItsCaller(modal, w);
      if (auto* b = modal->findChild<QPushButton*>("Command1")) b->click();
      else modal->close();
    });
    w->Valider();
    QVERIFY2(off.isEmpty(), qPrintable(off));
  }

  // The program's start places its first windows over the main window at the size the desktop
  // gives it, which comes only after the window is shown: the title dialog of a new project,
  // and the question about a project another copy holds.
  void theStartStandsOverTheMainWindowAtItsSize_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("new project") << false;
    QTest::newRow("a project another copy holds") << true;
  }

  void theStartStandsOverTheMainWindowAtItsSize() {
    QFETCH(bool, held);
    // Where the main window stood when each box was asked over it.
    struct Recording : ScriptedDialogs {
      std::vector<QRect> mains;
      std::vector<QWidget*> parents;

     protected:
      MsgAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                            MsgIcon icon, std::optional<MsgAnswer> defaultButton) override {
        const QWidget* main = Session::instance().mainWindow.data();
        mains.push_back(main ? main->geometry() : QRect());
        parents.push_back(parent);
        return ScriptedDialogs::showMessage(parent, text, title, buttons, icon, defaultButton);
      }
    };
    bench_ = std::make_unique<Bench>();
    Session& s = bench_->s();
    delete bench_->main;
    bench_->main = nullptr;
    auto recording = std::make_unique<Recording>();
    Recording* dialogs = recording.get();
    s.setDialogs(std::move(recording));
    std::optional<ProjectLock> other;
    s.arguments.clear();
    if (held) {
      Projet p;
      p.Titre_Projet = "Quai nord";
      p.setPath(bench_->project("Tenu.gvx").string());
      QVERIFY(!Sauvegarde(p));
      other = ProjectLock::take(p.Chemin_Projet, "l'autre copie");
      s.arguments = QStringList{QString::fromStdString(p.Chemin_Projet)};
      dialogs->answers.push_back(MsgAnswer::No);
    }
    MDIForm1* main = createMainWindow();
    bench_->main = main;
    main->resize(800, 500);  // as it is shown, before the desktop maximises it
    main->show();
    main->MDIForm_Load(-1, MDIForm1::StartWhen::OnScreen);
    if (held) {
      QTRY_VERIFY(!dialogs->messages.empty());
      QCOMPARE(dialogs->parents.front(), static_cast<QWidget*>(main));
      QCOMPARE(dialogs->mains.front(), main->geometry());
      QVERIFY(main->width() > 800);
    } else {
      QTRY_VERIFY(s.isLoaded("Form30"));
      QCoreApplication::processEvents();
      QVERIFY(main->width() > 800);
      const QString off = offItsCaller(s.window("Form30"), main);
      QVERIFY2(off.isEmpty(), qPrintable(off));
    }
  }

  // An import dialog keeps the width it opened with once a file is chosen, whatever its values:
  // the list scrolls sideways, and "Quitter" stays whole in the dialog.
  void anImportKeepsItsWidthOnceAFileIsChosen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("HALIKO settlements from HALIKO results") << "Form62";
    QTest::newRow("DORIMA stresses from HALIKO results") << "Form57";
  }

  void anImportKeepsItsWidthOnceAFileIsChosen() {
    QFETCH(QString, dialog);
    bench_ = std::make_unique<Bench>();
    // A HALIKO increment table of long numbers, over two steps.
    std::string b02 = "\"Pieu du quai nord\", 3\r\nCas Niveau\r\n";
    for (int pas = 1; pas <= 2; ++pas)
      for (const char* z : {"0", "-123.456789012345", "-234.567891234567"})
        b02 += " " + std::to_string(pas) + "  -1.23456789012345E-103 -2.34567890123456E-103 -3.4567890123456E-103 4 5  100  " +
               z + "\r\n";
    b02 += "#zembo###\r\n 2.0  0 0 0 0 0  55  -1.5\r\n";
    gelva::testing::ScratchProgramFolder::writeAt(bench_->project("pieu.B02"), b02);
    FileImportDialog* f = dialog == "Form62" ? static_cast<FileImportDialog*>(haliko::Form62::load())
                                             : static_cast<FileImportDialog*>(dorima::Form57::load());
    QVERIFY(f);
    QVERIFY(f->setDossier(QString::fromStdString(bench_->project("").string())));
    QCoreApplication::processEvents();
    const int largeur = frameRect(f).width();
    const auto found = f->File1->findItems("pieu.B02", Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(f->File1->viewport(), Qt::LeftButton, {}, f->File1->visualItemRect(found.first()).center());
    QCoreApplication::processEvents();
    QVERIFY(f->Grid1->rowCount() > 3);
    QCOMPARE(frameRect(f).width(), largeur);
    QVERIFY(f->rect().contains(f->Command2->geometry()));
  }

  // The profile import refuses a file whose point count holds a blank; once the refusal is
  // read it is still the window in front, not the 3D window behind it.
  void anImportStaysInFrontAfterItsRefusal() {
    bench_ = std::make_unique<Bench>();
    windaxel::Form49* w = bench_->pile();
    QVERIFY(w);
    gelva::testing::ScratchProgramFolder::writeAt(bench_->project("faux.txt"), "1 2\r\n1 2 3\r\n");
    Form53* f = Form53::load(8, w->Grid1);
    f->setDossier(QString::fromStdString(bench_->project("").string()));
    const auto found = f->File1->findItems("faux.txt", Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    f->File1->setCurrentItem(found.first());
    QCOMPARE(bench_->dialogs->messages.size(), size_t{1});
    QCOMPARE(bench_->main->mdiArea()->activeSubWindow(), frameOf(f));
    QVERIFY(f->isEnabled());
  }
};

QTEST_MAIN(DialogPlacesTest)
#include "dialog_places_uitest.moc"
