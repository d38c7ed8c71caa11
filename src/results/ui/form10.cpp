#include "results/ui/form10.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/named_font.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "charts/services_graphe.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "printing/ui/frm_impression.h"
#include "results/chart_choosers.h"
#include "results/listing_display.h"
#include "results/toedo_time.h"
#include "results/ui/chart_axes.h"
#include "results/ui/depth_profiles_tab.h"
#include "results/ui/listing_view.h"
#include "results/ui/picture_box.h"
#include "results/ui/result_grid_view.h"
#include "charts/point_store.h"
#include "translation/heading_template.h"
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
  setWindowTitle(QString::fromUtf8("Résultats"));
  sstab1_ = new QTabWidget(this);
  sstab1_->setObjectName("SSTab1");
  std::array<QWidget*, kTabs> pages{};
  quantites_ = new OngletQuantites(module_, Session::instance().graphes(), graphesDifferes_);
  quantites_->setTables([this](const std::filesystem::path& path) { return table(path); });
  quantites_->setRechargeCourbes([this] {
    if (const RoutinesModule* r = routines_.routines(module_); r && r->rechargeCourbes) r->rechargeCourbes(*this);
  });
  for (int t = 0; t < kTabs; ++t) {
    pages[static_cast<size_t>(t)] = t == kOngletQuantites ? quantites_ : new QWidget;
    sstab1_->addTab(pages[static_cast<size_t>(t)], QString());
  }
  // Every control keeps its place from the window's size (Form_Resize), not from a layout.
  grid1_ = new ResultGridView("Grid1", pages[0]);
  richTextBox1_ = new QTextEdit(pages[1]);
  richTextBox1_->setObjectName("RichTextBox1");
  prepareListingBox(richTextBox1_);
  grid2_ = new ResultGridView("Grid2", pages[2]);
  label1_ = libelle("Label1", QString::fromUtf8("Sélectionner une zone du tableau à transférer vers le graphique"), pages[2]);
  label1_->setWordWrap(true);
  command3_ = bouton("Command3", ">>", pages[2]);
  connect(command3_, &QPushButton::clicked, this, &Form10::Command3_Click);
  // Tab 3's frames enclose the pressuremeter chart and the sketch by position only, behind them.
  for (auto [name, caption] : {std::pair{"Frame1", "Graphique pressiométrique"}, std::pair{"Frame2", "Schéma de la fondation"}})
    (new QGroupBox(QString::fromUtf8(caption), pages[3]))->setObjectName(name);
  picture3_ = new PictureBox(pages[3]);
  picture3_->setObjectName("Picture3");
  for (const auto& c : kCharts) charts_[c.name] = nouveauGraphe(pages[static_cast<size_t>(c.tab)], c.name);
  for (VueGraphe* v : quantites_->graphes()) charts_[v->objectName()] = v;
  charts_.at("MSChart9")->viewport()->installEventFilter(this);
  // Tab 4 holds only the depth profiles, which fill it.
  auto* profils = new OngletProfils;
  // The combination tool fills the store: until it is made, no profile has points to draw.
  profils->setPoints([] { return Session::instance().Trace_Points.ifMade(); });
  profils->setModule(module_);
  (new QVBoxLayout(pages[4]))->addWidget(profils);
  for (ResultGridView* g : {grid1_, grid2_}) g->viewport()->installEventFilter(this);

  combo17_ = new QComboBox(pages[7]);
  combo17_->setObjectName("Combo17");
  combo17_->setEditable(true);
  numberCombo(combo17_);  // the increment: a number typed or chosen
  label3_ = libelle("Label3", QString::fromUtf8("Choix de l'incrément"), pages[7]);
  label3_->adjustSize();
  connect(combo17_, &QComboBox::editTextChanged, this, &Form10::Combo17_Change);
  connect(combo17_, &QComboBox::activated, this, &Form10::Combo17_Change);

  command5_ = bouton("Command5", "Imprimer", this);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName("ProgressBar1");
  command7_ = bouton("Command7", "<<", this);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->hide();
  command6_ = bouton("Command6", ">>", this);
  label2_ = libelle("Label2", {}, this);
  label2_->setFont(namedFont("MS Sans Serif", 12, true));
  command2_ = bouton("Command2", "Quitter", this);

  // Every tab change lays the new tab out, even at the same size; a chart tab has its charts
  // drawn first when a fill left them for later.
  connect(sstab1_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab >= kPremierOngletGraphes) acheveGraphes();
    Form_Resize();
  });
  connect(command2_, &QPushButton::clicked, this, &Form10::Command2_Click);
  connect(command5_, &QPushButton::clicked, this, &Form10::Command5_Click);
  connect(command6_, &QPushButton::clicked, this, &Form10::Command6_Click);
  connect(command7_, &QPushButton::clicked, this, &Form10::Command7_Click);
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
  hide();
  for (int t = 3; t < kTabs; ++t) sstab1_->setTabVisible(t, false);
  text1_->setText("1");
  combo17_->hide();
  label3_->hide();
  grid1_->setRowHeight(0, twips::px(425));
  GridAdapter(grid2_).setColWidth(0, 600);
  GridAdapter(grid2_).setColWidth(1, 675);
  GridAdapter(grid2_).setColWidth(2, 1075);
  command2_->setText(s.TabTXT(kTexteRemplissage));
  // Texts of other windows that read the same: the language files give them.
  command5_->setText(s.TabTXT(kTexteImprimer));
  label3_->setText(s.TabTXT(kTexteChoixIncrement));
  label3_->adjustSize();
  if (const RoutinesModule* r = routines_.routines(module_); r && r->remplit) r->remplit(*this);
  sstab1_->setCurrentIndex(1);
  s.moduleWindows().affiche(module_, ModuleWindows::Place::Kept);
  // The module current once its window is shown stays current when the opening ends, whatever
  // the windows activated meanwhile made current.
  const int saved = s.Module_Courant;
  QPalette p = richTextBox1_->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 206));
  richTextBox1_->setPalette(p);
  command2_->setText(s.TabTXT(kTexteQuitter));
  if (routines_.Resultats_Fermes == 1) {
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
}

