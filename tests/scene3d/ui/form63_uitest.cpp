#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <limits>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "printing/ui/printer_choice.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_fixtures.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/form63.h"
#include "scene3d/ui/scene_picture.h"
#include "scene3d/ui/scene_refresh.h"
#include "scene3d/view_fit.h"
#include "translation/french_tables.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;

namespace {

const QRgb kJaune = qRgb(255, 255, 192);
const QRgb kBleuFonce = qRgb(0, 0, 128);
const QRgb kRougeFonce = qRgb(128, 0, 0);
const QRgb kNoir = qRgb(0, 0, 0);
const QRgb kBlanc = qRgb(255, 255, 255);

int compte(const QImage& image, QRgb couleur, QRect zone = {}) {
  if (zone.isNull()) zone = image.rect();
  zone &= image.rect();
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
  return n;
}

// The pixel of a point given in picture units.
QPoint pixel(const Form63& f, double u, double v) {
  const scene3d::EchelleImage& e = f.vue().echelle;
  return QPoint(static_cast<int>((u - e.ScaleLeft) * f.image().width() / e.ScaleWidth),
                static_cast<int>((v - e.ScaleTop) * f.image().height() / e.ScaleHeight));
}

const scene3d::TraitEcran* traitLibelle(const Form63& f, const std::string& libelle) {
  for (const auto& t : f.dessin().traits)
    if (t.libelle == libelle) return &t;
  return nullptr;
}

// The box right of and below a label's corner where its first letters are painted.
QRect zoneLibelle(const Form63& f, const scene3d::TraitEcran& t, int largeur) {
  return QRect(pixel(f, t.u2, t.v2) + QPoint(1, 1), QSize(largeur, 12));
}

void bouge(QWidget* w, QPoint p = {2, 2}) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

class Form63Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  int constructions_ = 0;

