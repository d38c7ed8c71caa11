#include "results/ui/form10.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "base/ui/twips.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/frm_impression.h"
#include "results/ui/chart_axes.h"
#include "results/ui/depth_profiles_tab.h"
#include "results/ui/result_grid_view.h"
#include "charts/point_store.h"
#include "results/ui/results_texts.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::results {

namespace {

constexpr const char* kName = "Form10";
// Charts of the window and the tab each stands on.
constexpr struct {
  const char* name;
  int tab;
} kCharts[] = {{"MSChart9", 2}, {"Graphimprim", 3}, {"MSChart10", 7}, {"MSChart1", 8}};

// Tabs 0 and 1 hold the grid and the listing; the charts and their controls stand on the others.
constexpr int kPremierOngletGraphes = 2;
constexpr int kOngletQuantites = 6;

// The copy of the pressuremeter chart keeps the scale it was copied with: no axis rule for it.
bool keepsItsScale(const QString& chart) { return chart == "Graphimprim"; }

MDIForm1* mainWindow() { return qobject_cast<MDIForm1*>(Session::instance().mainWindow.data()); }

void setActionEnabled(MDIForm1* main, const char* name, bool enabled) {
  if (QAction* a = main ? main->action(name) : nullptr) a->setEnabled(enabled);
}

}  // namespace

Form10::Form10(RoutinesResultats& routines, int module)
    : routines_(routines), module_(module), graphesDifferes_(this) {
  setObjectName(kName);
  graphesDifferes_.setGarde([this] { return montreSonCalcul(); });
  setWindowTitle(QString::fromUtf8("Résultats"));
  sstab1_ = new QTabWidget(this);
  sstab1_->setObjectName("SSTab1");
  tableau_ = new OngletTableau(module_, *this);
  tableau_->setTables([this](const std::filesystem::path& path, FileError* error) { return table(path, error); });
  listing_ = new OngletListing;
  transfert_ = new OngletTransfert(module_, *this);
  croquis_ = new OngletCroquis;
  // Tab 4 holds only the depth profiles, which fill it.
  auto* profils = new OngletProfils;
  // The combination tool fills the store: until it is made, no profile has points to draw.
  profils->setPoints([] { return Session::instance().Trace_Points.ifMade(); });
  profils->setModule(module_);
  auto* pageProfils = new QWidget;
  (new QVBoxLayout(pageProfils))->addWidget(profils);
  quantites_ = new OngletQuantites(module_, Session::instance().graphes(), graphesDifferes_);
  quantites_->setTables([this](const std::filesystem::path& path) { return table(path); });
  quantites_->setRechargeCourbes([this] {
    if (const RoutinesModule* r = routines_.routines(module_); r && r->rechargeCourbes && montreSonCalcul())
      r->rechargeCourbes(*this);
  });
  increments_ = new OngletIncrements;
  graphe8_ = new OngletGraphe("MSChart1");
  // Every control keeps its place from the window's size (Form_Resize), not from a layout.
  for (QWidget* page : std::initializer_list<QWidget*>{tableau_, listing_, transfert_, croquis_, pageProfils,
                                                       new QWidget, quantites_, increments_, graphe8_})
    sstab1_->addTab(page, QString());
  for (VueGraphe* v : {transfert_->MSChart9(), croquis_->Graphimprim(), increments_->graphe(), graphe8_->graphe()})
    charts_[v->objectName()] = v;
  for (VueGraphe* v : quantites_->graphes()) charts_[v->objectName()] = v;

  // A step shows the section reached in the module's other tabs; a change of increment draws it.
  listing_->setAvance([this](size_t section) {
    const RoutinesModule* r = routines_.routines(module_);
    if (r && r->avance) redessineDonnees([&] { r->avance(*this, section); });
  });
  // A step that reads the files shows nothing, the listing included, once they were replaced.
  listing_->setAvantPas([this] {
    const RoutinesModule* r = routines_.routines(module_);
    return !(r && r->avance) || montreSonCalcul();
  });
  increments_->setAfficheIncrement([this](int k) {
    if (const RoutinesModule* r = routines_.routines(module_); r && r->afficheIncrement && montreSonCalcul())
      redessineDonnees([&] { r->afficheIncrement(*this, k); });
  });

  command5_ = bouton("Command5", "Imprimer", this);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName("ProgressBar1");
  listing_->creeCommandes(this);
  command2_ = bouton("Command2", "Quitter", this);

  // Every tab change lays the new tab out, even at the same size; a chart tab has its charts
  // drawn first when a fill left them for later.
  connect(sstab1_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab >= kPremierOngletGraphes) acheveGraphes();
    Form_Resize();
  });
  connect(command2_, &QPushButton::clicked, this, &Form10::Command2_Click);
  connect(command5_, &QPushButton::clicked, this, &Form10::Command5_Click);
}