void Form10::releaseResults() {
  graphesDifferes_.oublie();
  grid1_->clear();
  grid2_->clear();
  tables_.clear();
  listing = {};
  richTextBox1_->clear();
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
  // Tab positions count from the tab control's corner, its row of tabs included.
  QWidget* page = sstab1_->currentWidget();
  const double W = twips::fromPixels(sstab1_->width());
  const double H = twips::fromPixels(sstab1_->height());
  const QPoint offset = page ? page->mapTo(sstab1_, QPoint()) : QPoint();
  for (const auto& [name, p] : tabLayout(sstab1_->currentIndex(), W, H, routines_.Grille2_Visible))
    place(page ? page->findChild<QWidget*>(QString::fromStdString(name)) : nullptr, p, offset);
  for (const auto& [name, p] : bottomRowLayout(Ww, Hw)) place(findChild<QWidget*>(QString::fromStdString(name)), p, {});
  ajusteTitreSection();
  quantites_->placeExtremes();
  regleAxes();
}

void Form10::ajusteTitreSection() {
  // Smaller type, then cut, for a heading longer than the room between "<<" and ">>"; the
  // whole heading in its tip.
  constexpr double kTaille = 12, kTailleMinimale = 8;
  QFont police = namedFont("MS Sans Serif", kTaille, true);
  const int room = label2_->width();
  for (double t = kTaille; t > kTailleMinimale && QFontMetrics(police).horizontalAdvance(titreSection_) > room; --t)
    police.setPointSizeF(t - 1);
  label2_->setFont(police);
  const QString shown = QFontMetrics(police).elidedText(titreSection_, Qt::ElideRight, room);
  label2_->setText(shown);
  label2_->setToolTip(shown == titreSection_ ? QString() : titreSection_);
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

std::optional<size_t> Form10::Affiche_Increment(long long k) {
  // With no section the wrap would name one that does not exist.
  if (listing.empty()) return std::nullopt;
  const size_t shown = wrapSection(k, listing.sections.size());
  text1_->setText(QString::number(static_cast<qulonglong>(shown + 1)));
  const printing::ListingSection& section = listing.sections[shown];
  showListingSection(richTextBox1_, section);
  const std::string keyword = Session::instance().TabTXT(kTexteMotCle).toStdString();
  if (auto value = keywordValue(section, keyword)) {
    titreSection_ = QString::fromStdString(*value);
    ajusteTitreSection();
  }
  return shown;
}

void Form10::step(bool forward) {
  if (listing.empty()) return;
  command6_->setEnabled(false);
  command7_->setEnabled(false);
  const long long k = static_cast<long long>(Val(text1_->text().toStdString())) - (forward ? 0 : 2);
  if (auto shown = Affiche_Increment(k)) {
    const RoutinesModule* r = routines_.routines(module_);
    if (r && r->avance) redessineDonnees([&] { r->avance(*this, *shown); });
  }
  command7_->setEnabled(true);
  command6_->setEnabled(true);
}

void Form10::Command6_Click() { step(true); }
void Form10::Command7_Click() { step(false); }

void Form10::Combo17_Change() {
  acheveGraphes();
  const QString text = combo17_->currentText();
  // A text that names no increment redraws nothing.
  const std::optional<int> k = incrementFromText(text.toStdString());
  if (!k) return;
  if (const RoutinesModule* r = routines_.routines(module_); r && r->afficheIncrement)
    redessineDonnees([&] { r->afficheIncrement(*this, *k); });
  VueGraphe* chart = charts_.at("MSChart10");
  chart->modele().titre.texte =
      incrementChartTitle(Session::instance().TabTXT(kTexteIncrement).toStdString(), text.toStdString());
  chart->redessine();
}

void Form10::remplitIncrements(const QStringList& increments) {
  acheveGraphes();
  combo17_->setVisible(true);
  label3_->setVisible(true);
  const QSignalBlocker calme(combo17_);
  combo17_->clear();
  combo17_->addItems(increments);
  combo17_->setCurrentIndex(0);
}

void Form10::sansTransfert() {
  label1_->hide();
  command3_->hide();
}

void Form10::Command2_Click() {
  routines_.Resultats_Fermes = 1;
  if (command2_->text() == Session::instance().TabTXT(kTexteQuitter)) unload();
}

void Form10::Command5_Click() { printing::frmImpression::load(); }

void Form10::remplitGrille(ResultGridView* grid, ResultGrid contents) {
  std::vector<int> widths;
  for (size_t c = 0; c < contents.columnCount(); ++c) widths.push_back(ResultGrid::columnWidth(c));
  grid->fill(std::move(contents), widths);
}

void Form10::Remplit_Grille_Section(ResultGridView* grid, const std::filesystem::path& path, size_t k,
                                    const std::string& templateName, size_t columns) {
  const Session& s = Session::instance();
  const auto headings = windowHeadings(
      this, translation::headingTemplatePath(s.programFiles().Repertoire_Application, s.Dossier_Langue.toStdString(), templateName),
      columns);
  // Looked up by path each time: a table that has gone leaves an empty grid, not the previous one.
  ResultGrid contents = results::Remplit_Grille_Section(table(path), k, headings.headings, columns, module_);
  // The window takes the section's two title lines as its caption.
  if (!contents.caption.empty()) setWindowTitle(QString::fromStdString(contents.caption));
  remplitGrille(grid, std::move(contents));
}

void Form10::setCroquis(std::unique_ptr<printing::PainterPicture> croquis) {
  croquis_ = std::move(croquis);
  picture3_->setPicture(croquis_.get());
}

void Form10::Command3_Click() {
  acheveGraphes();
  const GridAdapter g(grid2_);
  if (!transferApplies(module_, g.selection().endRow, g.Rows())) return;
  ToedoTime();
  command3_->setEnabled(true);
}

void Form10::ToedoTime() {
  acheveGraphes();
  const GridAdapter g(grid2_);
  std::vector<TableRow> rows(static_cast<size_t>(g.Rows()));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < 3 && c < g.Cols(); ++c)
      rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = g.TextMatrix(r, c).toStdString();
  Session& s = Session::instance();
  VueGraphe* chart = charts_.at("MSChart9");
  charts::Init_Graphique(chart->modele(), 16, s.TabTXT(616).toStdString(), s.TabTXT(617).toStdString(),
                         s.TabTXT(618).toStdString(), false, 1);
  charts::Affecte_Donnees(chart->modele(),
                          results::ToedoTime(rows, g.selection().startRow, g.selection().endRow),
                          s.graphes().Serie_Courante);
  chart->redessine();
}

