#include "results/ui/form10.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <tuple>
#include <QHBoxLayout>

#include "app/ui/calculation_window.h"
#include "app/ui/main_window.h"
#include "app/ui/session.h"
#include "base/number_forms.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/grid_adapter.h"
#include "printing/ui/frm_impression.h"
#include "results/axis_label_rule.h"
#include "results/chart_choosers.h"
#include "results/curve_list_edits.h"
#include "results/listing_display.h"
#include "results/ui/depth_profiles_tab.h"
#include "results/ui/results_texts.h"
#include "scene3d/ui/scene_refresh.h"

namespace gelva::results {

namespace {

constexpr const char* kName = "Form10";
// Charts of the window and the tab each stands on.
constexpr struct {
  const char* name;
  int tab;
} kCharts[] = {{"MSChart9", 2},  {"Graphimprim", 3}, {"MSChart4", 6},  {"MSChart5", 6}, {"MSChart6", 6},
               {"MSChart7", 6},  {"MSChart8", 6},    {"MSChart10", 7}, {"MSChart1", 8}};

MDIForm1* mainWindow() { return qobject_cast<MDIForm1*>(Session::instance().mainWindow.data()); }

QPushButton* bouton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QTableWidget* grille(const char* name) {
  auto* g = new QTableWidget;
  g->setObjectName(name);
  GridAdapter::prepare(g, 2, 2);
  g->setMouseTracking(true);
  return g;
}

void setActionEnabled(MDIForm1* main, const char* name, bool enabled) {
  if (QAction* a = main ? main->action(name) : nullptr) a->setEnabled(enabled);
}

}  // namespace

Form10::Form10(RoutinesResultats& routines) : routines_(routines) {
  setObjectName(kName);
  setWindowTitle(QString::fromUtf8("Résultats"));
  sstab1_ = new QTabWidget(this);
  sstab1_->setObjectName("SSTab1");
  std::array<QWidget*, kTabs> pages{};
  for (int t = 0; t < kTabs; ++t) {
    pages[static_cast<size_t>(t)] = new QWidget;
    new QVBoxLayout(pages[static_cast<size_t>(t)]);
    sstab1_->addTab(pages[static_cast<size_t>(t)], QString());
  }
  grid1_ = grille("Grid1");
  pages[0]->layout()->addWidget(grid1_);
  richTextBox1_ = new QTextEdit;
  richTextBox1_->setObjectName("RichTextBox1");
  richTextBox1_->setReadOnly(true);
  pages[1]->layout()->addWidget(richTextBox1_);
  grid2_ = grille("Grid2");
  pages[2]->layout()->addWidget(grid2_);
  pages[4]->layout()->addWidget(new OngletProfils);
  for (const auto& c : kCharts) {
    auto* v = new VueGraphe;
    v->setObjectName(c.name);
    pages[static_cast<size_t>(c.tab)]->layout()->addWidget(v);
    charts_[c.name] = v;
  }
  for (QTableWidget* g : {grid1_, grid2_}) g->viewport()->installEventFilter(this);
  combo15_ = new QComboBox;
  combo15_->setObjectName("Combo15");
  combo15_->setEditable(true);
  combo16_ = new QComboBox;
  combo16_->setObjectName("Combo16");
  auto* curves = new QHBoxLayout;
  curves->addWidget(combo15_);
  for (auto [name, caption, click] : {std::tuple{"Command9", ">", &Form10::Command9_Click},
                                      std::tuple{"Command10", "X", &Form10::Command10_Click},
                                      std::tuple{"Command11", ">>", &Form10::Command11_Click}}) {
    QPushButton* b = bouton(this, name, caption);
    connect(b, &QPushButton::clicked, this, click);
    curves->addWidget(b);
  }
  curves->addWidget(combo16_);
  static_cast<QVBoxLayout*>(pages[6]->layout())->addLayout(curves);
  combo17_ = new QComboBox;
  combo17_->setObjectName("Combo17");
  combo17_->setEditable(true);
  label3_ = new QLabel(QString::fromUtf8("Choix de l'incrément"));
  label3_->setObjectName("Label3");
  auto* increments = new QHBoxLayout;
  increments->addWidget(label3_);
  increments->addWidget(combo17_);
  static_cast<QVBoxLayout*>(pages[7]->layout())->addLayout(increments);
  connect(combo17_, &QComboBox::editTextChanged, this, &Form10::Combo17_Change);
  connect(combo17_, &QComboBox::activated, this, &Form10::Combo17_Change);
  connect(combo15_, &QComboBox::editTextChanged, this, [this] {
    if (const RoutinesModule* r = routines_.routines(Session::instance().Module_Courant); r && r->rechargeCourbes)
      r->rechargeCourbes(*this);
  });

  auto* bottom = new QHBoxLayout;
  command5_ = bouton(this, "Command5", "Imprimer");
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName("ProgressBar1");
  command7_ = bouton(this, "Command7", "<<");
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->hide();
  command6_ = bouton(this, "Command6", ">>");
  label2_ = new QLabel(this);
  label2_->setObjectName("Label2");
  QFont f("MS Sans Serif", 12);
  f.setBold(true);
  label2_->setFont(f);
  command2_ = bouton(this, "Command2", "Quitter");
  for (QWidget* w : std::initializer_list<QWidget*>{command5_, progressBar1_, command7_, text1_, command6_, label2_,
                                                    command2_})
    bottom->addWidget(w);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sstab1_);
  layout->addLayout(bottom);