Form10::~Form10() { Form_Unload(); }

Form10* Form10::loaded() { return Session::instance().windowAs<Form10>(kName); }

void Form10::unload() { Session::instance().unload(kName); }

Form10* Form10::load(RoutinesResultats& routines, int module) {
  Session& s = Session::instance();
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  // A results button opens the window, never one of its own events: the window it replaces
  // goes now, its results and controls not held while the new one fills. One still filling
  // (its fill waits on events) goes once the events are seen to.
  if (QPointer<Form10> old = loaded(); old && !old->filling_) {
    QPointer<QWidget> frame = qobject_cast<QMdiSubWindow*>(old->parentWidget()) ? old->parentWidget() : old.data();
    unload();
    delete frame.data();
  }
  unload();
  auto* w = new Form10(routines, module);
  MDIForm1* main = mainWindow();
  if (main)
    main->addChild(w, {}, false, false);
  else
    s.registerWindow(w);
  QPointer<Form10> guard(w);
  // The files the fill reads, as they stand before it reads them.
  if (const RoutinesModule* r = routines.routines(module); r && r->fichiers) s.runViews.add(w, module, r->fichiers());
  try {
    w->Form_Load();
  } catch (const std::exception& e) {
    montreErreurResultats(main, e);
    unload();
    FrmAttend::unload();
    return nullptr;
  }
  if (!guard || !Session::instance().isLoaded(kName)) return nullptr;
  return w;
}

void Form10::mainWindowWhileOpen(bool open) {
  MDIForm1* main = mainWindow();
  if (!main) return;
  if (open) {
    toolbar1Shown_ = main->toolbar1()->isVisibleTo(main);
    toolbar2Shown_ = main->toolbar2()->isVisibleTo(main);
    main->toolbar1()->hide();
    main->toolbar2()->hide();
  } else {
    main->toolbar1()->setVisible(toolbar1Shown_);
    main->toolbar2()->setVisible(toolbar2Shown_);
  }
  if (QAction* a = main->action("Imprim")) a->setVisible(open);
  setActionEnabled(main, "Copier", !open);
  setActionEnabled(main, "Coller", !open);
}

void Form10::Form_Load() {
  Session& s = Session::instance();
  filling_ = true;
  struct Filled {
    QPointer<Form10> w;
    ~Filled() {
      if (w) w->filling_ = false;
    }
  } filled{this};
  mainWindowWhileOpen(true);
  if (const auto id = moduleOfNumber(module_)) titreEtude_ = s.projet.section(*id).studyTitle();
  hide();
  for (int t = 3; t < kTabs; ++t) sstab1_->setTabVisible(t, false);
  command2_->setText(s.TabTXT(kTexteRemplissage));
  // Texts of other windows that read the same: the language files give them.
  command5_->setText(s.TabTXT(kTexteImprimer));
  if (const RoutinesModule* r = routines_.routines(module_); r && r->remplit) r->remplit(*this);
  sstab1_->setCurrentIndex(1);
  s.moduleWindows().affiche(module_, ModuleWindows::Place::Kept);
  // The module current once its window is shown stays current when the opening ends, whatever
  // the windows activated meanwhile made current.
  const int saved = s.Module_Courant;
  command2_->setText(s.TabTXT(kTexteQuitter));
  if (routines_.Resultats_Fermes == 1) {
    disTout();
    unload();
    return;
  }
  if (MDIForm1* main = mainWindow()) {
    const QRect r3d = rectangleForm63();
    QWidget* frame = parentWidget() ? parentWidget() : this;
    frame->setGeometry(r3d.left(), r3d.top(), main->width(), r3d.height());
  }
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  QMdiSubWindow* previous = area ? area->activeSubWindow() : nullptr;
  if (frame) frame->show();
  show();
  if (s.Mode_Validation != 1) {
    activateWindow();
    if (area) area->setActiveSubWindow(frame);
  } else if (area && area->activeSubWindow() != previous) {
    // Visible, but the window that was active stays so.
    area->setActiveSubWindow(previous);
  }
  s.Module_Courant = saved;
  disTout();
}