void Form10::MSChart9_DblClick() {
  Session& s = Session::instance();
  VueGraphe* current = s.graphes().Graphe_Courant;
  // The press before the double click made the chart current; without one there is no frame.
  if (!current) return;
  s.dialogs().message(this, QString::fromStdString(CStrSingle(current->modele().titre.largeurCadre)), s.Nom_Produit,
                      MsgButtons::Ok, MsgIcon::Information);
}

bool Form10::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == charts_.at("MSChart9")->viewport())
    MSChart9_DblClick();
  for (ResultGridView* g : {grid1_, grid2_}) {
    if (watched != g->viewport()) continue;
    Session& s = Session::instance();
    if (event->type() == QEvent::MouseMove) s.Aide_Barre_Etat(s.TabTXT(kTexteAideGrille));
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      s.Grille_Courante = g;
      if (MDIForm1* main = mainWindow())
        if (QMenu* m = main->menu("Flottant")) m->popup(QCursor::pos());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form10::differeGraphes(std::function<void()> dessin) {
  graphesDifferes_.differe(std::move(dessin));
  if (sstab1_->currentIndex() >= kPremierOngletGraphes) acheveGraphes();
}

void Form10::acheveGraphes() const { graphesDifferes_.acheve(); }

VueGraphe* Form10::graphe(const QString& name) const {
  acheveGraphes();
  auto it = charts_.find(name);
  return it == charts_.end() ? nullptr : it->second;
}

bool Form10::tabVisible(int tab) const { return sstab1_->isTabVisible(tab); }
QString Form10::tabCaption(int tab) const { return sstab1_->tabText(tab); }
int Form10::selectedTab() const { return sstab1_->currentIndex(); }
QString Form10::sectionText() const { return text1_->text(); }

QString Form10::quantityText(int k) const { return k >= 0 ? quantites_->quantite(static_cast<size_t>(k)) : QString(); }

int Form10::codeCalcul() const {
  const RoutinesModule* r = routines_.routines(module_);
  return r && r->codeCalcul ? r->codeCalcul() : 0;
}

printing::GridTexts Form10::gridTexts(int table) const {
  const GridAdapter g(table == 2 ? grid2_ : grid1_);
  printing::GridTexts cells(static_cast<size_t>(g.Rows()));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) cells[static_cast<size_t>(r)].push_back(g.TextMatrix(r, c).toStdString());
  return cells;
}

printing::PrintableChart* Form10::chart(const QString& name) {
  VueGraphe* v = graphe(name);
  if (!v) return nullptr;
  // The five charts print as their tab lays them out, shown or not.
  if (quantites_->graphe(name)) regleAxeX(*v);
  auto& p = printables_[name];
  if (!p) p = std::make_unique<printing::PrintableChartView>(name.toStdString(), *v);
  return p.get();
}

}  // namespace gelva::results
