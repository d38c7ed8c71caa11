/*
 * Builds one page in memory and keeps showing it until the window closes. afficheForm61 creates
 * and shows the window, then Form_Load paints the pale background and the page into image_, which
 * the constructor sized to the drawing area. The drawing area holds no picture of its own: it
 * repaints from that same image, and ">>" copies it to the clipboard. The mode and the curve
 * callback given at construction decide what is drawn over the background.
 */
#include "legacy/view3d/ui/form61.h"

#include <QClipboard>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "base/ui/named_widgets.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "legacy/view3d/camera.h"
#include "legacy/view3d/messages.h"
#include "legacy/view3d/view_page.h"
#include "base/ui/twips.h"
#include "legacy/view3d/ui/image_canvas.h"
#include "legacy/view3d/ui/scene_rebuild.h"
#include "printing/ui/session_page_context.h"
#include "translation/ui/caption_applier.h"

namespace gelva::legacy {

namespace {

const CaptionSetting kCaptionsForm61[] = {{187, "Form61"}};

// The drawing area: shows its image, which holds everything drawn.
class ZoneDessin : public QWidget {
 public:
  // Keeps a reference, not a copy: whatever is later drawn into the window's image appears at the
  // next repaint.
  ZoneDessin(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    // Qt no longer erases the area before a paint event, so paintEvent must cover it entirely;
    // hence its white fill before the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image_);
  }

 private:
  const QImage& image_;
};

// The background picture of the area, shown unscaled at its top-left corner.
constexpr int kFondPixels = 160;
constexpr double kOpaciteFond = 0.2;

}  // namespace

Form61::Form61(int mode, PageCourbes courbes, QWidget* parent)
    : QWidget(parent), mode_(mode), courbes_(std::move(courbes)) {
  setObjectName("Form61");
  setWindowTitle(QString::fromUtf8("Prévisualisation des Graphiques"));
  const QRect area = twips::rect(120, 120, 13695, 9615);
  image_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  picture1_ = new ZoneDessin(image_, this);
  picture1_->setObjectName("Picture1");
  picture1_->setGeometry(area);
  auto* picture2 = new QLabel(picture1_);
  picture2->setObjectName("Picture2");
  picture2->setGeometry(twips::rect(120, 7440, 375, 375));
  picture2->hide();
  command1_ = bouton("Command1", ">>", this);
  command1_->setGeometry(twips::rect(13920, 9360, 375, 375));
  connect(command1_, &QPushButton::clicked, this, &Form61::Command1_Click);
  const QRect bouton = command1_->geometry();
  // The window reaches past whichever of the area and the button extends further, on each axis, by
  // 90 twips.
  setFixedSize(std::max(area.right(), bouton.right()) + twips::px(90), std::max(area.bottom(), bouton.bottom()) + twips::px(90));
}

void Form61::efface() {
  image_.fill(Qt::white);
  QPainter p(&image_);
  // Pale, so that the page drawn over it stays legible.
  p.setOpacity(kOpaciteFond);
  fond_.paint(p, QRectF(0, 0, kFondPixels, kFondPixels));
}

void Form61::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptionsForm61, [&s](int entry) { return s.TabTXT(entry); });
  command1_->setEnabled(false);
  const QString prive = s.Repertoire_Application + "prive/";
  fond_ = ProgramPicture("logo", prive + "logo.svg");
  // Needs fond_ loaded just above, and must precede the page, since it fills the whole image with
  // white.
  efface();
  logo_ = ProgramPicture("logozb", prive + "logozb.svg");
  if (auto* picture2 = findChild<QLabel*>("Picture2")) {
    QPixmap pm(picture2->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    logo_.paint(p, QRectF(pm.rect()));
    picture2->setPixmap(pm);
  }

  // Draws straight into image_, with coordinates in centimetres.
  ImageCanvas zone(image_, printing::ScaleMode::Centimetres);
  const printing::SessionPageContext page;
  printing::PageContext context = page.context();
  // The context keeps a pointer, so the logo is a member that outlives the drawing.
  context.logo = &logo_;
  // Another mode, or the curve mode with an empty callback, leaves just the background.
  if (mode_ == Previsualisation::Scene)
    pageScene(zone, context);
  else if (mode_ == Previsualisation::Courbes && courbes_)
    courbes_(zone, context);
  // Drawing into the image does not refresh the screen; this schedules the repaint.
  picture1_->update();
  command1_->setEnabled(true);
}

void Form61::pageScene(printing::Canvas& zone, const printing::PageContext& context) {
  // The preview has its own renderer, aimed as the perspective window aims its own.
  PerspectiveRenderer renderer;
  // The camera is placed once, before the passes, so both draw from the same position.
  CameraPosition camera = positionCamera(distance_camera(reconstruitScene()));
  pageApercuScene(zone, context, [&](printing::Canvas& c, int passe, double demiLargeur, double demiHauteur) {
    // The renderer reads its pass number from this field, so it is set before each drawing.
    renderer.Passe_Impression = passe;
    dessinePerspective(renderer, reconstruitScene(), camera, c, false, demiLargeur, demiHauteur);
  });
}

void Form61::Command1_Click() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied first so that the null test below detects a failed copy instead of finding an older
  // image.
  clipboard->clear();
  clipboard->setImage(image_);
  if (clipboard->image().isNull()) {
    Session& s = Session::instance();
    s.dialogs().message(this, s.TabERR(kMessageCopieApercu), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  // Stays last, because closing deletes the window. The session finds it by the object name set in
  // the constructor.
  Session::instance().unload(objectName());
}

// The window deletes itself on closing, so the returned pointer is valid only until then and the
// caller must not delete it.
Form61* afficheForm61(int mode, PageCourbes courbes) {
  auto* f = new Form61(mode, std::move(courbes));
  f->setAttribute(Qt::WA_DeleteOnClose);
  showChild(f, QPoint(0, 0), true);
  f->Form_Load();
  return f;
}

}  // namespace gelva::legacy