  connect(sstab1_, &QTabWidget::currentChanged, this, [this] { regleAxes(); });
  connect(command2_, &QPushButton::clicked, this, &Form10::Command2_Click);
  connect(command5_, &QPushButton::clicked, this, &Form10::Command5_Click);
  connect(command6_, &QPushButton::clicked, this, &Form10::Command6_Click);
  connect(command7_, &QPushButton::clicked, this, &Form10::Command7_Click);
}

Form10::~Form10() { Form_Unload(); }

Form10* Form10::loaded() { return Session::instance().windowAs<Form10>(kName); }

void Form10::unload() { Session::instance().unload(kName); }

Form10* Form10::load(RoutinesResultats& routines) {
  Session& s = Session::instance();
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  unload();
  auto* w = new Form10(routines);
  MDIForm1* main = mainWindow();
  if (main)
    main->addChild(w, {}, false, false);
  else
    s.registerWindow(w);
  QPointer<Form10> guard(w);
  try {
    w->Form_Load();
  } catch (const std::exception& e) {
    const ErreurResultats* r = dynamic_cast<const ErreurResultats*>(&e);
    const QString text = s.TabERR(kMessageErreurResultats1) + QString::number(r ? r->numero : 0) +
                         s.TabERR(kMessageErreurResultats2) + QString::fromStdString(e.what());
    s.dialogs().message(main, text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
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
  mainWindowWhileOpen(true);
  hide();
  for (int t = 3; t < kTabs; ++t) sstab1_->setTabVisible(t, false);
  text1_->setText("1");
  combo17_->hide();
  label3_->hide();
  GridAdapter(grid2_).setColWidth(0, 600);
  GridAdapter(grid2_).setColWidth(1, 675);
  GridAdapter(grid2_).setColWidth(2, 1075);
  command2_->setText(s.TabTXT(kTexteRemplissage));
  const int module = s.Module_Courant;
  if (const RoutinesModule* r = routines_.routines(module); r && r->remplit) r->remplit(*this);
  sstab1_->setCurrentIndex(1);
  s.moduleWindows().affiche(module);
  const int saved = s.Module_Courant;
  QPalette p = richTextBox1_->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 206));
  richTextBox1_->setPalette(p);
  QApplication::processEvents();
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
  QApplication::processEvents();
  s.Module_Courant = saved;
}

void Form10::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  mainWindowWhileOpen(false);
}

void Form10::regleAxes() {
  const int tab = sstab1_->currentIndex();
  for (const auto& c : kCharts) {
    // The pressuremeter chart keeps its own scale.
    if (c.tab != tab || QString(c.name) == "Graphimprim") continue;
    VueGraphe* v = charts_.at(c.name);
    charts::ModeleGraphe& g = v->modele();
    charts::Echelle scale = g.echelleTracee(charts::kAxeX);
    const AxisLabelChoice choice = axisLabelChoice(scale.minimum, scale.maximum, QString(c.name) == "MSChart8");
    g.axes[charts::kAxeX].format = std::string(choice.format);
    if (choice.pinMinimumToZero) {
      scale.automatique = false;
      scale.minimum = 0;
      g.axes[charts::kAxeX].echelle = scale;
    }
    v->redessine();
  }
}

