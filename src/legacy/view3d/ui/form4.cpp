/*
 * Shows the current scene in perspective in a child window and offers two clickable images, one to
 * print it and one to open the preview. Drawing goes through one canvas onto an off-screen image,
 * which painting lays over a white ground and a background picture. Form_Load must run first,
 * since it sets the camera, and the resize and focus handlers draw nothing until it has. Each
 * drawing rebuilds the session's scene, while the renderer and camera are shared by the window and
 * the printer.
 */
#include "legacy/view3d/ui/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "base/number_forms.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "legacy/view3d/view_page.h"
#include "legacy/view3d/ui/form61.h"
#include "base/ui/twips.h"
#include "legacy/view3d/ui/image_canvas.h"
#include "legacy/view3d/ui/scene_rebuild.h"
#include "printing/ui/print_run.h"
#include "scene3d/scene_store.h"

namespace gelva::legacy {

namespace {

constexpr int kTitre3D = 190;

constexpr const char* kAide = "Cette fenêtre affiche une représentation graphique relative à l'étude en cours.";

// A command image drawn by `dessine` on a transparent square on a 16-unit grid of side `s`,
// outlined in dark grey over white.
template <typename Dessin>
QPixmap imageCommande(Dessin dessine) {
  QPixmap pm(twips::px(255), twips::px(255));
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawing in grid units makes the image follow the pixel size: a pixmap 32 pixels wide gives s =
  // 2, so a box 8 units wide takes 16 pixels.
  const double s = pm.width() / 16.0;
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(Qt::white);
  dessine(p, s);
  return pm;
}

// The two command images: a printer, and a page under a magnifying glass.
QPixmap imageImprimante() {
  return imageCommande([](QPainter& p, double s) {
    p.drawRect(QRectF(4 * s, 1 * s, 8 * s, 5 * s));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(1 * s, 6 * s, 14 * s, 6 * s));
    // Drawn after the grey body so that the white output sheet covers its lower edge.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * s, 10 * s, 8 * s, 5 * s));
  });
}

QPixmap imageApercu() {
  return imageCommande([](QPainter& p, double s) {
    p.drawRect(QRectF(1 * s, 1 * s, 10 * s, 13 * s));
    p.setBrush(QColor(200, 225, 245));
    p.drawEllipse(QRectF(6 * s, 6 * s, 6 * s, 6 * s));
    p.setPen(QPen(QColor(40, 40, 40), 2 * s));
    p.drawLine(QPointF(11 * s, 11 * s), QPointF(15 * s, 15 * s));
  });
}

void setBorder(QLabel* image, bool on) { image->setFrameShape(on ? QFrame::Box : QFrame::NoFrame); }

}  // namespace

Form4::Form4(QWidget* parent) : QWidget(parent) {
  setObjectName("Form4");
  setWindowTitle(Session::instance().TabTXT(kTitre3D));  // the 3D window's title
  // Qt then skips clearing the background, so paintEvent has to cover the whole window; picture()
  // does so by starting from an opaque white image of the same size.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  resize(twips::px(4695) - 8, twips::px(5100) - 30);

  text1_ = new QLineEdit("Text1", this);
  text1_->setObjectName("Text1");
  text1_->setGeometry(twips::rect(240, 240, 2895, 285));
  // The field must hold the two numbers written by mouseMoveEvent, so its width is the larger of
  // the design width and what the font needs.
  text1_->setMinimumWidth(text1_->fontMetrics().horizontalAdvance("00000   00000") + 12);
  text1_->adjustSize();
  text1_->resize(std::max(twips::px(2895), text1_->width()), std::max(twips::px(285), text1_->sizeHint().height()));

  picture1_ = new QLabel(this);
  picture1_->setObjectName("Picture1");
  picture1_->setGeometry(twips::rect(3720, 4440, 855, 495));
  picture1_->hide();

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setPixmap(imageImprimante());
  image1_->setGeometry(twips::rect(4320, 3600, 255, 255));
  image1_->setScaledContents(true);
  // A QLabel has no click signal, so clicks on the two images are picked up in eventFilter.
  image1_->installEventFilter(this);
  image2_ = new QLabel(this);
  image2_->setObjectName("Image2");
  image2_->setPixmap(imageApercu());
  image2_->setGeometry(twips::rect(4320, 3960, 255, 255));
  image2_->setScaledContents(true);
  image2_->installEventFilter(this);
  // Without tracking, Qt reports moves only while a button is held, and the size readout would not
  // follow the pointer.
  for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(image1_), static_cast<QWidget*>(image2_)})
    w->setMouseTracking(true);

  image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  // Made once for the window's lifetime: resizeEvent assigns a new image to the same member and
  // goes on using this canvas.
  canvas_ = new ImageCanvas(image_, printing::ScaleMode::Twips);
}

