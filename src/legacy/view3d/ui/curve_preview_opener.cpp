/*
 * Gathers the choices made in the results window, the main window's menu and the session into one
 * ApercuCourbes, then opens the preview with a callback that draws from it. The choices are copied
 * before the old preview is unloaded, so later changes in the lists don't reach the page; the
 * point store is only pointed to.
 */
#include "legacy/view3d/ui/curve_preview_opener.h"

#include <QAction>
#include <QComboBox>
#include <QTabBar>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "legacy/view3d/ui/form61.h"
#include "modules/ui/pile_switch.h"

namespace gelva::legacy {

namespace {

// The lists' entry 0: no quantity.
constexpr int kTexteSansQuantite = 758;

// An absent main window or an unknown menu entry counts as unchecked.
bool coche(const char* entree) {
  auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data());
  QAction* a = main ? main->action(QString::fromLatin1(entree)) : nullptr;
  return a && a->isChecked();
}

// The selected pile tab of a module window (HALIKO Form16, JORAVEN Form20), else the session's.
int ongletPieux(const char* fenetre, int defaut) {
  // The default also applies when the window is loaded but has no SSTab2.
  if (const QWidget* w = Session::instance().window(fenetre))
    if (const auto* onglets = w->findChild<QTabBar*>("SSTab2")) return onglets->currentIndex();
  return defaut;
}

}  // namespace

ApercuCourbes apercuDepuis(const QWidget& form10, const charts::PointStore& store) {
  const Session& s = Session::instance();
  ApercuCourbes a;
  a.store = &store;
  for (int j = 1; j <= 5; ++j) {
    const auto* liste = form10.findChild<QComboBox*>(QString("Combo%1").arg(j));
    // A missing list leaves its profile at the default choice; the other profiles keep their
    // places, since Combo1 fills element 0 and Combo5 element 4.
    if (!liste) continue;
    a.profils[static_cast<size_t>(j - 1)] = {liste->currentIndex(), liste->currentText().toStdString()};
  }
  a.texteSansQuantite = s.TabTXT(kTexteSansQuantite).toStdString();
  if (const auto* courbes = form10.findChild<QComboBox*>("Combo8"))
    for (int i = 0; i < courbes->count(); ++i) a.courbes.push_back(courbes->itemText(i).toStdString());
  a.Quadrillage = coche("Quadrillage");
  a.Courbes_couleurs = coche("Courbes_couleurs");
  a.Courbes_Mono = coche("Courbes_Mono");
  a.couleurs = s.graphes().Couleurs_Courbes;
  a.styles = s.Styles_Courbes;
  a.ongletHaliko = ongletPieux("Form16", s.pileTabs().Onglet_Haliko);
  a.ongletJoraven = ongletPieux("Form20", s.pileTabs().Onglet_Joraven);
  return a;
}

Form61* afficheApercuCourbes(const charts::PointStore& store) {
  Session& s = Session::instance();
  const QWidget* form10 = s.window("Form10");
  if (!form10) return nullptr;
  const ApercuCourbes apercu = apercuDepuis(*form10, store);
  s.unload("Form61");
  return afficheForm61(Previsualisation::Courbes,
                       [apercu](printing::Canvas& zone, const printing::PageContext& context) {
                         pageApercuCourbes(zone, context, apercu);
                       });
}

}  // namespace gelva::legacy