void Form10::ditUneFoisOuverte(std::function<void()> dire) {
  if (filling_)
    aDire_.push_back(std::move(dire));
  else
    dire();
}

void Form10::disTout() {
  QPointer<Form10> self(this);
  for (auto dire : std::exchange(aDire_, {})) {
    if (!self) return;
    dire();
  }
}

void Form10::releaseResults() {
  graphesDifferes_.oublie();
  tableau_->Grid1()->clear();
  transfert_->Grid2()->clear();
  tables_.clear();
  listing_->vide();
  quantites_->vide();
  for (auto& [name, chart] : charts_) {
    chart->modele().setDonnees({});
    chart->redessine();
  }
}

void Form10::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  mainWindowWhileOpen(false);
  printing::frmImpression::closeFor(this);
}

bool Form10::montreSonCalcul() {
  if (unloaded_ || filling_) return !unloaded_;
  // Nothing left to draw of files that are no longer the run's.
  return Session::instance().runViews.confirms(this, [this] { graphesDifferes_.oublie(); });
}

void Form10::redessineDonnees(const std::function<void()>& draw) {
  std::vector<VueGraphe*> suivis;
  for (const auto& [name, chart] : charts_)
    if (!keepsItsScale(name)) suivis.push_back(chart);
  suitDonnees(suivis, draw);
  regleAxes();
}

void Form10::regleAxes() {
  if (sstab1_->currentIndex() == kOngletQuantites) quantites_->regleAxes();
  for (const auto& c : kCharts)
    if (c.tab == sstab1_->currentIndex() && !keepsItsScale(c.name)) regleAxeX(*charts_.at(c.name));
}

namespace {
int pixels(double t) { return twips::px(t); }
}  // namespace

void Form10::place(QWidget* w, const Placement& p, QPoint offset) {
  if (!w) return;
  QRect r = w->geometry();
  if (p.left) r.moveLeft(pixels(*p.left) - offset.x());
  if (p.top) r.moveTop(pixels(*p.top) - offset.y());
  if (p.width) r.setWidth(pixels(*p.width));
  if (p.height) r.setHeight(pixels(*p.height));
  w->setGeometry(r);
  if (p.visible) w->setVisible(*p.visible);
}

void Form10::Form_Resize() {
  // The outer size: the sub-window frame with its title bar, or the window itself.
  const QWidget* outer = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  const double Ww = twips::fromPixels(outer->frameGeometry().width());
  const double Hw = twips::fromPixels(outer->frameGeometry().height());
  const TabControlSize size = tabControlSize(Ww, Hw);
  sstab1_->setGeometry(0, 0, pixels(size.width), pixels(size.height));
  disposeOnglet(sstab1_->currentIndex());
  for (const auto& [name, p] : bottomRowLayout(Ww, Hw)) place(findChild<QWidget*>(QString::fromStdString(name)), p, {});
  listing_->ajusteTitreSection();
  regleAxes();
}

void Form10::disposeOnglet(int tab) {
  // Tab positions count from the tab control's corner, its row of tabs included: the same for
  // every tab, which all stand where the current one does.
  QWidget* page = sstab1_->widget(tab);
  const QWidget* courante = sstab1_->currentWidget();
  const double W = twips::fromPixels(sstab1_->width());
  const double H = twips::fromPixels(sstab1_->height());
  const QPoint offset = courante ? courante->mapTo(sstab1_, QPoint()) : QPoint();
  for (const auto& [name, p] : tabLayout(tab, W, H, routines_.Grille2_Visible))
    place(page ? page->findChild<QWidget*>(QString::fromStdString(name)) : nullptr, p, offset);
  if (page == quantites_) quantites_->placeExtremes();
  if (page == increments_) increments_->placeChooser();
}