  Form63* form() { return Session::instance().windowAs<Form63>("Form63"); }
  QMdiSubWindow* cadre() { return qobject_cast<QMdiSubWindow*>(form()->parentWidget()); }
  QWidget* picture() { return form()->findChild<QWidget*>("Picture1"); }
  void clique(const char* nom) { QTest::mouseClick(form()->findChild<QAbstractButton*>(nom), Qt::LeftButton); }
  QMdiSubWindow* autreFenetre() {
    auto* w = new QWidget;
    w->setObjectName("Autre");
    w->resize(200, 150);
    return main_->addChild(w, QPoint(500, 0));
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    constructions_ = 0;
    const scene3d::SceneBuilder uneCouche =
        scene3d::elementsCommunsSeuls([] { return scene3d::essais::uneCouche(); });
    main_ = createMainWindow();
    // After the frame, which registers the module scenes: module 1 draws the test's one layer.
    s.sceneBuilders().enregistre(1, [this, uneCouche](scene3d::Scene3D& sc, const scene3d::LegendesScene& l) {
      ++constructions_;
      uneCouche(sc, l);
    });
    main_->show();
    main_->MDIForm_Load(1280);
    s.unload("Form30");  // the title dialog of a new project plays no part here
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s.Module_Courant = 1;
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void loadedAtStartUpWithItsCaptionsAndHints() {
    QVERIFY(form());
    QCOMPARE(cadre()->geometry().topLeft(), QPoint(0, 0));
    // Half the main window, unless its commands need more.
    QCOMPARE(cadre()->width(), std::max(main_->width() / 2, cadre()->minimumSizeHint().width()));
    QCOMPARE(cadre()->height(), main_->mdiArea()->viewport()->height());
    QVERIFY(!(cadre()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form()->windowTitle(), QString("Graphique Tridimensionnel"));
    QCOMPARE(form()->findChild<QGroupBox*>("Frame2")->title(), QString::fromUtf8("Légendes"));
    QCOMPARE(form()->findChild<QGroupBox*>("Frame3")->title(), QString("Zoom"));
    const char* cases[][2] = {{"Check1", "Couches"}, {"Check7", "Eff/Mom."}, {"Command19", "Copier"},
                              {"Command18", "Imprimer"}};
    for (const auto& c : cases) QCOMPARE(form()->findChild<QAbstractButton*>(c[0])->text(), QString(c[1]));
    for (QCheckBox* box : form()->findChild<QGroupBox*>("Frame2")->findChildren<QCheckBox*>())
      QVERIFY(!box->isChecked());
    QCOMPARE(form()->vue().Angle_X, -15.0);
    QCOMPARE(form()->vue().Angle_Y, -15.0);
    QCOMPARE(form()->vue().echelle.ScaleHeight, 600.0);
    QVERIFY(!form()->Timer1()->isActive());
    QCOMPARE(form()->Timer1()->interval(), 10);
    // Image2 sits at the right end of the tool bar.
    QWidget* barre = form()->findChild<QWidget*>("BarreOutil");
    QWidget* image2 = form()->findChild<QWidget*>("Image2");
    QVERIFY(image2->geometry().right() > barre->width() - 40);

    struct Indice {
      const char* controle;
      const char* texte;
    } indices[] = {{"Command14", "Déplacer la vue."}, {"Command7", "Déplacer la vue."},
                   {"Command13", ""},                 {"Command3", ""},
                   {"Command5", "Recentrer la vue."}, {"Frame1", "Choisir une vue en deux dimensions."},
                   {"Frame3", "Agrandir ou réduire la vue."},
                   {"Picture1", "Faire tourner la vue avec la souris."}};
    for (const auto& i : indices) {
      main_->panel(2)->clear();
      bouge(form()->findChild<QWidget*>(i.controle));
      QCOMPARE(main_->panel(2)->text(), QString::fromUtf8(i.texte));
    }
  }

  void rebuildDrawsTheBlockTheAxesAndTheLabels() {
    actualise_3D(true);
    QCOMPARE(form()->vue().Angle_X, -53.0);
    QCOMPARE(form()->vue().Angle_Y, -37.0);
    const QImage& image = form()->image();
    QCOMPARE(image.size(), picture()->size());
    QVERIFY(compte(image, kBleuFonce) > 200);
    QVERIFY(compte(image, kRougeFonce) > 20);
    QVERIFY(compte(image, kJaune) > image.width() * image.height() * 8 / 10);
    // What the picture shows on screen is that image.
    QCOMPARE(picture()->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(image.width() / 2, image.height() / 2),
             image.pixel(image.width() / 2, image.height() / 2));

    const scene3d::TraitEcran* x = traitLibelle(*form(), "X");
    QVERIFY(x);
    QVERIFY(compte(image, kRougeFonce, zoneLibelle(*form(), *x, 8)) > 5);
    QVERIFY(!traitLibelle(*form(), "S1 : Argile"));

    // Ticking "Couches" rebuilds without a new fit and names the layer.
    const scene3d::VueScene avant = form()->vue();
    const int constructions = constructions_;
    clique("Check1");
    QCOMPARE(constructions_, constructions + 1);
    QCOMPARE(form()->vue().echelle.ScaleHeight, avant.echelle.ScaleHeight);
    const scene3d::TraitEcran* couche = traitLibelle(*form(), "S1 : Argile");
    QVERIFY(couche);
    QVERIFY(compte(form()->image(), kBleuFonce, zoneLibelle(*form(), *couche, 50)) > 30);
    QVERIFY(form()->legendes().couches);
  }

  void activationRebuildsOnceAndKeepsTheView() {
    actualise_3D(true);
    QMdiSubWindow* autre = autreFenetre();
    QCOMPARE(main_->mdiArea()->activeSubWindow(), autre);
    clique("Command10");
    QCOMPARE(form()->vue().Angle_X, 0.0);
    const int constructions = constructions_;
    main_->mdiArea()->setActiveSubWindow(cadre());
    QCOMPARE(constructions_, constructions + 1);
    QCOMPARE(form()->vue().Angle_X, 0.0);
    QCOMPARE(form()->vue().Angle_Y, 0.0);

    // Closed, a rebuild brings a fresh window back without taking the focus.
    main_->mdiArea()->setActiveSubWindow(autre);
    cadre()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form());
    const int avantRecharge = constructions_;
    actualise_3D(false);
    QVERIFY(form());
    QCOMPARE(constructions_, avantRecharge + 1);
    QCOMPARE(main_->mdiArea()->activeSubWindow(), autre);
    QCOMPARE(form()->vue().Angle_X, -15.0);
    QCOMPARE(form()->vue().Angle_Y, -15.0);
    QCOMPARE(form()->vue().echelle.ScaleHeight, 600.0);
    QVERIFY(compte(form()->image(), kBleuFonce) > 0);
    QCOMPARE(rectangleForm63(), cadre()->geometry());
  }

  // A change of the model redraws a view still as its fit left it fitted to the new model (a
  // deeper block stays whole in the picture); a view the user changed stays as the user left it.
  void aFittedViewFollowsTheModelAndAUsersViewStays() {
    Session& s = Session::instance();
    scene3d::ElementsCommunsEntree modele = scene3d::essais::uneCouche();
    s.sceneBuilders().enregistre(1, scene3d::elementsCommunsSeuls([&modele] { return modele; }));
    actualise_3D(true);
    const double hauteur = form()->vue().echelle.ScaleHeight;
    modele.couches = {{"-40", "Argile"}};
    modele.borneZ2 = 40;
    actualise_3D(false);  // the rebuild of a "Valider"
    const scene3d::EchelleImage& e = form()->vue().echelle;
    QVERIFY(e.ScaleHeight > hauteur);
    for (const scene3d::TraitEcran& t : form()->dessin().traits)
      for (const auto& [u, v] : {std::pair{t.u1, t.v1}, std::pair{t.u2, t.v2}})
        QVERIFY2(u >= e.ScaleLeft && u <= e.ScaleLeft + e.ScaleWidth && v >= e.ScaleTop && v <= e.ScaleTop + e.ScaleHeight,
                 qPrintable(QString("%1, %2 outside the picture").arg(u).arg(v)));

    clique("Command17");  // zoomed by the user
    const scene3d::VueScene zoomee = form()->vue();
    modele.couches = {{"-10", "Argile"}};
    modele.borneZ2 = 10;
    actualise_3D(false);
    QVERIFY(scene3d::memeVue(form()->vue(), zoomee));
  }

  void viewButtonsRedrawTheirView() {
    actualise_3D(true);
    struct Plan {
      const char* bouton;
      double x, y;
    } plans[] = {{"Command10", 0, 0}, {"Command11", -90, 0}, {"Command12", -90, 0}};
    for (const auto& p : plans) {
      clique(p.bouton);
      QCOMPARE(form()->vue().Angle_X, p.x);
      QCOMPARE(form()->vue().Angle_Y, p.y);
      // The side views stand upright: the z axis runs down the picture.
      if (p.x != 0) {
        const scene3d::TraitEcran* z = traitLibelle(*form(), "Z");
        QVERIFY(std::abs(z->u2 - z->u1) < 1e-3 && z->v2 > z->v1);
      }
    }
    clique("Command10");
    // Plan view: the x axis runs across, the y axis down.
    const scene3d::TraitEcran* x = traitLibelle(*form(), "X");
    QCOMPARE(x->v1, x->v2);
    QVERIFY(x->u2 > x->u1);

    // Zoom about the centre by a tenth of the height; zooming in never reaches a height of zero.
    const scene3d::EchelleImage e0 = form()->vue().echelle;
    clique("Command20");
    QCOMPARE(form()->vue().echelle.ScaleHeight, e0.ScaleHeight / 0.9);
    QCOMPARE(form()->vue().echelle.ScaleTop + form()->vue().echelle.ScaleHeight / 2,
             e0.ScaleTop + e0.ScaleHeight / 2);
    QCOMPARE(form()->dessin().echelle.ScaleHeight, e0.ScaleHeight / 0.9);  // redrawn
    for (int k = 0; k < 200; ++k) clique("Command17");
    QVERIFY(form()->vue().echelle.ScaleHeight > 0);
    QVERIFY(form()->vue().echelle.ScaleWidth > 0);

    // Pan pad: a tenth of the visible extent, rounded to whole units.
    struct Pas {
      const char* bouton;
      int gauche, haut;
    } pave[] = {{"Command14", 1, 1}, {"Command13", 0, 1},  {"Command3", -1, 1},  {"Command4", 1, 0},
                {"Command9", -1, 0}, {"Command6", 1, -1}, {"Command8", 0, -1}, {"Command7", -1, -1}};
    for (int k = 0; k < 60; ++k) clique("Command20");
    for (const auto& p : pave) {
      const scene3d::EchelleImage avant = form()->vue().echelle;
      clique(p.bouton);
      const scene3d::EchelleImage& apres = form()->vue().echelle;
      QCOMPARE(apres.ScaleLeft - avant.ScaleLeft, p.gauche * std::nearbyint(avant.ScaleWidth / 10));
      QCOMPARE(apres.ScaleTop - avant.ScaleTop, p.haut * std::nearbyint(avant.ScaleHeight / 10));
      QCOMPARE(form()->dessin().echelle.ScaleLeft, apres.ScaleLeft);
    }

    // Centre: the view returns to -53 and -37 with the scale of a refit.
    clique("Command5");
    QCOMPARE(form()->vue().Angle_X, -53.0);
    QCOMPARE(form()->vue().Angle_Y, -37.0);
    const scene3d::EchelleImage centree = form()->vue().echelle;
    clique("Command17");
    actualise_3D(true);
    QCOMPARE(form()->vue().echelle.ScaleHeight, centree.ScaleHeight);
    QCOMPARE(form()->vue().echelle.ScaleLeft, centree.ScaleLeft);
  }

  void mouseTurnsAndZoomsTheView() {
    actualise_3D(true);
    QWidget* p = picture();
    QVERIFY(p->cursor().shape() == Qt::BitmapCursor);  // our own pointer until the first release

    // A left drag up by 0.3 of the picture height turns the view half round the x axis.
    const int h = p->height();
    const int dy = static_cast<int>(std::lround(0.3 * h));
    const QPoint depart(p->width() / 2, h - 10);
    const double angleX = form()->vue().Angle_X;
    const double angleY = form()->vue().Angle_Y;
    QTest::mousePress(p, Qt::LeftButton, {}, depart);
    QVERIFY(form()->vue().Rotation_Souris);
    QVERIFY(p->cursor().shape() == Qt::BitmapCursor);
    QTest::mouseMove(p, depart - QPoint(0, dy));
    const double tour = form()->vue().Angle_X - angleX;
    QVERIFY2(std::abs(tour - (-600.0 * dy / h)) < 1e-9, qPrintable(QString::number(tour)));
    QVERIFY(std::abs(tour + 180) <= 600.0 / h);
    QCOMPARE(form()->vue().Angle_Y, angleY);
    QTest::mouseRelease(p, Qt::LeftButton, {}, depart - QPoint(0, dy));
    QVERIFY(!form()->vue().Rotation_Souris);
    QCOMPARE(p->cursor().shape(), Qt::ArrowCursor);
  }

  void rubberBandZoomsOnItsHeight() {
    QWidget* p = picture();
    const QPoint a(40, 30), b(140, 110);
    struct Cas {
      QPoint de, a;
    } cas[] = {{b, a}, {a, b}};
    std::vector<scene3d::EchelleImage> vues;
    for (const auto& c : cas) {
      // Two refits: the second is taken at the angles the first leaves, the same each time.
      actualise_3D(true);
      actualise_3D(true);
      const scene3d::EchelleImage avant = form()->vue().echelle;
      QTest::mousePress(p, Qt::RightButton, {}, c.de);
      QVERIFY(form()->vue().Cadre_Actif);
      QTest::mouseMove(p, c.a);
      // The band shows in black under the scene while it is drawn.
      QVERIFY(compte(form()->image(), kNoir, QRect(a.x() + 5, a.y() - 1, 90, 3)) > 80);
      QVERIFY(compte(form()->image(), kBleuFonce) > 100);
      QTest::mouseRelease(p, Qt::RightButton, {}, c.a);
      QVERIFY(!form()->vue().Cadre_Actif);
      QCOMPARE(compte(form()->image(), kNoir), 0);
      QVERIFY(form()->vue().echelle.ScaleHeight < avant.ScaleHeight);
      vues.push_back(form()->vue().echelle);
    }
    QCOMPARE(vues[0].ScaleHeight, vues[1].ScaleHeight);
    QCOMPARE(vues[0].ScaleWidth, vues[1].ScaleWidth);
    QCOMPARE(vues[0].ScaleLeft, vues[1].ScaleLeft);
    QCOMPARE(vues[0].ScaleTop, vues[1].ScaleTop);

    // A right click without a move keeps the scale and ends the band.
    const scene3d::EchelleImage fixe = form()->vue().echelle;
    QTest::mouseClick(p, Qt::RightButton, {}, a);
    QCOMPARE(form()->vue().echelle.ScaleHeight, fixe.ScaleHeight);
    QCOMPARE(form()->vue().echelle.ScaleTop, fixe.ScaleTop);
    QVERIFY(!form()->vue().Cadre_Actif);
  }

  void image2StartsAndStopsTheRotation() {
    actualise_3D(true);
    QWidget* image2 = form()->findChild<QWidget*>("Image2");
    const scene3d::VueScene avant = form()->vue();
    const auto premier = form()->dessin().traits;
    QTest::mouseDClick(image2, Qt::LeftButton);
    QVERIFY(form()->Timer1()->isActive());
    QTRY_VERIFY(form()->vue().Compteur_Rotation >= 3);
    QTest::mouseDClick(image2, Qt::LeftButton);
    QVERIFY(!form()->Timer1()->isActive());
    QCOMPARE(form()->vue().Angle_X, avant.Angle_X);
    QCOMPARE(form()->vue().Angle_Y, avant.Angle_Y);
    QVERIFY(form()->dessin().traits[0].u2 != premier[0].u2);  // drawn at the timer's angles
    actualise_3D(false);
    QCOMPARE(form()->dessin().traits[0].u2, premier[0].u2);
  }

  void copyPutsAWhiteBackgroundPictureOnTheClipboard() {
    actualise_3D(true);
    const QImage ecran = form()->image().copy();
    clique("Command19");
    const QImage copie = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copie.size(), ecran.size());
    QCOMPARE(compte(copie, kJaune), 0);
    QCOMPARE(compte(copie, kBlanc), compte(ecran, kJaune));
    for (int y = 0; y < ecran.height(); ++y)
      for (int x = 0; x < ecran.width(); ++x)
        if (ecran.pixel(x, y) != kJaune) QCOMPARE(copie.pixel(x, y), ecran.pixel(x, y));
    QCOMPARE(form()->image(), ecran);
  }

