/*
 * Runs the 3D window: buttons, mouse and wheel change the view state vue_, and a redraw projects
 * the session's scene into the strokes of dessin_ and paints them into the picture's image. The
 * legend boxes rebuild the scene instead, and the redraw after a rebuild enters through MAJ_3D,
 * which refits the view or keeps it. Drawing waits until the picture has an image, and a refit
 * MAJ_3D is asked for earlier is kept for that moment. The controls are created first and then
 * found by object name to be wired, so both steps must agree on the names.
 */
#include "scene3d/ui/form63.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "base/ui/named_font.h"
#include "base/ui/named_widgets.h"
#include "printing/graphic_page.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "scene3d/scene_store.h"
#include "scene3d/ui/form63_pictures.h"
#include "scene3d/ui/form63_tables.h"
#include "scene3d/ui/scene_picture.h"
#include "scene3d/ui/scene_refresh.h"
#include "scene3d/view_fit.h"

namespace gelva {

namespace {

using scene3d::Deplacement;
using scene3d::VuePlane;

constexpr int kIntervalleRotation = 10;  // ms

struct BoutonPlan {
  const char* nom;
  const char* texte;
  VuePlane plan;
};
constexpr BoutonPlan kPlans[] = {
    {"Command10", "XoY", VuePlane::XoY},
    {"Command11", "XoZ", VuePlane::XoZ},
    {"Command12", "YoZ", VuePlane::YoZ},
};

// The pan pad, 3 x 3 with the centre button in the middle; each arrow points where it
// moves the drawing.
struct BoutonPave {
  const char* nom;
  // Each is -1, 0 or 1 and serves twice: as the direction of the arrow icon and, with 1 added, as
  // the column and row in the grid.
  int dx, dy;
  Deplacement sens;
};
constexpr BoutonPave kPave[] = {
    {"Command14", -1, -1, Deplacement::HautGauche}, {"Command13", 0, -1, Deplacement::Haut},
    {"Command3", 1, -1, Deplacement::HautDroite},   {"Command4", -1, 0, Deplacement::Gauche},
    {"Command9", 1, 0, Deplacement::Droite},        {"Command6", -1, 1, Deplacement::BasGauche},
    {"Command8", 0, 1, Deplacement::Bas},           {"Command7", 1, 1, Deplacement::BasDroite},
};

struct CaseLegende {
  const char* nom;
  const char* texte;
  // A pointer to member, so that one loop in legendes() can copy each box into its own field.
  bool scene3d::LegendesScene::*champ;
};
constexpr CaseLegende kLegendes[] = {
    {"Check1", "Couches", &scene3d::LegendesScene::couches},
    {"Check2", "Charges", &scene3d::LegendesScene::charges},
    {"Check3", "Points", &scene3d::LegendesScene::points},
    {"Check5", "Pieux", &scene3d::LegendesScene::pieux},
    {"Check6", "Poutres", &scene3d::LegendesScene::poutres},
    {"Check7", "Eff/Mom.", &scene3d::LegendesScene::effortsMoments},
};

// The object name is the key connecteCommandes() looks the button up by. Without a focus policy, a
// click leaves the keyboard focus where it was.
QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte = {}) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

scene3d::BoutonSouris boutonSouris(Qt::MouseButton b) {
  if (b == Qt::LeftButton) return scene3d::BoutonSouris::Gauche;
  if (b == Qt::RightButton) return scene3d::BoutonSouris::Droit;
  return scene3d::BoutonSouris::Autre;
}

const scene3d::Scene3D& scene() { return Session::instance().scene3D(); }

// The picture as the printer paints it.
class ImageVue : public printing::PainterPicture {
 public:
  explicit ImageVue(const QImage& image) : image_(image) {}
  std::string name() const override { return "vue 3D"; }
  void paint(QPainter& painter, const QRectF& target) const override { painter.drawImage(target, image_); }

 private:
  // Held by reference: the image must outlive this object.
  const QImage& image_;
};

}  // namespace