Form4::~Form4() { delete canvas_; }

// A second call does nothing. The flag is set last, so a handler that tests it cannot draw before
// the camera and pictures are ready.
void Form4::Form_Load() {
  if (loaded_) return;
  const QString prive = Session::instance().Repertoire_Application + "prive/";
  logo_ = ProgramPicture("logozb", prive + "logozb.svg");
  QPixmap logo(twips::px(855), twips::px(495));
  logo.fill(Qt::white);
  {
    // The inner scope ends the painter before the pixmap is handed to the label.
    QPainter p(&logo);
    logo_.paint(p, QRectF(logo.rect()));
  }
  picture1_->setPixmap(logo);
  fond_ = ProgramPicture("nuage1", prive + "nuage1.svg");
  // The extents are those of the current module's data, the scene rebuilt for them.
  reconstruitScene();
  // The camera distance is taken from the scene as it stands at loading; dessineScene rebuilds the
  // scene later but does not recompute the camera.
  recul_ = distance_camera(Session::instance().scene3D());
  camera_ = positionCamera(recul_);
  loaded_ = true;
}

double Form4::ScaleWidth() const { return canvas_->ScaleWidth(); }
double Form4::ScaleHeight() const { return canvas_->ScaleHeight(); }

void Form4::efface_3D() {
  canvas_->Cls();
  update();
}

// The half sizes are in the target's own units, so window and printed page can share this path;
// the window passes half its scale width and height.
void Form4::dessineScene(printing::Canvas& cible, bool estImprimante, double demiLargeur, double demiHauteur) {
  const scene3d::Scene3D& scene = reconstruitScene();
  dessinePerspective(renderer_, scene, camera_, cible, estImprimante, demiLargeur, demiHauteur);
}

void Form4::redessine() {
  efface_3D();
  dessineScene(*canvas_, false, ScaleWidth() / 2, ScaleHeight() / 2);
  update();
}

void Form4::placeImages() {
  // From the outer size of the window, frame included.
  const QWidget* cadre = qobject_cast<QWidget*>(parentWidget()) ? parentWidget() : this;
  const double Wf = twips::fromPixels(cadre->width()), Hf = twips::fromPixels(cadre->height());
  const double w1 = twips::fromPixels(image1_->width()), h1 = twips::fromPixels(image1_->height()), h2 = twips::fromPixels(image2_->height());
  // Both images sit near the lower right corner. For an outer size of 4695 by 5100 and images of
  // 255, left = 4695 - 510 = 4185 and top = 5100 - 637.5 = 4462.5; the preview image goes 280.5
  // higher, at 4182.
  const double left = Wf - 2 * w1, top = Hf - 2.5 * h1;
  image1_->move(twips::px(left), twips::px(top));
  image2_->move(twips::px(left), twips::px(top - 1.1 * h2));
}

void Form4::Form_Resize() {
  efface_3D();
  canvas_->ForeColor = 0;
  canvas_->Line(0, 0, 10, 10);
  placeImages();
  dessineScene(*canvas_, false, ScaleWidth() / 2, ScaleHeight() / 2);
  update();
}

