/*
 * Shows one chart in a window of its own and prints it on request. The static loader has the chart
 * built from the opener's inputs, hands the model to the view, shows the window, then gives it the
 * size that the curve kind asks for and ends with the message, if there was one. The chart
 * description stays in the window because printing needs its text sizes and its study module
 * again. A resize only moves the chart and the two buttons.
 */
#include "legacy/curves/ui/form34.h"

#include <QMdiArea>
#include <QPushButton>
#include <QResizeEvent>

#include "base/ui/twips.h"
#include "charts/ui/fenetre_enfant.h"
#include "charts/ui/frm_graphique_general.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "legacy/curves/disposition_courbes.h"
#include "legacy/curves/modele_courbe.h"
#include "legacy/curves/page_courbe.h"
#include "legacy/curves/ui/taille_cadre.h"
#include "printing/ui/chart_printing.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using namespace legacy;

namespace {

const QString kNom = "Form34";
constexpr double kLargeur = 5190, kHauteur = 4770;

QString texteSession(int entree) { return Session::instance().TabTXT(entree); }

void place(QWidget* w, const Place& p) { w->setGeometry(twips::rect(p.gauche, p.haut, p.largeur, p.hauteur)); }

// The outer size the kind asks for, in pixels.
QSize tailleExterieure(TailleFenetre regle) {
  // An invalid QSize means that the kind sets no size of its own, or that the main window is not
  // an MDIForm1. The loader then falls back on the design size.
  switch (regle) {
    case TailleFenetre::Fenetre3D: return tailleFenetre3D();
    case TailleFenetre::ClientPrincipal:
      if (auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data())) {
        const QSize client = main->mdiArea()->viewport()->size();
        return {client.width(), client.height() - twips::px(kMargeClientPrincipal)};
      }
      break;
    case TailleFenetre::Conception: break;
  }
  return {};
}

// Texts other windows' caption routines give: the window has no routine of its own.
const CaptionSetting kCaptions[] = {{75, "Command1"}, {6, "Command2"}};

// The message is the text of entry `numero` with `suite` appended as it stands.
void afficheMessage(const MessageCourbe& m) {
  Session& s = Session::instance();
  const QString texte = s.TabERR(m.numero) + QString::fromStdString(m.suite);
  s.dialogs().message(s.mainWindow, texte, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

Form34::Form34() {
  setObjectName(kNom);
  setWindowTitle(QString::fromUtf8(GrapheCourbe::kLegendeConception));
  Graph1 = nouveauGraphe(this, "Graph1");
  Command1 = new QPushButton("Imprimer", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Quitter", this);
  Command2->setObjectName("Command2");
  place(Graph1, {360, 240, 4575, 3615});
  place(Command1, {720, 4080, 1335, kHauteurBouton});
  place(Command2, {3120, 4080, 1335, kHauteurBouton});
  // The lambda drops the bool that Command1_Click returns for its other callers.
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, &Form34::Command2_Click);
  applyCaptions(this, kCaptions, texteSession);
  resize(twips::size(kLargeur, kHauteur));
}

Form34* Form34::ouverte() { return Session::instance().windowAs<Form34>(kNom); }

// The title is set before the frame is sized, because the frame's width depends on the caption.
// kCaptions has no entry for the window itself, so the title that comes with the curve kind is not
// replaced by a table text.
Form34* Form34::charge(const EntreesCourbes& entrees) {
  Session& s = Session::instance();
  s.unload(kNom);
  auto* f = new Form34;
  f->graphe_ = construitCourbe(entrees, [](int k) { return texteSession(k).toStdString(); });
  const GrapheCourbe& g = f->graphe_;
  f->setWindowTitle(QString::fromStdString(g.legende));
  f->Graph1->modele() = modeleCourbe(g, g.tailles);
  // The model was changed through the reference that modele() gives, so the view is told to
  // redraw.
  f->Graph1->redessine();
  const QSize conception = f->size();
  afficheEnfant(f, false, QPoint(0, 0));
  const QSize taille = tailleExterieure(g.taille);
  dimensionneCadre(f, taille.isValid() ? taille : exterieurPour(f, conception));
  // Lays the controls out even when the sizing above left the size unchanged and so sent no resize
  // event.
  f->Form_Resize();
  if (g.message) afficheMessage(*g.message);
  return f;
}

void Form34::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form34::Form_Resize() {
  const DispositionForm34 d = disposeForm34(twips::fromPixels(width()), twips::fromPixels(height()));
  place(Graph1, d.Graph1);
  place(Command1, d.Command1);
  place(Command2, d.Command2);
}

bool Form34::Command1_Click() {
  // The page gets its own copy of the chart at the page's text sizes; the window keeps its own.
  charts::ModeleGraphe page = Graph1->modele();
  // The print sizes are derived from the same `tailles` that the screen chart was built with, and
  // they change the copy only.
  appliqueTailles(page, taillesImpression(graphe_.tailles), kEchellePage);
  const printing::ModelPicture image("Graph1", std::move(page));
  printing::PrinterChoice& choix = Session::instance().Choix_Imprimante();
  // `printersInstalled` is a callback that may be empty, so it is tested before it is called.
  // Without a printer the user picks a PDF file, and giving up there ends the call with false
  // before the button is touched.
  if (!(choix.printersInstalled && choix.printersInstalled()) && !printing::choosePdfFile(this)) return false;
  // Disabled for the length of the run, so that a second click cannot start another one. The
  // drawing callback refers to locals of this method and is valid only until the method returns.
  Command1->setEnabled(false);
  const bool ok = printing::imprimeSurChoix(this, graphe_.moduleEtude, [&](printing::Canvas& c, const printing::PageContext& contexte) {
    imprimeCourbe(c, contexte, image, graphe_.moduleEtude);
  });
  Command1->setEnabled(true);
  return ok;
}

void Form34::Command2_Click() { Session::instance().unload(kNom); }

}  // namespace gelva
