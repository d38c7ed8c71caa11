/*
 * Drives the perspective window Form4 and the preview window Form61 inside a running main window
 * and judges them mostly by their pixels. init() gives a test its own scratch folder, session and
 * main window, and registers a builder for module 7 that draws the footing of semelle() and counts
 * its runs; cleanup() takes it all down. Tests open windows through afficheForm4() and
 * afficheForm61(), send mouse events, then count dark or coloured pixels in page regions with
 * compte(). A test that needs a closed window destroyed flushes the deferred deletions first.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "base/number_forms.h"
#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "calc/tarvelo/scene_tarvelo.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "legacy/view3d/camera.h"
#include "legacy/view3d/ui/form4.h"
#include "legacy/view3d/ui/curve_preview_opener.h"
#include "legacy/view3d/ui/form61.h"
#include "base/ui/twips.h"

using namespace gelva;
using namespace gelva::legacy;
using gelva::testing::ScratchProgramFolder;

namespace {

// The window's defaults: a 1 m × 3 m footing 1 m down, pressuremeter tests every metre to -5.
tarvelo::DonneesTarvelo semelle() {
  tarvelo::DonneesTarvelo d;
  d.Largeur_B_Tarvelo = 1;
  d.Longueur_L_Tarvelo = 3;
  d.Cote_Zd_Tarvelo = -1;
  d.Cote_TN_Tarvelo = 0;
  const char* cotes[] = {"0", "-1", "-2", "-3", "-4", "-5"};
  // Profil is filled from index 1 while cotes starts at 0, so Profil[1] is at level "0" and
  // Profil[6] at "-5"; Nb_Profil_Tarvelo has to match the 6 rows.
  for (int i = 1; i <= 6; ++i) d.Profil[static_cast<std::size_t>(i)] = {cotes[i - 1], "1000", "10000", 0};
  d.Nb_Profil_Tarvelo = 6;
  d.courant.Charge_Q_Tarvelo = 250.5;
  return d;
}

int compte(const QImage& image, QRect zone, const std::function<bool(QRgb)>& quoi) {
  // Cutting the zone to the image keeps pixel() within range, and a zone wholly outside counts 0.
  // bottom() and right() are inclusive in QRect: QRect(0, 0, 2, 2) covers four pixels.
  zone &= image.rect();
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) n += quoi(image.pixel(x, y));
  return n;
}
// The alpha test leaves out transparent pixels, whose colour may read as black. The limit lets
// some strong colours through: pure red has a grey of 87 and counts as dark, pure green has 127
// and does not.
bool sombre(QRgb c) { return qAlpha(c) > 0 && qGray(c) < 100; }

void bouge(QWidget* w, QPoint p = {30, 100}) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  // Delivered straight to the widget and handled before the call returns, so the result can be
  // read at once and the real cursor plays no part.
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

class PerspectiveWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  // Handed out by freshSession() and not deleted here. Tests queue file names in files and read
  // what was shown in messages.
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  // Runs of the module 7 builder since init(), which is how a test sees that a redraw happened.
  int constructions_ = 0;

  Form4* form4() { return Session::instance().windowAs<Form4>("Form4"); }
  Form61* form61() { return Session::instance().windowAs<Form61>("Form61"); }
  // Copies the real pictures into the scratch program folder; without its prive directory the
  // logos of both windows report that they are not loaded.
  void shipPictures() {
    for (const char* name : {"logozb.svg", "nuage1.svg", "logo.svg"})
      folder_->write(std::string("prive/") + name, *readFileBytes(std::string(GELVA_DATA_DIR) + "/prive/" + name, nullptr));
  }
  void clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    shipPictures();
    Session& s = Session::instance();
    main_ = gelva::testing::startedMainWindow();
    s.unload("Form30");
    // Deletes now the objects waiting on deleteLater(), so that a window unloaded above is not
    // still there during the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    constructions_ = 0;
    s.sceneBuilders().enregistre(7, [this](scene3d::Scene3D& sc, const scene3d::LegendesScene& l) {
      ++constructions_;
      tarvelo::scene_tarvelo(sc, semelle(), l);
    });
    s.Module_Courant = 7;
  }

  void cleanup() {
    // The main window goes while its session still exists, then the session, then the folder, the
    // reverse of init().
    delete main_;
    main_ = nullptr;
    Session::reset();
    folder_.reset();
  }

  void form4StandsAtItsPlaceAndDrawsTheTarveloScene() {
    Form4* f = afficheForm4();
    QCOMPARE(form4(), f);
    auto* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(cadre);
    QCOMPARE(cadre->pos(), QPoint(twips::px(60), twips::px(345)));
    QCOMPARE(cadre->size(), QSize(twips::px(4695), twips::px(5100)));
    QCOMPARE(f->windowTitle(), QString::fromUtf8("Graphique Tridimensionnel"));
    QVERIFY(!f->findChild<QLabel*>("Picture1")->isVisible());
    QVERIFY(f->logo().isLoaded());
    // The camera stands back by the largest extent, on the three axes.
    const float recul = distance_camera(Session::instance().scene3D());
    // A zero distance would put the camera at -50 instead of -recul, so the comparisons below need
    // this.
    QVERIFY(recul > 0);
    QCOMPARE(f->camera().Camera_X, -static_cast<double>(recul));
    QCOMPARE(f->camera().Camera_Z, -static_cast<double>(recul));
    // The images stand near the lower right corner of the outer frame, Image2 above Image1.
    auto* image1 = f->findChild<QLabel*>("Image1");
    auto* image2 = f->findChild<QLabel*>("Image2");
    // (within a pixel: the frame's size goes to twips and back)
    auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };
    // Worked out in twips: x is 4695 - 510 = 4185 and y is 5100 - 637.5 = 4462.5; Image2 stands
    // 280.5 higher, at 4182.
    QVERIFY(near(image1->pos(), QPoint(twips::px(4695 - 2 * 255), twips::px(5100 - 2.5 * 255))));
    QVERIFY(near(image2->pos(), QPoint(twips::px(4695 - 2 * 255), twips::px(5100 - 2.5 * 255 - 1.1 * 255))));
    // The scene is drawn inside the window, the line from the corner too.
    const QImage picture = f->picture();
    QVERIFY(compte(picture, QRect(0, 0, 2, 2), sombre) > 0);
    QVERIFY(compte(picture, QRect(20, 60, picture.width() - 40, picture.height() - 80), sombre) > 40);
  }

  void anEmptySceneSetsTheCameraFiftyBack() {
    // The module 7 builder is not picked then: the scene has no extent, the distance is 0 and the
    // camera falls back to -50.
    Session::instance().Module_Courant = 0;
    Form4* f = afficheForm4();
    QCOMPARE(f->Recul_Camera(), 0.0f);
    QCOMPARE(f->camera().Camera_Y, -50.0);
  }

  void mouseMoveShowsTheScaleAndTheHint() {
    Form4* f = afficheForm4();
    bouge(f);
    const QString attendu = QString::fromStdString(CStrSingle(static_cast<float>(f->ScaleHeight())) + "   " +
                                                   CStrSingle(static_cast<float>(f->ScaleWidth())));
    QCOMPARE(f->findChild<QLineEdit*>("Text1")->text(), attendu);
    QCOMPARE(main_->panel(2)->text(),
             QString::fromUtf8("Cette fenêtre affiche une représentation graphique relative à l'étude en cours."));
  }

  void doubleClickRedrawsAndASingleClickDoesNothing() {
    Form4* f = afficheForm4();
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(100, 100));  // may take the focus, which redraws
    // Read after the first click, so a redraw on gaining focus is not counted against the second.
    const int avant = constructions_;
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(constructions_, avant);
    QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(constructions_ > avant);
  }

  void image2OpensAFreshPreviewEachTime() {
    Form4* f = afficheForm4();
    clique(f->findChild<QLabel*>("Image2"));
    Form61* premier = form61();
    QVERIFY(premier);
    QCOMPARE(premier->windowTitle(), Session::instance().TabTXT(187));
    QVERIFY(premier->findChild<QPushButton*>("Command1")->isEnabled());
    auto* cadre = qobject_cast<QMdiSubWindow*>(premier->parentWidget());
    QCOMPARE(cadre->pos(), QPoint(0, 0));
    // The frame of the page: black along 0.05 W.
    const QImage& page = premier->image();
    const int x = static_cast<int>(0.05 * page.width());
    // Three columns absorb a rounding of one pixel either way. The strip covers a third of the
    // height: on a page 900 high, a line one pixel wide gives 300 dark pixels where more than 225
    // are asked.
    QVERIFY(compte(page, QRect(x - 1, page.height() / 3, 3, page.height() / 3), sombre) > page.height() / 4);
    // The scene itself is drawn between the bands.
    QVERIFY(compte(page, QRect(x + 5, page.height() / 5, page.width() - 2 * x - 10, page.height() / 2), sombre) > 40);
    // A QPointer turns null when its window is destroyed, which a plain pointer or a lookup by
    // name would not show once a second Form61 exists.
    QPointer<Form61> ancien(premier);
    clique(f->findChild<QLabel*>("Image2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ancien);
    QVERIFY(form61());
  }

  void copyPutsThePageOnTheClipboardAndCloses() {
    QGuiApplication::clipboard()->setText("avant");
    Form61* f = afficheForm61(Previsualisation::Scene);
    // Held by value, because the button closes the window that owns the image.
    const QImage page = f->image();
    QTest::mouseClick(f->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             page.convertToFormat(QImage::Format_RGB32));
    QVERIFY(!form61());
    QVERIFY(dialogs_->messages.empty());
  }

  void anotherModeLeavesTheAreaBlank() {
    Form61* f = afficheForm61(0);
    QVERIFY(f->findChild<QPushButton*>("Command1")->isEnabled());
    const QImage& page = f->image();
    // White but for the background picture in the top-left corner.
    QCOMPARE(compte(page, QRect(200, 200, page.width() - 200, page.height() - 200), sombre), 0);
    QVERIFY(compte(page, QRect(0, 0, 160, 160), [](QRgb c) { return qGray(c) < 250; }) > 0);
  }

  void closingThePreviewLeavesThePerspectiveWindowItsOwnDrawing() {
    Form4* f = afficheForm4();
    Form61* apercu = afficheForm61(Previsualisation::Scene);
    Session::instance().unload("Form61");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form61());
    Q_UNUSED(apercu);
    f->redessine();
    QVERIFY(compte(f->picture(), QRect(20, 60, f->width() - 40, f->height() - 80), sombre) > 40);
  }

  void missingPicturesLeavePlaceholdersAndTheWindowsOpen() {
    std::filesystem::remove_all(folder_->program() / "prive");
    Form4* f = afficheForm4();
    QVERIFY(!f->logo().isLoaded());
    Form61* apercu = afficheForm61(Previsualisation::Scene);
    QVERIFY(!apercu->logo().isLoaded());
    QVERIFY(apercu->findChild<QPushButton*>("Command1")->isEnabled());
    QVERIFY(dialogs_->messages.empty());
  }

  void theCurvePageTakesTheResultsWindowsChoices() {
    // A stand-in for the results window's profile lists, and a HALIKO window on its third tab.
    QWidget form10;
    for (int j = 1; j <= 5; ++j) {
      auto* liste = new QComboBox(&form10);
      liste->setObjectName(QString("Combo%1").arg(j));
      liste->addItems({Session::instance().TabTXT(758), "Effort", "Moment"});
      // Index 0 is the entry for no quantity: Combo1 picks Effort, Combo2 Moment and the other
      // three nothing.
      liste->setCurrentIndex(j == 2 ? 2 : (j == 1 ? 1 : 0));
    }
    auto* courbes = new QComboBox(&form10);
    courbes->setObjectName("Combo8");
    courbes->addItems({"Incrément - 3", "Incrément - 120"});
    auto* haliko = new QWidget;
    haliko->setObjectName("Form16");
    auto* onglets = new QTabBar(haliko);
    onglets->setObjectName("SSTab2");
    for (int k = 0; k < 10; ++k) onglets->addTab(QString::number(10 - k));
    // Set after the tabs exist, as QTabBar ignores an index out of range; the tab at index 3 is
    // titled 7 (10 - 3).
    onglets->setCurrentIndex(3);
    Session::instance().registerWindow(haliko);
    main_->action("Courbes_couleurs")->setChecked(true);
    Session::instance().graphes().Couleurs_Courbes[3] = 0x0000FF;
    Session::instance().graphes().Couleurs_Courbes[120] = 0x00C000;

    charts::PointStore store;
    for (int n : {3, 120})
      for (int p = 1; p <= 5; ++p) {
        store.set(n, 2, p, static_cast<float>(p));
        // Quantity 1 is read from column 3 and quantity 2 from column 4; column 2 is the position.
        store.set(n, 3, p, static_cast<float>(n * p));
        store.set(n, 4, p, static_cast<float>(-p));
      }
    store.computeBounds(120);
    const ApercuCourbes a = apercuDepuis(form10, store);
    QCOMPARE(a.profils[1].chosen, 2);
    QCOMPARE(a.profils[1].caption, std::string("Moment"));
    QCOMPARE(a.courbes.size(), size_t(2));
    QCOMPARE(a.ongletHaliko, 3);
    QVERIFY(a.Courbes_couleurs && !a.Courbes_Mono);

    Form61* f = afficheForm61(Previsualisation::Courbes, [&a](printing::Canvas& zone, const printing::PageContext& ctx) {
      pageApercuCourbes(zone, ctx, a);
    });
    QVERIFY(f->findChild<QPushButton*>("Command1")->isEnabled());
    const QImage& page = f->image();
    // The first two boxes hold curves, drawn in colour; the frame runs along 0.05 W.
    const int w = page.width(), h = page.height();
    // Saturation parts the coloured curves from black, grey and white, which have none.
    auto couleur = [](QRgb c) { return qAlpha(c) > 0 && QColor::fromRgba(c).hsvSaturation() > 100; };
    QVERIFY(compte(page, QRect(int(0.06 * w), 170, int(0.34 * w), int(0.75 * h) - 170), couleur) > 10);
    // The other boxes show no curve.
    QCOMPARE(compte(page, QRect(int(0.45 * w), 170, int(0.45 * w), int(0.75 * h) - 170), couleur), 0);
    QVERIFY(compte(page, QRect(int(0.05 * w) - 1, h / 3, 3, h / 3), sombre) > h / 4);
    // It has no parent, so the test deletes it; the combo boxes go with form10.
    delete haliko;
  }

  void image1PrintsOnePageAndComesBack() {
    Session& s = Session::instance();
    // With no printer reported, the page goes to a PDF whose name is taken from the queued dialog
    // answers.
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    const auto pdf = folder_->root() / "perspective.pdf";
    dialogs_->files.push_back(QString::fromStdString(pdf.string()));
    Form4* f = afficheForm4();
    auto* image1 = f->findChild<QLabel*>("Image1");
    clique(image1);
    QVERIFY(std::filesystem::exists(pdf));
    QVERIFY(image1->isVisible());
    QCOMPARE(image1->frameShape(), QFrame::NoFrame);
    QVERIFY(dialogs_->messages.empty());
    // A printer that cannot take the page is reported; the window goes on.
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "absent" / "x.pdf").string()));
    // The folder "absent" does not exist, so the file cannot be written; the first print left no
    // message, hence exactly one now.
    clique(image1);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(image1->isVisible());
  }
};

// The class is defined in a source file, so its moc output has to be included below, after the
// class.
QTEST_MAIN(PerspectiveWindowsTest)
#include "printing/ui/printer_choice.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "view3d_windows_uitest.moc"