Form63::Form63(QWidget* parent) : QWidget(parent) {
  setObjectName("Form63");
  setWindowTitle(QString::fromUtf8("Graphique Tridimensionnel"));
  // Must come first: the captions and hints are applied to these controls, tailleImage() reads
  // picture_, and connecteCommandes() looks the buttons up.
  construitControles();
  Session& s = Session::instance();
  applyCaptions(this, captionsForm63(), [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, hintsForm63());
  vue_ = scene3d::vueInitiale(tailleImage());
  // dessin_ carries its own copy of the scale, because pictureResized() repaints from dessin_
  // alone.
  dessin_.echelle = vue_.echelle;
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  // Only set up here; a double click on image2_ starts it.
  timer_->setInterval(kIntervalleRotation);
  connecteCommandes();
}

void Form63::construitControles() {
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(6, 6, 6, 6);
  racine->setSpacing(4);
  picture_ = new ScenePicture(this);
  picture_->setCursor(curseurIcone());
  racine->addWidget(picture_, 1);

  auto* barre = new QWidget(this);
  barre->setObjectName("BarreOutil");
  barre->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* ligne = new QHBoxLayout(barre);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(4);

  QGroupBox* zoom = cadre("Frame3", "Zoom", barre);
  auto* zoomLayout = new QVBoxLayout(zoom);
  zoomLayout->addWidget(bouton(zoom, "Command17", "+"));
  zoomLayout->addWidget(bouton(zoom, "Command20", "-"));
  ligne->addWidget(zoom);

  QGroupBox* plans = cadre("Frame1", "2D", barre);
  auto* plansLayout = new QVBoxLayout(plans);
  for (const BoutonPlan& b : kPlans) plansLayout->addWidget(bouton(plans, b.nom, b.texte));
  ligne->addWidget(plans);

  auto* pave = new QWidget(barre);
  auto* grille = new QGridLayout(pave);
  grille->setContentsMargins(0, 0, 0, 0);
  grille->setSpacing(1);
  for (const BoutonPave& b : kPave) {
    QPushButton* p = bouton(pave, b.nom);
    p->setIcon(flecheDeplacement(b.dx, b.dy));
    // Command14 at (-1, -1) lands in row 0, column 0; cell (1, 1) stays free for the centre
    // button.
    grille->addWidget(p, b.dy + 1, b.dx + 1);
  }
  QPushButton* centre = bouton(pave, "Command5");
  centre->setIcon(flecheDeplacement(0, 0));
  grille->addWidget(centre, 1, 1);
  // Run after the centre button is added, so that it gets the same size as the arrows.
  for (QPushButton* p : pave->findChildren<QPushButton*>()) p->setFixedSize(24, 24);
  ligne->addWidget(pave);

  QGroupBox* legendes = cadre("Frame2", QString::fromUtf8("Légendes"), barre);
  auto* legendesLayout = new QGridLayout(legendes);
  int k = 0;
  for (const CaseLegende& c : kLegendes) {
    auto* box = new QCheckBox(QString::fromUtf8(c.texte), legendes);
    box->setObjectName(c.nom);
    box->setFocusPolicy(Qt::NoFocus);
    // Fills column by column, three boxes each: k = 4 gives row 1, column 1.
    legendesLayout->addWidget(box, k % 3, k / 3);
    ++k;
  }
  ligne->addWidget(legendes);

  auto* actions = new QVBoxLayout;
  actions->addWidget(bouton(barre, "Command19", "Copier"));
  actions->addWidget(bouton(barre, "Command18", "Imprimer"));
  ligne->addLayout(actions);
  ligne->addStretch(1);

  image2_ = new QLabel(barre);
  image2_->setObjectName("Image2");
  image2_->setPixmap(imageRotation());
  // QLabel has no double-click signal, so eventFilter() watches for the event.
  image2_->installEventFilter(this);
  ligne->addWidget(image2_, 0, Qt::AlignBottom);
  racine->addWidget(barre);
}

void Form63::connecteCommandes() {
  for (const BoutonPlan& b : kPlans) {
    const VuePlane plan = b.plan;
    // The lambda keeps its own copy of the plane, not a reference to the loop variable.
    connect(findChild<QPushButton*>(b.nom), &QPushButton::clicked, this, [this, plan] {
      scene3d::vuePlane(vue_, plan);
      redessine();
    });
  }
  for (const BoutonPave& b : kPave) {
    const Deplacement sens = b.sens;
    connect(findChild<QPushButton*>(b.nom), &QPushButton::clicked, this, [this, sens] {
      scene3d::deplace(vue_, sens);
      redessine();
    });
  }
  connect(findChild<QPushButton*>("Command5"), &QPushButton::clicked, this, [this] {
    // The centre button asks for a full refit, not a pan step.
    MAJ_3D(true);
  });
  connect(findChild<QPushButton*>("Command17"), &QPushButton::clicked, this, [this] {
    scene3d::zoomAvant(vue_, tailleImage());
    redessine();
  });
  connect(findChild<QPushButton*>("Command20"), &QPushButton::clicked, this, [this] {
    scene3d::zoomArriere(vue_, tailleImage());
    redessine();
  });
  for (const CaseLegende& c : kLegendes) {
    // The boxes are read when the scene is built, so a change needs a rebuild and not just a
    // redraw. The clicked signal answers the user only; a setChecked() from code does not emit it.
    connect(findChild<QCheckBox*>(c.nom), &QCheckBox::clicked, this, [] { actualise_3D(false); });
  }
  connect(findChild<QPushButton*>("Command19"), &QPushButton::clicked, this, &Form63::Command19_Click);
  connect(findChild<QPushButton*>("Command18"), &QPushButton::clicked, this, &Form63::Command18_Click);
  connect(timer_, &QTimer::timeout, this, &Form63::Timer1_Timer);
  picture_->pressed = [this](Qt::MouseButton b, QPointF p) { Picture1_MouseDown(b, p); };
  picture_->moved = [this](QPointF p) { Picture1_MouseMove(p); };
  picture_->released = [this](Qt::MouseButton b, QPointF p) { Picture1_MouseUp(b, p); };
  picture_->resized = [this] { pictureResized(); };
  picture_->wheeled = [this](int notches) {
    // One zoom step per notch, the sign giving the direction: -3 zooms out three times. The
    // drawing is made once, after the last step.
    for (int n = 0; n < std::abs(notches); ++n)
      notches > 0 ? scene3d::zoomAvant(vue_, tailleImage()) : scene3d::zoomArriere(vue_, tailleImage());
    redessine();
  };
}

scene3d::LegendesScene Form63::legendes() const {
  scene3d::LegendesScene l;
  // The lookup is not checked for null, so each name in kLegendes needs its box from
  // construitControles().
  for (const CaseLegende& c : kLegendes) l.*(c.champ) = findChild<QCheckBox*>(c.nom)->isChecked();
  return l;
}

scene3d::TailleImage Form63::tailleImage() const {
  return {static_cast<double>(picture_->width()), static_cast<double>(picture_->height())};
}

const QImage& Form63::image() const { return picture_->image(); }

void Form63::MAJ_3D(bool MAJ_echelle) {
  // A picture not laid out yet has no proportions to fit to: the refit waits for its size.
  if (picture_->image().isNull()) {
    // Requests add up: a later call with false does not cancel a refit already waiting.
    ajustementEnAttente_ = ajustementEnAttente_ || MAJ_echelle;
    return;
  }
  // A view still as its last fit left it follows the model as the data change; one the user
  // turned, zoomed or panned is kept as it is.
  if (MAJ_echelle || (ajustement_ && scene3d::memeVue(vue_, *ajustement_))) mise_echelle();
  redessine();
}

void Form63::mise_echelle() {
  // The labels measured as they are drawn, so that the fit keeps them whole in the picture.
  const QFontMetricsF mesure(namedFont("Arial", tailleLibelles(picture_->image().size())));
  scene3d::mise_echelle(vue_, scene(), tailleImage(), [&mesure](const std::string& libelle) {
    const QRectF r = mesure.boundingRect(QString::fromStdString(libelle));
    return std::pair{r.width(), r.height()};
  });
  // Remembered after the fit has changed vue_; MAJ_3D compares against this copy to tell whether
  // the user has moved the view since.
  ajustement_ = vue_;
  redessine();
}

// Draws at the angles given without storing them in vue_; the next redessine() goes back to the
// view's own.
void Form63::rotation(const scene3d::Angles& angles) { dessine(angles); }

// Changes the view only; the picture shows it at the next draw.
void Form63::Translation(int vertical, int horizontal) {
  scene3d::Translation(vue_, vertical, horizontal);
}

void Form63::Form_GotFocus() { actualise_3D(false); }

void Form63::dessine(const scene3d::Angles& angles, std::optional<scene3d::CadreElastique> cadre) {
  if (picture_->image().isNull()) return;
  // Taken again at each draw, since a zoom, pan or fit may have changed the view since the last
  // one.
  dessin_.echelle = vue_.echelle;
  // Cleared even when no frame is given, so the elastic frame of an earlier mouse move disappears
  // with the next plain draw.
  dessin_.cadre.clear();
  if (cadre) {
    const auto cotes = scene3d::Cadre(cadre->x1, cadre->y1, cadre->x2, cadre->y2);
    dessin_.cadre.assign(cotes.begin(), cotes.end());
  }
  dessin_.traits = scene3d::rotation(scene(), angles);
  peintDessin(picture_->image(), dessin_, libelles_);
  picture_->update();
}

void Form63::pictureResized() {
  if (picture_->image().isNull()) return;
  // Done once, at the first real size, and before any waiting refit so that the refit starts from
  // a scale made for this picture.
  if (echelleAPrendre_) {
    vue_.echelle = scene3d::echelleParDefaut(tailleImage());
    dessin_.echelle = vue_.echelle;
    echelleAPrendre_ = false;
  }
  if (ajustementEnAttente_) {
    // Lowered before the call; the image exists by now, so MAJ_3D fits and draws at once and the
    // repaint below is not needed.
    ajustementEnAttente_ = false;
    MAJ_3D(true);
    return;
  }
  // The scale stays: the last drawing is stretched to the new size until the next refit.
  peintDessin(picture_->image(), dessin_, libelles_);
}

// Maps a pixel linearly onto the picture's scale. With ScaleLeft -10, ScaleWidth 20 and a picture
// 400 pixels wide, pixel 100 gives -10 + 100 * 20 / 400 = -5.
QPointF Form63::enUnites(QPointF pixel) const {
  const scene3d::EchelleImage& e = vue_.echelle;
  const scene3d::TailleImage t = tailleImage();
  return {e.ScaleLeft + pixel.x() * e.ScaleWidth / t.largeur,
          e.ScaleTop + pixel.y() * e.ScaleHeight / t.hauteur};
}

void Form63::Picture1_MouseDown(Qt::MouseButton b, QPointF pixel) {
  const QPointF p = enUnites(pixel);
  const scene3d::BoutonSouris bouton = boutonSouris(b);
  if (bouton == scene3d::BoutonSouris::Droit) picture_->setCursor(curseurIcone());
  if (bouton == scene3d::BoutonSouris::Gauche) picture_->setCursor(curseurRotation());
  // Other buttons are passed on as well, as Autre; they just leave the cursor alone.
  scene3d::sourisEnfoncee(vue_, bouton, p.x(), p.y());
}

void Form63::Picture1_MouseMove(QPointF pixel) {
  const QPointF p = enUnites(pixel);
  const scene3d::EffetSouris effet = scene3d::sourisDeplacee(vue_, p.x(), p.y());
  // The angles and the frame come from the effect, not from vue_, so a drag can show a state the
  // view has not taken over.
  if (effet.redessine) dessine(effet.angles, effet.cadre);
}

void Form63::Picture1_MouseUp(Qt::MouseButton, QPointF pixel) {
  const QPointF p = enUnites(pixel);
  scene3d::sourisRelachee(vue_, p.x(), p.y(), tailleImage());
  // Drawn without a frame, which wipes the elastic frame the last move may have left.
  redessine();
  picture_->setCursor(Qt::ArrowCursor);
}

bool Form63::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image2_ && event->type() == QEvent::MouseButtonDblClick) {
    // The same double click starts and stops the rotation. It is consumed here; other events go on
    // to the base class.
    if (timer_->isActive()) timer_->stop();
    else timer_->start();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form63::Timer1_Timer() { rotation(scene3d::tickRotation(vue_)); }

// Paints the last drawing again at the picture's size, from a copy of dessin_ with a white
// backdrop, so the drawing on screen keeps its own. The strokes are those last shown, including an
// angle reached by the timer, and are not projected again from the store.
QImage Form63::imageSurBlanc() {
  QImage image(picture_->image().size(), QImage::Format_RGB32);
  DessinScene dessin = dessin_;
  dessin.fond = kFondBlanc;
  peintDessin(image, dessin, libelles_);
  return image;
}

void Form63::Command19_Click() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(imageSurBlanc());
}

// Straight to the session's printer, no dialog; a machine without a printer asks for the PDF
// file to write instead. A printer that cannot take the page is reported.
void Form63::Command18_Click() {
  Session& s = Session::instance();
  printing::PrinterChoice& choix = s.Choix_Imprimante();
  // An unset printersInstalled counts as no printer. When choosePdfFile() returns false, the
  // command ends with nothing painted or printed.
  if (!(choix.printersInstalled && choix.printersInstalled()) && !printing::choosePdfFile(this)) return;
  // On white, as a copy is: the screen's backdrop is no part of the drawing.
  const QImage image = imageSurBlanc();
  // vue refers to image and the lambda below captures both by reference, so they have to stay
  // alive until the print call returns.
  const ImageVue vue(image);
  // The page names the module whose scene it draws, whichever window was activated since.
  printing::imprimeSurChoix(this, s.scene3D().moduleScene, [&](printing::Canvas& c, const printing::PageContext& page) {
    printing::printGraphicPage(c, page, vue, image.width(), image.height());
  });
}

}  // namespace gelva