QImage Form4::picture() const {
  QImage out(image_.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::white);
  QPainter p(&out);
  const QSize own = fond_.size();
  // The background keeps its own size from the top left corner and is not stretched; a larger
  // window shows white beyond it.
  fond_.paint(p, QRectF(0, 0, own.width(), own.height()));
  p.drawImage(0, 0, image_);
  return out;
}

void Form4::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture());
}

void Form4::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The new image starts empty, so a loaded window has to be redrawn at once. Before loading there
  // is no camera to draw with.
  image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  if (loaded_) Form_Resize();
}

void Form4::mouseDoubleClickEvent(QMouseEvent*) { redessine(); }

void Form4::mouseMoveEvent(QMouseEvent*) {
  // Shows the drawing area's height, then its width, in twips; the pointer's position plays no
  // part.
  text1_->setText(QString::fromStdString(CStrSingle(static_cast<float>(ScaleHeight())) + "   " +
                                        CStrSingle(static_cast<float>(ScaleWidth()))));
  Session::instance().Aide_Barre_Etat(QString::fromUtf8(kAide));
}

// Redrawing rebuilds the scene, so the view catches up with data changed while another window had
// the focus.
void Form4::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (loaded_) redessine();
}

void Form4::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (loaded_) redessine();
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
  // The action runs on release of the left button, and returning true stops the event there.
  // Moves, further down, are passed on after refreshing the readout.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == image1_) {
      Image1_Click();
      return true;
    }
    if (watched == image2_) {
      Image2_Click();
      return true;
    }
  }
  if (event->type() == QEvent::MouseMove && (watched == image1_ || watched == image2_ || watched == text1_))
    mouseMoveEvent(static_cast<QMouseEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

void Form4::Image1_Click() {
  // The hidden image doubles as the busy flag, so a second click cannot start another print.
  if (!image1_->isVisible()) return;  // a print is under way
  setBorder(image1_, true);
  image1_->hide();
  // The window deletes itself when closed, which may happen while the print choice is open; the
  // guarded pointer tells whether the members may still be touched afterwards.
  QPointer<Form4> self(this);
  // The page names the module whose scene it draws.
  printing::imprimeSurChoix(this, Session::instance().scene3D().moduleScene, [this](printing::Canvas& page, const printing::PageContext& context) {
    // The context received is const, so the logo is set on a copy.
    printing::PageContext local = context;
    local.logo = &logo_;
    page.setScaleMode(printing::ScaleMode::Twips);
    imprimePerspective(page, local, [this](printing::Canvas& c, int passe, double demiLargeur, double demiHauteur) {
      // The pass must be set before drawing: the renderer prints labels in pass 1 and lines in
      // pass 2. Window drawing ignores it.
      renderer_.Passe_Impression = passe;
      dessineScene(c, true, demiLargeur, demiHauteur);
    });
  }, QStringLiteral("perspective"));
  if (!self) return;
  image1_->show();
  setBorder(image1_, false);
}

void Form4::Image2_Click() {
  setBorder(image2_, true);
  // An open preview is unloaded first, so the scene page replaces whatever page it was showing.
  Session::instance().unload("Form61");
  afficheForm61(Previsualisation::Scene);
  setBorder(image2_, false);
}

Form4* afficheForm4() {
  Session& s = Session::instance();
  // Only one such window is kept: an existing one is shown again as it stands, without reloading.
  if (auto* f = s.windowAs<Form4>("Form4")) {
    f->show();
    return f;
  }
  auto* f = new Form4;
  f->setAttribute(Qt::WA_DeleteOnClose);
  // Loading comes before showing so that the first resize event already finds a camera and draws
  // the scene.
  f->Form_Load();
  showChild(f, QPoint(twips::px(60), twips::px(345)), false);
  // The design size is the outer one, frame included.
  if (QWidget* cadre = f->parentWidget()) cadre->resize(twips::px(4695), twips::px(5100));
  return f;
}

}  // namespace gelva::legacy
