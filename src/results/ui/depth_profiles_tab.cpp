/*
 * Collects the state of the tab's lists, frames and display options into one input per profile,
 * hands it to the free function dessine and keeps the returned lines and texts for painting. A
 * redraw clears the picture, then adds the five profiles in turn, and paintEvent replays what is
 * kept. Coordinates stay in twips until painting, so frame geometry is converted on the way in and
 * the drawing on the way out. The tab also lends callbacks through the shared crochetsProfils()
 * and takes them back when destroyed.
 */
#include "results/ui/depth_profiles_tab.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "charts/ui/commandes_graphe.h"

namespace gelva::results {
namespace {

constexpr int kTexteSansQuantite = 758;

// The low byte is red, then green, then blue: 255 gives pure red and 16711680 (0xFF0000) pure
// blue. Bits above the third byte are ignored.
QColor couleurDe(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Styles 0 to 4 index the table; anything else, negatives included, falls back to a solid line.
Qt::PenStyle styleDe(int style) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  return style >= 0 && style <= 4 ? styles[style] : Qt::SolidLine;
}

// False as well when the main window is absent or has no action of that name, so an option that
// cannot be found counts as off.
bool coche(const char* entree) {
  auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data());
  QAction* a = main ? main->action(QString::fromLatin1(entree)) : nullptr;
  return a && a->isChecked();
}

QStringList items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

}  // namespace

ImageProfils::ImageProfils(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture4");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, p.color(QPalette::Button));
  setPalette(p);
  for (int n = 1; n <= 5; ++n) {
    auto* s = new QFrame(this);
    s->setObjectName(QStringLiteral("Shape%1").arg(n));
    s->setFrameShape(QFrame::NoFrame);
    // The frames only carry geometry, so mouse events pass through them to the picture.
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    shapes_[static_cast<size_t>(n - 1)] = s;
  }
}

void ImageProfils::placeFormes() {
  // Integer division keeps the five frames equal and leaves the remainder unused at the right: a
  // width of 503 gives five frames of 100 and 3 spare pixels.
  const int w = width() / 5;
  for (int n = 0; n < 5; ++n) shapes_[static_cast<size_t>(n)]->setGeometry(n * w, 0, w, height());
}

void ImageProfils::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeFormes();
}

double ImageProfils::twipsParPixel() const { return twips::perPixel(); }

void ImageProfils::efface() {
  dessins_.clear();
  update();
}

void ImageProfils::ajoute(DessinProfil dessin) {
  dessins_.push_back(std::move(dessin));
  update();
}

void ImageProfils::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Pixels per twip: at 15 twips per pixel, an x of 1500 lands at pixel 100.
  const double k = 1 / twipsParPixel();
  const QColor dessin = palette().color(QPalette::WindowText);
  for (const DessinProfil& d : dessins_) {
    for (const TraitProfil& t : d.traits) {
      painter.setPen(QPen(t.couleur ? couleurDe(*t.couleur) : dessin, 1, styleDe(t.style)));
      painter.drawLine(QPointF(t.x1 * k, t.y1 * k), QPointF(t.x2 * k, t.y2 * k));
    }
    // Texts go back to the palette colour; otherwise they would take that of the last line drawn.
    painter.setPen(dessin);
    for (const TexteProfil& t : d.textes) {
      QFont f = font();
      if (!t.police.empty()) f.setFamily(QString::fromStdString(t.police));
      if (t.taille > 0) f.setPointSize(t.taille);
      painter.setFont(f);
      const QFontMetricsF m(f, this);
      // Half the width of the string in recul moves the text left: a 40-pixel string shifts it by
      // 20, which centres the text on x when both strings are the same.
      const double recul = t.recul.empty() ? 0 : m.horizontalAdvance(QString::fromStdString(t.recul)) / 2;
      // drawText expects the baseline, so adding the ascent makes t.y the top of the text.
      painter.drawText(QPointF(t.x * k - recul, t.y * k + m.ascent()), QString::fromStdString(t.texte));
    }
  }
}

