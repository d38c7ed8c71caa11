/*
 * Draws a load/displacement curve straight on a window that it loads from a project's result
 * table. The static loader reads the table, builds the curve once and shows the window even when
 * reading failed, with the message coming last. From then on a resize recomputes the trace from
 * the stored curve and the current size, and painting only replays that trace. The curve must
 * therefore be in place before the window is shown, since its first resize event already draws
 * from it.
 */
#include "legacy/curves/ui/form31.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "base/number_forms.h"
#include "base/paths.h"
#include "base/ui/twips.h"
#include "charts/ui/fenetre_enfant.h"
#include "frame/ui/session.h"
#include "legacy/curves/graphe_courbe.h"
#include "legacy/curves/messages_courbes.h"
#include "legacy/curves/ui/taille_cadre.h"
#include "project/projet.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using namespace legacy;

namespace {

const QString kNom = "Form31";
constexpr double kLargeur = 5910, kHauteur = 6255;

// Pairs a text-table entry with an object name. "Form31" is the window itself, so applying the
// list also replaces its title.
const CaptionSetting kCaptions[] = {
    {74, "Form31"},
    {75, "Command2"},
    {6, "Command1"},
};

void place(QWidget* w, const Place& p) { w->setGeometry(twips::rect(p.gauche, p.haut, p.largeur, p.hauteur)); }

// Twips to pixels with the fraction kept, so the antialiased lines are not snapped to whole pixels
// as the widgets' rectangles are.
QPointF pixel(double x, double y) { return {x / twips::perPixel(), y / twips::perPixel()}; }

}  // namespace

Form31::Form31() {
  setObjectName(kNom);
  setWindowTitle("Courbe Charges / Déplacements");
  setFont(QFont("Arial"));
  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Command1 = new QPushButton("Quitter", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Imprimer", this);
  Command2->setObjectName("Command2");
  place(Shape1, {120, 120, 5655, 5295});
  place(Command1, {3720, 5640, 1455, kHauteurBouton});
  place(Command2, {840, 5640, 1575, kHauteurBouton});
  connect(Command1, &QPushButton::clicked, this, &Form31::Command1_Click);
  setAutoFillBackground(true);
  resize(twips::size(kLargeur, kHauteur));
}

Form31* Form31::charge(const std::string& cheminProjet) {
  Session& s = Session::instance();
  s.unload(kNom);
  auto* f = new Form31;
  std::optional<MessageCourbe> message;
  std::vector<LigneChargeDeplacement> points;
  // A trimmed path under four characters counts as an unsaved project, and no table is then looked
  // for.
  if (Trim(cheminProjet).size() < 4) {
    message = MessageCourbe{kMessageProjetNonEnregistre, {}};
  } else {
    // The table carries no pile number.
    const std::filesystem::path table = baseName(cheminProjet) + ".B01";
    f->fichier_ = table.string();
    if (auto lignes = lignesTable(findFileNoCase(table))) points = pointsChargeDeplacement(*lignes);
    else message = MessageCourbe{kMessageTableIllisible, f->fichier_};
  }
  f->courbe_ = courbeChargesDeplacements(std::move(points));
  // The design size is read before showing and sizing, so that neither can alter the inner size
  // asked for below.
  const QSize conception = f->size();
  afficheEnfant(f, false, QPoint(0, 0));
  dimensionneCadre(f, exterieurPour(f, conception));
  // Called outright because a resize to an unchanged size sends no resize event.
  f->redessine();
  applyCaptions(f, kCaptions, [&s](int e) { return s.TabTXT(e); });
  // The captions have just changed the title. Passing the frame its own size back keeps the height
  // and lets only the width grow to hold the new text.
  dimensionneCadre(f, cadreDe(f)->size());
  if (message)
    s.dialogs().message(s.mainWindow, s.TabERR(message->numero) + QString::fromStdString(message->suite),
                        s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
  return f;
}

void Form31::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  redessine();
}

// Turns the curve and the window's size in twips into the trace, moves the frame and buttons to
// it, then asks for a repaint. paintEvent reads the same trace, so the lines and widgets agree.
void Form31::redessine() {
  trace_ = traceChargesDeplacements(courbe_, twips::fromPixels(width()), twips::fromPixels(height()));
  place(Shape1, trace_.Shape1);
  // The buttons keep their height.
  Command1->setGeometry(twips::px(trace_.Command1.gauche), twips::px(trace_.Command1.haut),
                        twips::px(trace_.Command1.largeur), Command1->height());
  Command2->setGeometry(twips::px(trace_.Command2.gauche), twips::px(trace_.Command2.haut),
                        twips::px(trace_.Command2.largeur), Command2->height());
  update();
}

void Form31::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  for (const Segment& s : trace_.segments) p.drawLine(pixel(s.x1, s.y1), pixel(s.x2, s.y2));
  QFont police("Arial");
  police.setPointSize(trace_.taillePolice);
  p.setFont(police);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetricsF m(police);
  // drawText takes the baseline, while the trace gives the top of the label, hence the added
  // ascent.
  for (const EtiquetteTracee& e : trace_.etiquettes)
    p.drawText(pixel(e.x, e.y) + QPointF(0, m.ascent()), QString::fromStdString(e.texte));
}

void Form31::Command1_Click() { Session::instance().unload(kNom); }

}  // namespace gelva
