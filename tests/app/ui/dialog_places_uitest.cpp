// Where the dialogs that a window calls open: centred over that window (over the client area
// for the main window), inside their room (the main window's client area for a window in it,
// the screen for one on its own, title bar included), not in a corner far from the grid that
// called them; and an import window stays in front once its own refusal is read.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "app/ui/program_bench.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form25.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/dorima/ui/form18.h"
#include "calc/haliko/ui/form16.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form36.h"
#include "calc/joraven/ui/form8.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/form35.h"
#include "calc/windaxel/ui/form50.h"
#include "calc/windaxel/ui/form51.h"
#include "frame/ui/child_window.h"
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
QRect roomOf(QWidget* frame) {
  if (!frame->isWindow()) return {frame->parentWidget()->mapToGlobal(QPoint()), frame->parentWidget()->size()};
  return frame->screen()->availableGeometry();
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
      {"Form6", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Importer", "Form6"); }},
      {"Form30", "MDIForm1", [](const Bench& b) -> QWidget* { return b.show<QWidget>("Titre_et_commentaires", "Form30"); }},
      {"frmImpression", "Form10",
       [](const Bench& b) -> QWidget* {
         b.layers();
         return b.windaxelResults() ? printing::frmImpression::load() : nullptr;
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
    const QRect place = frameRect(dialog), over = callerRect(caller), room = roomOf(frameOf(dialog));
    QVERIFY2(room.contains(place), qPrintable(QString("%1,%2 %3x%4 outside its room").arg(place.x()).arg(place.y())
                                                  .arg(place.width()).arg(place.height())));
    // Centred over its caller, moved no further than the room needs (the test screen is smaller
    // than the main window: a dialog of its own may not reach a caller at its right).
    QRect nearest = place;
    nearest.moveCenter(over.center());
    nearest.moveLeft(std::clamp(nearest.left(), room.left(), room.right() + 1 - nearest.width()));
    nearest.moveTop(std::clamp(nearest.top(), room.top(), room.bottom() + 1 - nearest.height()));
    const QPoint apart = place.topLeft() - nearest.topLeft();
    QVERIFY2(std::abs(apart.x()) <= 1 && std::abs(apart.y()) <= 1,
             qPrintable(QString("%1,%2 from where it belongs").arg(apart.x()).arg(apart.y())));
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