OngletProfils::OngletProfils(QWidget* parent) : QWidget(parent) {
  setObjectName("OngletProfils");
  auto* colonne = new QVBoxLayout(this);
  auto* quantites = new QHBoxLayout;
  for (int n = 1; n <= 8; ++n) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("Combo%1").arg(n));
    combos_[static_cast<size_t>(n - 1)] = c;
    if (n <= 5) quantites->addWidget(c);
  }
  colonne->addLayout(quantites);
  picture4_ = new ImageProfils(this);
  picture4_->setMinimumSize(200, 200);
  colonne->addWidget(picture4_, 1);
  Combo(6)->setEnabled(false);
  Combo(7)->setEditable(true);
  auto* courbes = new QHBoxLayout;
  courbes->addWidget(Combo(6));
  courbes->addWidget(Combo(7));
  auto bouton = [&](const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte), this);
    b->setObjectName(nom);
    courbes->addWidget(b);
    return b;
  };
  connect(bouton("Command8", ">"), &QPushButton::clicked, this, &OngletProfils::Command8_Click);
  connect(bouton("Command1", ">>"), &QPushButton::clicked, this, &OngletProfils::Command1_Click);
  bouton("Command4", "X");  // no action
  // Each call to bouton appends to the same row, so Combo8 is added after them to stand at the
  // right.
  courbes->addWidget(Combo(8));
  colonne->addLayout(courbes);

  // Combo1 redraws on a change of its text, the others on the choice of an item.
  connect(Combo(1), &QComboBox::currentTextChanged, this, &OngletProfils::Dessine_Profils);
  for (int n = 2; n <= 6; ++n) connect(Combo(n), &QComboBox::activated, this, &OngletProfils::Dessine_Profils);

  // These callbacks capture this tab, and preteur records whose they are so that the destructor
  // can tell.
  CrochetsProfils& crochets = crochetsProfils();
  crochets.redessine = [this] { Dessine_Profils(); };
  crochets.effacePoints = [this] { Combo(8)->clear(); };
  crochets.preteur = this;
}

OngletProfils::~OngletProfils() {
  // Cleared only if still this tab's own: a tab built later has already put its callbacks here,
  // and they must survive this one.
  if (CrochetsProfils& crochets = crochetsProfils(); crochets.preteur == this) crochets = {};
}

// Reads the frame's current geometry, so placeFormes must have run first. The colours and styles
// are passed as pointers into the session, not copies.
EntreeProfil OngletProfils::entree(int n) const {
  const Session& s = Session::instance();
  const QComboBox* liste = Combo(n);
  const QFrame* forme = Shape(n);
  const double parPixel = picture4_->twipsParPixel();
  EntreeProfil e;
  e.points = points_ ? points_() : nullptr;
  for (const QString& item : items(Combo(8))) e.courbes.push_back(item.toStdString());
  e.choix = liste->currentIndex();
  // With no item chosen the index is -1 and the text stays empty.
  e.texteChoix = e.choix >= 0 ? liste->itemText(e.choix).toStdString() : std::string();
  e.texteSansQuantite = s.TabTXT(kTexteSansQuantite).toStdString();
  e.gauche = forme->x() * parPixel;
  e.haut = forme->y() * parPixel;
  e.largeur = forme->width() * parPixel;
  e.hauteur = forme->height() * parPixel;
  e.largeurImage = picture4_->width() * parPixel;
  e.moduleCourant = module_;
  e.quadrillage = coche("Quadrillage");
  e.couleurs = coche("Courbes_couleurs");
  e.mono = coche("Courbes_Mono");
  e.couleursCourbes = &s.graphes().Couleurs_Courbes;
  e.styles = &s.Styles_Courbes;
  return e;
}

void OngletProfils::dessine(int n) {
  if (n < 1 || n > 5) return;
  picture4_->placeFormes();
  // The qualifier is needed: inside the class, the plain name finds this member instead of the
  // free function.
  picture4_->ajoute(results::dessine(entree(n)));
}

void OngletProfils::Dessine_Profils() {
  picture4_->efface();
  // Each addition only schedules a repaint, so the five profiles normally appear together.
  for (int n = 1; n <= 5; ++n) dessine(n);
}

void OngletProfils::Command8_Click() {
  const QString courbe = Combo(7)->currentText().trimmed();
  if (courbe.isEmpty()) return;
  // The text as it stands: a curve already listed is listed again.
  Combo(8)->addItem(Combo(7)->currentText());
  Combo(8)->setCurrentIndex(0);
  Dessine_Profils();
}

// Rebuilds Combo8 from the items of Combo7, skipping blank ones; text merely typed in its edit
// field is not taken.
void OngletProfils::Command1_Click() {
  Combo(8)->clear();
  for (const QString& item : items(Combo(7)))
    if (!item.trimmed().isEmpty()) Combo(8)->addItem(item);
  // Index -1 stands for no selection when the list is empty.
  Combo(7)->setCurrentIndex(Combo(7)->count() > 0 ? 0 : -1);
  Combo(8)->setCurrentIndex(Combo(8)->count() > 0 ? 0 : -1);
  Dessine_Profils();
}

}  // namespace gelva::results
