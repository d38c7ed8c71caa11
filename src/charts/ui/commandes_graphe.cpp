/*
 * Runs the chart menu commands. The copy and colour commands act on the current chart and
 * selection held by the session. The profile commands know nothing of the frames they redraw: they
 * go through the hooks in crochetsProfils, and do nothing there while a hook is empty.
 * chartCommandTable ties each command to the name of its menu entry.
 */
#include "charts/ui/commandes_graphe.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "charts/services_graphe.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/form2.h"
#include "charts/ui/mise_forme.h"
#include "charts/ui/vue_graphe.h"

namespace gelva {

using namespace charts;

namespace {

// Null when there is no main window or it has no action of that name, so callers test the result.
QAction* entree(const char* nom) {
  QWidget* main = Session::instance().mainWindow;
  return main ? main->findChild<QAction*>(QString::fromUtf8(nom)) : nullptr;
}

void redessineProfils() {
  if (crochetsProfils().redessine) crochetsProfils().redessine();
}

}  // namespace

QImage imageCopie(const VueGraphe& graphe) {
  const QSize taille = graphe.viewport()->size();
  // A view of 400 by 300 gives an image of 404 by 303, while the chart is still drawn at 400 by
  // 300 from the top left corner.
  QImage image(qRound(taille.width() * 1.01), qRound(taille.height() * 1.01), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  dessineGraphe(p, QRectF(QPointF(0, 0), QSizeF(taille)), graphe.modele());
  return image;
}

void Copier1_Click() {
  VueGraphe* g = Session::instance().graphes().Graphe_Courant;
  if (!g) return;
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setImage(imageCopie(*g));
}

void varie_Click() { Mise_Forme::ouvre(); }

void varie2_Click() {
  Session& s = Session::instance();
  // Guarded: the chart may go (its window closed) while the colour dialog waits.
  const QPointer<VueGraphe> g = s.graphes().Graphe_Courant;
  if (!g) return;
  const int16_t element = s.graphes().Element_Graphe;
  if (element != 1 && element != 7) return;
  // A series the chart no longer holds is not offered the colour dialog.
  if (element == 7 && !g->modele().serie(s.graphes().Serie_Courante)) return;
  const std::optional<QColor> choix = s.dialogs().colour(s.mainWindow, QColor());
  // Either the dialog was cancelled or the chart was destroyed meanwhile, which sets the QPointer
  // to null.
  if (!choix || !g) return;
  // The kind was read before the dialog, but the series number is read again here; if the chart
  // has no such series by now, Couleur_Courbe returns false and nothing is redrawn.
  if (element == 1) Couleur_Fond(g->modele(), depuisQColor(*choix));
  else if (!Couleur_Courbe(g->modele(), s.graphes().Serie_Courante, depuisQColor(*choix))) return;
  g->redessine();
}

CrochetsProfils& crochetsProfils() {
  // One set of hooks for the whole program, created on the first call; the reference lets a lender
  // fill it in place.
  static CrochetsProfils crochets;
  return crochets;
}

void Quadrillage_Click() {
  // The entry is checkable: a click has already turned its mark over.
  redessineProfils();
}

void Courbes_couleurs_Click() {
  QAction* couleurs = entree("Courbes_couleurs");
  QAction* mono = entree("Courbes_Mono");
  const bool monoAvant = mono && (mono->isChecked());
  // Only a mark on the other entry moves; otherwise the click changes nothing.
  if (couleurs) couleurs->setChecked(monoAvant ? true : !couleurs->isChecked());
  // When Courbes_Mono was not marked, the line above has just undone the click's own turn of the
  // mark, so there is nothing to redraw. Past this test mono cannot be null, since monoAvant needs
  // it.
  if (!monoAvant) return;
  mono->setChecked(false);
  redessineProfils();
}

void Courbes_Mono_Click() {
  QAction* couleurs = entree("Courbes_couleurs");
  QAction* mono = entree("Courbes_Mono");
  const bool couleursAvant = couleurs && couleurs->isChecked();
  if (mono) mono->setChecked(couleursAvant ? true : !mono->isChecked());
  if (!couleursAvant) return;
  // The mirror of Courbes_couleurs_Click: one mark goes on as the other goes off, and both are
  // settled before the redraw.
  couleurs->setChecked(false);
  redessineProfils();
}

void Couleur_Courbes_Click() { Form2::ouvre(); }

void Effacer_Points_Click() {
  // The points are emptied first, so that the redraw that follows finds the list already cleared.
  if (crochetsProfils().effacePoints) crochetsProfils().effacePoints();
  redessineProfils();
}

std::vector<ChartCommandEntry> chartCommandTable() {
  // The names must match the object names of the menu actions exactly; entree looks up two of them
  // by the same spelling.
  const std::pair<const char*, void (*)()> kEntrees[] = {
      {"Copier1", Copier1_Click},           {"varie", varie_Click},
      {"varie2", varie2_Click},             {"Quadrillage", Quadrillage_Click},
      {"Courbes_couleurs", Courbes_couleurs_Click}, {"Courbes_Mono", Courbes_Mono_Click},
      {"Couleur_Courbes", Couleur_Courbes_Click},   {"Effacer_Points", Effacer_Points_Click},
  };
  std::vector<ChartCommandEntry> table;
  for (const auto& [nom, commande] : kEntrees) table.push_back({QString::fromUtf8(nom), commande});
  return table;
}

}  // namespace gelva