  // No printer on the machine: the page goes to the PDF file asked for.
  void printWithoutAPrinterWritesTheChosenPdf() {
    actualise_3D(true);
    Session& s = Session::instance();
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    const std::string dossier = folder_->root().string();
    struct Cas {
      std::optional<QString> fichier;  // the dialog's answer
      bool ecrit;
      bool erreur;
    } cas[] = {
        {QString::fromStdString(dossier + "/vue"), true, false},
        {std::nullopt, false, false},                                          // cancelled
        {QString::fromStdString(dossier + "/absent/vue"), false, true},       // cannot be written
    };
    for (const auto& c : cas) {
      std::filesystem::remove(dossier + "/vue.pdf");
      dialogs_->messages.clear();
      dialogs_->fileTitles.clear();
      dialogs_->files.push_back(c.fichier);
      clique("Command18");
      QCOMPARE(dialogs_->fileTitles, QStringList{s.TabTXT(1049)});
      const auto octets = readFileBytes(dossier + "/vue.pdf", nullptr);
      QCOMPARE(octets.has_value(), c.ecrit);
      if (c.ecrit) QVERIFY(octets->rfind("%PDF-", 0) == 0);
      QCOMPARE(dialogs_->messages.size(), size_t(c.erreur ? 1 : 0));
      if (c.erreur) {
        QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
        QCOMPARE(dialogs_->messages[0].title, s.messageTitle());
        QVERIFY(dialogs_->messages[0].text.startsWith(" 482 : " + s.TabERR(166)));
      }
    }
    // The window is left as it was.
    QVERIFY(compte(form()->image(), kJaune) > 0);
  }

