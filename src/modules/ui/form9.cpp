#include "modules/ui/form9.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "modules/ui/module_commands.h"
#include "base/ui/twips.h"
#include "widgets/ui/picture_file.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {{202, "Form9"}};

struct Choice {
  const char* picture;  // under the program folder
  int left, top;        // twips
};

// By module number.
const Choice kChoices[] = {
    {"prive/calvorin.svg", 120, 120},   {"prive/dorima.svg", 1800, 120},     {"prive/haliko.svg", 3480, 120},
    {"prive/joraven.svg", 5160, 120},   {"prive/quendra.svg", 120, 1680},    {"prive/sartovine.svg", 1800, 1680},
    {"prive/tarvelo.svg", 3480, 1680},  {"prive/windaxel.svg", 5160, 1680},
};

const StatusHint kHints[] = {
    {"Form9", 827},  {"Image1", 828}, {"Image2", 829}, {"Image3", 830}, {"Image4", 831},
    {"Image5", 832}, {"Image6", 833}, {"Image7", 834}, {"Image8", 835},
};

QSize pictureSize() { return twips::size(1575, 1455); }

// A picture that answers a click.
class PictureButton : public QLabel {
 public:
  PictureButton(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click_();
  }
  // Kept here, so the chooser's own hint does not replace the picture's.
  void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

 private:
  std::function<void()> click_;
};

// Stands for a picture that cannot be read, so the module stays selectable.
QPixmap namedTile(const QString& name) {
  QPixmap tile(pictureSize());
  tile.fill(QColor(0xdb, 0xe8, 0xf5));
  QPainter p(&tile);
  p.setPen(QColor(0x1f, 0x4e, 0x79));
  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  p.drawText(tile.rect(), Qt::AlignCenter, name);
  return tile;
}

}  // namespace

Form9::Form9() {
  setObjectName("Form9");
  setWindowTitle("Choix du module de calcul");
  for (int k = 1; k <= 8; ++k) {
    auto* image = new PictureButton(this, [this, k] { Image_Click(k); });
    image->setObjectName(QString("Image%1").arg(k));
    image->setFrameShape(QFrame::Box);
    image->setScaledContents(true);
    image->setCursor(Qt::PointingHandCursor);
    const Choice& c = kChoices[k - 1];
    image->setGeometry(QRect(twips::rect(c.left, c.top, 0, 0).topLeft(), pictureSize()));
    images_[k - 1] = image;
  }
  twips::fixClientSize(this, 6885, 3225);
}

Form9* Form9::load() {
  Session& s = Session::instance();
  if (auto* loaded = s.windowAs<Form9>("Form9")) return loaded;
  auto* w = new Form9();
  w->Form_Load();
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data())) {
    main->addChild(w, {}, true, false);
  } else {
    s.registerWindow(w);
  }
  return w;
}

void Form9::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  const QString folder = s.Repertoire_Application;
  for (int k = 1; k <= 8; ++k) {
    QPixmap picture = readPicture(folder + kChoices[k - 1].picture, pictureSize());
    if (picture.isNull()) picture = namedTile(q(moduleInfo(*moduleOfNumber(k)).name));
    images_[k - 1]->setPixmap(picture);
  }
  installStatusHints(this, kHints);
}

void Form9::Image_Click(int module) {
  Session& s = Session::instance();
  // A module that holds data is emptied only as its own new calculation would: after a save
  // that was written, or after No. Cancel keeps it, the chooser open.
  auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data());
  if (!main || !mayStartModuleAnew(*main, main, module)) return;
  s.unload("Form9");
  // The module starts anew: its window closes without storing what it showed, and the results
  // of the data it held with it.
  s.runViews.closeRunsOf(module);
  s.moduleWindows().unload(module);
  s.projet.section(*moduleOfNumber(module)).startNew();
  // The piles it left to the save go with the calculation left, as for its "Nouveau calcul".
  s.projet.pendingPiles.dropModule(*moduleOfNumber(module));
  if (ModuleWindow* w = s.moduleWindows().affiche(module)) w->selectFirstTabs();
}

void Form9::closeEvent(QCloseEvent* event) {
  Session::instance().Aide_Barre_Etat(QString());
  QWidget::closeEvent(event);
}

}  // namespace gelva