int Form10::ongletDuGraphe(const QString& name) const {
  if (quantites_->graphe(name)) return kOngletQuantites;
  for (const auto& c : kCharts)
    if (name == QLatin1String(c.name)) return c.tab;
  return -1;
}

void Form10::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form10::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placed while hidden, the tab's controls counted from a tab control not laid out yet.
  Form_Resize();
}

void Form10::closeEvent(QCloseEvent* event) {
  Form_Unload();
  QWidget::closeEvent(event);
}

void Form10::Command2_Click() {
  routines_.Resultats_Fermes = 1;
  if (command2_->text() == Session::instance().TabTXT(kTexteQuitter)) unload();
}

void Form10::Command5_Click() { printing::frmImpression::load(); }

void Form10::differeGraphes(std::function<void()> dessin) {
  graphesDifferes_.differe(std::move(dessin));
  if (sstab1_->currentIndex() >= kPremierOngletGraphes) acheveGraphes();
}

void Form10::acheveGraphes() const { graphesDifferes_.acheve(); }

VueGraphe* Form10::graphe(const QString& name) const {
  auto it = charts_.find(name);
  return it == charts_.end() ? nullptr : it->second;
}

bool Form10::tabVisible(int tab) const { return sstab1_->isTabVisible(tab); }
QString Form10::tabCaption(int tab) const { return sstab1_->tabText(tab); }
int Form10::selectedTab() const { return sstab1_->currentIndex(); }
QString Form10::listingPath() const { return listing_->Fichier_Listing(); }
QString Form10::sectionText() const { return listing_->Text1()->text(); }
const printing::PainterPicture* Form10::sketch() const { return croquis_->croquis(); }

QString Form10::quantityText(int k) const {
  acheveGraphes();
  return k >= 0 ? quantites_->quantite(static_cast<size_t>(k)) : QString();
}

std::optional<printing::ExtremesLabels> Form10::extremesShown(int k) const {
  acheveGraphes();
  return k >= 0 ? quantites_->extremesEcrits(static_cast<size_t>(k)) : std::nullopt;
}

int Form10::codeCalcul() const {
  const RoutinesModule* r = routines_.routines(module_);
  return r && r->codeCalcul ? r->codeCalcul() : 0;
}

int Form10::pile() const {
  const RoutinesModule* r = routines_.routines(module_);
  return r && r->pile ? r->pile() : 1;
}

// A listing the fill could not read is read by the print again, which names the fault.
const printing::Listing* Form10::listing() const {
  return listing_->listing().empty() ? nullptr : &listing_->listing();
}

QString Form10::valuesFile() const {
  const RoutinesModule* r = routines_.routines(module_);
  return r && r->fichierValeurs ? QString::fromStdString(r->fichierValeurs()) : QString();
}

printing::GridTexts Form10::gridTexts(int table) const {
  const GridAdapter g(table == 2 ? transfert_->Grid2() : tableau_->Grid1());
  printing::GridTexts cells(static_cast<size_t>(g.Rows()));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) cells[static_cast<size_t>(r)].push_back(g.TextMatrix(r, c).toStdString());
  return cells;
}

printing::PrintableChart* Form10::chart(const QString& name) {
  acheveGraphes();
  VueGraphe* v = graphe(name);
  if (!v) return nullptr;
  // A chart prints as its tab lays it out, shown or not: at its size there, the five charts
  // with their axis rule.
  if (const int tab = ongletDuGraphe(name); tab != sstab1_->currentIndex()) disposeOnglet(tab);
  if (quantites_->graphe(name)) regleAxeX(*v);
  auto& p = printables_[name];
  if (!p) p = std::make_unique<printing::PrintableChartView>(name.toStdString(), *v);
  return p.get();
}

}  // namespace gelva::results