void Form10::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  regleAxes();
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
  const ListingSection& section = listing.sections[shown];
  richTextBox1_->clear();
  QTextCursor cursor(richTextBox1_->document());
  for (const ListingLine& line : section.lines) {
    const FontSpec police = listingDisplayFont(line);
    QTextCharFormat format;
    QFont font(QString::fromStdString(police.name));
    font.setPointSizeF(police.size);
    font.setBold(police.bold);
    font.setItalic(police.italic);
    font.setUnderline(police.underline);
    format.setFont(font);
    cursor.insertText(QString::fromStdString(line.text) + "\n", format);
  }
  const std::string keyword = Session::instance().TabTXT(kTexteMotCle).toStdString();
  if (auto value = keywordValue(section, keyword)) label2_->setText(QString::fromStdString(*value));
  return shown;
}

void Form10::step(bool forward) {
  if (listing.empty()) return;
  command6_->setEnabled(false);
  command7_->setEnabled(false);
  const long long k = static_cast<long long>(Val(text1_->text().toStdString())) - (forward ? 0 : 2);
  if (auto shown = Affiche_Increment(k)) {
    const RoutinesModule* r = routines_.routines(Session::instance().Module_Courant);
    if (r && r->avance) r->avance(*this, *shown);
  }
  command7_->setEnabled(true);
  command6_->setEnabled(true);
}

void Form10::Command6_Click() { step(true); }
void Form10::Command7_Click() { step(false); }

namespace {
CurveList itemsOf(const QComboBox* box) {
  CurveList items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}
void setItems(QComboBox* box, const CurveList& items) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const auto& item : items) box->addItem(QString::fromStdString(item));
  box->setCurrentIndex(items.empty() ? -1 : 0);
}
}  // namespace

void Form10::courbesModifiees(bool available) {
  if (available) {
    const QSignalBlocker quiet(combo15_);
    combo15_->setCurrentIndex(combo15_->count() > 0 ? 0 : -1);
  }
  if (const RoutinesModule* r = routines_.routines(Session::instance().Module_Courant); r && r->rechargeCourbes)
    r->rechargeCourbes(*this);
}

void Form10::Command9_Click() {
  CurveList drawn = itemsOf(combo16_);
  if (!addCurve(drawn, combo15_->currentText().toStdString())) return;
  setItems(combo16_, drawn);
  courbesModifiees(false);
}

void Form10::Command10_Click() {
  CurveList drawn = itemsOf(combo16_);
  const int selected = combo16_->currentIndex();
  if (!removeCurve(drawn, selected < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(selected)))) return;
  setItems(combo16_, drawn);
  courbesModifiees(false);
}

void Form10::Command11_Click() {
  CurveList drawn;
  addAllCurves(drawn, itemsOf(combo15_));
  setItems(combo16_, drawn);
  courbesModifiees(true);
}

void Form10::Combo17_Change() {
  const QString text = combo17_->currentText();
  // A text that names no increment redraws nothing.
  const std::optional<int> k = incrementFromText(text.toStdString());
  if (!k) return;
  if (const RoutinesModule* r = routines_.routines(Session::instance().Module_Courant); r && r->afficheIncrement)
    r->afficheIncrement(*this, *k);
  VueGraphe* chart = charts_.at("MSChart10");
  chart->modele().titre.texte =
      incrementChartTitle(Session::instance().TabTXT(kTexteIncrement).toStdString(), text.toStdString());
  chart->redessine();
}

void Form10::Command2_Click() {
  routines_.Resultats_Fermes = 1;
  if (command2_->text() == Session::instance().TabTXT(kTexteQuitter)) unload();
}

void Form10::Command5_Click() { printing::frmImpression::load(); }

bool Form10::eventFilter(QObject* watched, QEvent* event) {
  for (QTableWidget* g : {grid1_, grid2_}) {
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

VueGraphe* Form10::graphe(const QString& name) const {
  auto it = charts_.find(name);
  return it == charts_.end() ? nullptr : it->second;
}

bool Form10::tabVisible(int tab) const { return sstab1_->isTabVisible(tab); }
QString Form10::tabCaption(int tab) const { return sstab1_->tabText(tab); }
int Form10::selectedTab() const { return sstab1_->currentIndex(); }
QString Form10::sectionText() const { return text1_->text(); }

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
  auto& p = printables_[name];
  if (!p) p = std::make_unique<printing::PrintableChartView>(name.toStdString(), *v);
  return p.get();
}

}  // namespace gelva::results