  // The page names the module whose scene it draws, not the one made current since by another
  // window (the combination charts, whose number names no module's drawing).
  void thePageNamesTheModuleOfItsScene() {
    Session& s = Session::instance();
    actualise_3D(true);
    s.Module_Courant = 9;
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    const std::string pdf = (folder_->root() / "scene.pdf").string();
    dialogs_->files.push_back(QString::fromStdString(pdf));
    clique("Command18");
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf), "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(page.contains(QString::fromUtf8("Représentation graphique Calvorin")), qPrintable(page));
  }

  // Coordinates far beyond the picture (a builder's runaway value) cost nothing and break nothing.
  void farOffStrokesAreCutToThePicture() {
    QImage image(200, 100, QImage::Format_RGB32);
    DessinScene d;
    d.echelle = {0, 0, 200, 100};  // one unit a pixel
    const double nan = std::numeric_limits<double>::quiet_NaN();
    d.traits = {{-1e12, 50, 1e12, 50, 0x000080, {}},
                {1e300, 1e300, -1e300, 2e300, 0, "loin"},
                {nan, 10, 20, nan, 0, "nan"},
                {150, 20, 1e15, 20, 0x800000, "X"}};
    QElapsedTimer chrono;
    chrono.start();
    peintDessin(image, d);
    QVERIFY(chrono.elapsed() < 1000);
    QCOMPARE(compte(image, kRougeFonce, QRect(0, 50, 200, 1)), 200);
    QCOMPARE(compte(image, kBleuFonce, QRect(150, 20, 50, 1)), 50);
    QCOMPARE(compte(image, kNoir), 0);
  }

  // In a plane view many labels fall on one spot: the first is written, the others left out,
  // so the picture shows a word rather than a smear; a label elsewhere is written.
  void labelsOverOneAnotherAreWrittenOnce() {
    QImage image(300, 100, QImage::Format_RGB32);
    DessinScene d;
    d.echelle = {0, 0, 300, 100};
    const QRgb rouge = qRgb(255, 0, 0);
    auto rougeDans = [&](QRect zone) { return compte(image, rouge, zone); };
    d.traits = {{0, 0, 20, 20, 0x0000FF, "Charge 1"}};
    peintDessin(image, d);
    const int seul = rougeDans(QRect(21, 21, 120, 30));
    QVERIFY(seul > 20);
    for (const char* l : {"Charge 2", "Charge 3", "Charge 4"}) d.traits.push_back({0, 0, 20, 20, 0x0000FF, l});
    d.traits.push_back({0, 0, 200, 20, 0x0000FF, "Charge 5"});
    peintDessin(image, d);
    QCOMPARE(rougeDans(QRect(21, 21, 120, 30)), seul);
    QVERIFY(rougeDans(QRect(201, 21, 99, 30)) > 20);
  }

  void aPictureWithoutSizeDrawsNothingUntilItHasOne() {
    Session::instance().unload("Form63");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Session& s = Session::instance();
    scene3d::construit_scene(s.scene3D(), s.sceneBuilders(), 1, {});
    Form63 hors;
    hors.MAJ_3D(true);
    QVERIFY(hors.image().isNull());
    QCOMPARE(hors.vue().Angle_X, -15.0);
    QCOMPARE(tailleLibelles(QSize(0, 0)), 0.0);
    QCOMPARE(tailleLibelles(QSize(400, 0)), 0.0);
    QImage vide;
    peintDessin(vide, hors.dessin());
    QVERIFY(vide.isNull());
    // Once laid out, the refit it was asked for is made.
    hors.resize(500, 400);
    hors.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hors));
    QCOMPARE(hors.vue().Angle_X, -53.0);
    QVERIFY(compte(hors.image(), kBleuFonce) > 100);
  }
};

QTEST_MAIN(Form63Test)
#include "form63_uitest.moc"
