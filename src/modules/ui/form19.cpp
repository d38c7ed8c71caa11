/*
 * Shows one help figure in a window and prints it. affiche gets the single window from load, then
 * sets the picture, the size and the position in that order. Widgets are placed by hand in layOut,
 * which runs at loading and at each resize. Printing goes through Image2_Click, which takes an
 * image of the client area and paints it on the page through ClientPicture.
 */
#include "modules/ui/form19.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QToolButton>
#include <cmath>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "frame/ui/toolbar_icons.h"
#include "base/ui/path_text.h"
#include "base/ui/twips.h"
#include "widgets/ui/picture_file.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kCaptions[] = {{20, "Form19"}};


// The window's picture as the printer paints it.
class ClientPicture : public printing::PainterPicture {
 public:
  explicit ClientPicture(const QImage& image) : image_(image) {}
  std::string name() const override { return "figure d'aide"; }
  void paint(QPainter& painter, const QRectF& target) const override { painter.drawImage(target, image_); }

 private:
  // A reference, not a copy: the image must outlive this object and the printing that uses it.
  const QImage& image_;
};
}  // namespace

Form19::Form19() {
  setObjectName("Form19");
  setWindowTitle("Figure d'aide");
  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setFrameShape(QFrame::Box);
  image1_->setScaledContents(true);
  image1_->setAlignment(Qt::AlignCenter);
  image1_->setWordWrap(true);
  image2_ = new QToolButton(this);
  image2_->setObjectName("Image2");
  image2_->setAutoRaise(true);
  image2_->setIcon(toolbarIcon("Imprimer"));
  // The print button keeps 255 twips a side.
  image2_->setIconSize(twips::size(255, 255));
  image2_->setFixedSize(twips::size(255, 255));
  connect(image2_, &QToolButton::clicked, this, &Form19::Image2_Click);
}

Form19* Form19::load() {
  Session& s = Session::instance();
  // The window is looked up by the object name set in the constructor, which is what keeps it to
  // one instance.
  if (auto* loaded = s.windowAs<Form19>("Form19")) {
    loaded->outer()->show();
    loaded->outer()->raise();
    return loaded;
  }
  auto* w = new Form19();
  // Shown before Form_Load, because Form_Load sizes and titles what outer() returns, and outer()
  // finds an MDI frame only once the window has been put in one.
  showChild(w, QPoint(0, 0), false);
  w->Form_Load();
  return w;
}

Form19* Form19::affiche(const QString& picture, QSize size, const QWidget* caller) {
  Form19* w = load();
  w->setPicture(picture);
  // A default QSize is invalid and leaves the size alone. The size applies to the outer frame,
  // title bar included.
  if (size.isValid()) w->outer()->resize(size);
  // Centred after the resize, since the position depends on the final size.
  centreOver(w, caller);
  w->outer()->show();
  w->outer()->raise();
  return w;
}

void Form19::Form_Load() {
  Session& s = Session::instance();
  if (QWidget* scene = s.window("Form63")) {
    // Outer size is copied to outer size: the 3D window's MDI frame is measured when it has one.
    // If that window is not loaded, the size stays as showChild left it.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(scene->parentWidget()) ? scene->parentWidget() : scene;
    outer()->resize(frame->size());
  }
  layOut();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  // Inside an MDI frame the title seen is the frame's, so the caption just applied is copied to
  // it.
  if (outer() != this) outer()->setWindowTitle(windowTitle());
}

QWidget* Form19::outer() {
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  return frame ? static_cast<QWidget*>(frame) : this;
}

void Form19::setPicture(const QString& picture) {
  const Session& s = Session::instance();
  // A figure with words in it is drawn once per language.
  const QString path = QFileInfo(picture).isAbsolute()
                           ? picture
                           : pathText(translation::languagePicturePath(pathBytes(s.Repertoire_Application),
                                                                       s.Dossier_Langue.toStdString(),
                                                                       picture.toStdString())
                                          .string());
  // A drawing keeps its sharpness up to a large window.
  const QPixmap pixmap = readPicture(path, path.endsWith(".svg", Qt::CaseInsensitive) ? QSize(1200, 900) : QSize());
  if (pixmap.isNull()) {
    // Still a window the user can close: the figure's name says what is missing.
    image1_->setPixmap(QPixmap());
    image1_->setText(QFileInfo(picture).fileName());
    return;
  }
  // Setting a label's text clears what it held, so the pixmap has to come last.
  image1_->setText(QString());
  image1_->setPixmap(pixmap);
}

void Form19::layOut() {
  const double w = width(), h = height();
  // The figure leaves a margin of one hundredth on each side. In a 400 by 300 window it starts at
  // (4, 3) and measures 392 by 294.
  const QRect figure(int(std::lround(0.01 * w)), int(std::lround(0.01 * h)), int(std::lround(0.98 * w)),
                     int(std::lround(0.98 * h)));
  image1_->setGeometry(figure);
  const int side = image2_->width();
  // The button stays a quarter of its side away from the figure's edges. With the figure above and
  // a side of 17, it goes to (375, 276).
  image2_->move(int(std::lround(figure.x() + figure.width() - 1.25 * side)),
                int(std::lround(figure.y() + figure.height() - 1.25 * side)));
  // The label covers the same area, so the button must be on top to be seen and clicked.
  image2_->raise();
}

void Form19::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

QImage Form19::clientImage() {
  // The button is hidden just for the capture and shown again before any printing starts.
  image2_->hide();
  // Lets the events caused by the hiding run before the window is captured.
  QApplication::processEvents();
  const QImage image = grab().toImage();
  image2_->show();
  return image;
}

void Form19::Image2_Click() {
  Session& s = Session::instance();
  printing::PrinterChoice& choice = s.Choix_Imprimante();
  // A machine without a printer asks for the PDF file to write instead.
  if (!(choice.printersInstalled && choice.printersInstalled()) && !printing::choosePdfFile(this)) return;
  const QImage image = clientImage();
  const ClientPicture picture(image);
  // The page is the picture alone: it names no module.
  printing::imprimeSurChoix(this, printing::kPagesSansModule, [&](printing::Canvas& c, const printing::PageContext&) {
    if (image.isNull()) return;
    // As large as the page takes it, its proportions kept.
    const double scale = std::min(c.ScaleWidth() / image.width(), c.ScaleHeight() / image.height());
    c.PaintPicture(picture, 0, 0, image.width() * scale, image.height() * scale);
    c.EndDoc();
  });
}

}  // namespace gelva
