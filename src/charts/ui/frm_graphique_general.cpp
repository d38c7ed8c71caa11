/*
 * Shows one chart in a window with a print and a quit button, and fills it from a prepared
 * GrapheSaisie. afficheGrapheSaisie either reports a refusal or gets the window through charge,
 * then sets up the chart's model, loads its data and redraws. The window is found by its name in
 * the session, so successive charts reuse it unless a reload is asked for. Printing goes through a
 * hook that other code sets.
 */
#include "charts/ui/frm_graphique_general.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "frame/ui/unit_captions.h"
#include "base/ui/twips.h"
#include "charts/services_graphe.h"
#include "charts/ui/fenetre_enfant.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using namespace charts;

namespace {

const QString kNom = QString::fromUtf8("frmGraphique_général");

const CaptionSetting kCaptions[] = {
    {205, "frmGraphique_général"},
    {75, "Cmdimprimer"},
    {6, "CmdQuitter"},
};

// Entry 0 stands for no translated text: the suffix is then the whole text, otherwise it follows
// the entry's text.
QString texte(const TexteGraphe& t) {
  const QString suite = QString::fromStdString(t.suite);
  return t.entree ? Session::instance().TabTXT(t.entree) + suite : suite;
}

}  // namespace

frmGraphique_general::frmGraphique_general() {
  setObjectName(kNom);
  setWindowTitle(QString::fromUtf8("Graphique général"));
  MSChart1 = nouveauGraphe(this, "MSChart1");
  MSChart1->setGeometry(twips::rect(120, 240, 4935, 3855));
  Cmdimprimer = new QPushButton("Imprimer", this);
  Cmdimprimer->setObjectName("Cmdimprimer");
  Cmdimprimer->setGeometry(twips::rect(360, 4200, 1815, 495));
  CmdQuitter = new QPushButton("Quitter", this);
  CmdQuitter->setObjectName("CmdQuitter");
  CmdQuitter->setGeometry(twips::rect(3240, 4200, 1815, 495));
  setTabOrder(Cmdimprimer, CmdQuitter);
  connect(Cmdimprimer, &QPushButton::clicked, this, &frmGraphique_general::Cmdimprimer_Click);
  connect(CmdQuitter, &QPushButton::clicked, this, &frmGraphique_general::CmdQuitter_Click);
  resize(twips::size(5190, 4770));
}

frmGraphique_general* frmGraphique_general::ouverte() {
  return Session::instance().windowAs<frmGraphique_general>(kNom);
}

frmGraphique_general* frmGraphique_general::charge(bool recharge, QSize taille) {
  Session& s = Session::instance();
  // Unloading first makes ouverte() find nothing, so a new window is built instead of the old one
  // being reused.
  if (recharge) s.unload(kNom);
  frmGraphique_general* f = ouverte();
  if (!f) {
    f = new frmGraphique_general;
    afficheEnfant(f, false);
    f->Form_Resize();
  }
  QWidget* cadre = cadreDe(f);
  cadre->resize(cadre->width(), taille.height());
  cadre->resize(taille.width(), taille.height());
  // Called directly because Qt sends no resize event when the size does not change, as when the
  // window is reused at the same size.
  f->Form_Resize();
  return f;
}

// Returns a reference to the one shared hook, so the caller can assign it. It starts empty, and
// the print button then prints nothing.
std::function<void(const ModeleGraphe&)>& frmGraphique_general::imprimeGraphe() {
  static std::function<void(const ModeleGraphe&)> hook;
  return hook;
}

void frmGraphique_general::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmGraphique_general::Form_Resize() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int e) { return s.TabTXT(e); });
  // Places follow the outer size of the window, frame included.
  const QSize dehors = cadreDe(this)->size();
  const int w = dehors.width(), h = dehors.height();
  // The buttons grow with the font: they stay within the window's client area.
  const int y = std::min(qRound(0.85 * h), height() - Cmdimprimer->height() - twips::px(60));
  Cmdimprimer->move(qRound(0.1 * w), y);
  CmdQuitter->move(std::min(qRound(0.64 * w), width() - CmdQuitter->width() - twips::px(60)), y);
  MSChart1->resize(qRound(0.88 * w), qRound(0.72 * h));
}

void frmGraphique_general::Cmdimprimer_Click() {
  // No second page while one is being printed.
  Cmdimprimer->setEnabled(false);
  if (imprimeGraphe()) imprimeGraphe()(MSChart1->modeleAuxEchellesVues());
  Cmdimprimer->setEnabled(true);
}

void frmGraphique_general::CmdQuitter_Click() { Session::instance().unload(kNom); }

// Gives an outer size, frame included, as charge applies it to the frame: that of the open Form63,
// or a default when there is none.
QSize tailleFenetre3D() {
  if (QWidget* scene = Session::instance().window("Form63")) return cadreDe(scene)->size();
  return twips::size(5190, 4770);
}

void afficheGrapheSaisie(const GrapheSaisie& g, int module) {
  Session& s = Session::instance();
  // A refusal ends here with a message and no new chart. The window already open stays as it was
  // unless fermeFenetre asks for it to go.
  if (g.refus) {
    const RefusGraphe& r = *g.refus;
    if (r.fermeFenetre) s.unload(kNom);
    const QString message = r.message ? s.TabERR(r.message) : QString::fromStdString(r.texte);
    const QString titre = r.titre == RefusGraphe::Titre::Erreur ? s.messageTitle() : s.Nom_Produit;
    s.dialogs().message(s.mainWindow, message, titre, MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  frmGraphique_general* f = frmGraphique_general::charge(g.recharge, tailleFenetre3D());
  f->setWindowTitle(s.TabTXT(g.legende));
  // Another pile, a new calculation, a module file, the module removed or its stored data shown
  // again: what it draws is no longer shown.
  s.runViews.draws(f, module);
  // The reference is to the view's own model, so the calls below change it in place and redessine
  // has to come last to show the result.
  ModeleGraphe& m = f->MSChart1->modele();
  // The grids' values are held in the project's unit.
  Init_Graphique(m, 16, enUnitesProjet(texte(g.titre)).toStdString(), enUnitesProjet(texte(g.titreX)).toStdString(),
                 enUnitesProjet(texte(g.titreY)).toStdString(), false, 1);
  // Data goes in after the model is set up with its titles; without remplir, the table is not
  // loaded and the chart is still redrawn.
  if (g.remplir) Affecte_Donnees(m, g.table, s.graphes().Serie_Courante, true);
  f->MSChart1->redessine();
}

}  // namespace gelva
