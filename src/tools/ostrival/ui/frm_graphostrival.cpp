/*
 * Loads two chosen tables and their combination, then shows the curves in five charts beside lists
 * that choose what is drawn. load fills the session's point store before it creates the window,
 * and Form_Load receives the curve labels. Combo7 holds the available curves and Combo8 the shown
 * ones; the entries of Combo8 and a chart's own quantity box decide its table. The buttons edit
 * Combo8 and call redrawAll, while a quantity change goes through Graph_dessine, and both paths
 * end in dessine. The loading_ flag holds drawing back until the lists are filled.
 */
#include "tools/ostrival/ui/frm_graphostrival.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QSvgRenderer>
#include <QPainter>
#include <cmath>

#include "base/ui/list_box_width.h"
#include "base/ui/twips.h"
#include "charts/services_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/child_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "printing/five_chart_page.h"
#include "printing/ui/chart_printing.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "tools/ostrival/chart_tables.h"
#include "tools/ostrival/curve_files.h"
#include "tools/ostrival/ui/combination_files.h"
#include "tools/ostrival/ui/combination_module.h"
#include "charts/point_store.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

int pixels(double twips) { return twips::px(twips); }

constexpr int kTexteAide = 893;
constexpr int kTexteCote = 949;
// The names here are the object names set in the constructor; renaming a widget there means
// changing its entry here.
const CaptionSetting kCaptions[] = {{1042, "frmGraphostrival"}, {75, "Command2"}, {6, "Command1"}};
const StatusHint kHints[] = {{"frmGraphostrival", kTexteAide}};

// Design place and size of the window, twips.
constexpr QPoint kPlace{60, 345};
// At 15 twips to the pixel this is 794 by 578 pixels.
constexpr QSize kSize{11910, 8670};

// The design size is a minimum, which the constructor enlarges when the text needs more room.
struct Button {
  const char* name;
  const char* caption;
  QSize design;  // twips
};
// Command1 to Command5.
constexpr Button kButtons[] = {{"Command1", "Quitter", {1935, 375}},
                               {"Command2", "Imprimer", {1815, 375}},
                               {"Command3", ">", {255, 255}},
                               {"Command4", "X", {255, 255}},
                               {"Command5", ">>", {375, 255}}};

// The picture in the bottom-right corner: three curves against depth.
QPixmap cornerPicture(int side) {
  QSvgRenderer svg(QStringLiteral(":/ostrival/courbes.svg"));
  QPixmap p(side, side);
  // A new pixmap has uninitialised pixels, so the fill must come before the drawing.
  p.fill(Qt::transparent);
  QPainter painter(&p);
  svg.render(&painter);
  return p;
}

}  // namespace

// Creates and connects the widgets without any curve data. The object names matter beyond display:
// Form_Resize finds widgets by them, and Command1_Click unloads the window by its own.
frmGraphostrival::frmGraphostrival() {
  setObjectName("frmGraphostrival");
  setWindowTitle("Graphique Ostrival");
  // Qt deletes the window once its close is accepted, so a pointer returned by load must not be
  // used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  for (int k = 1; k <= 5; ++k) {
    charts_[static_cast<size_t>(k - 1)] = nouveauGraphe(this, QString("MSChart%1").arg(k));
    auto* box = new QComboBox(this);
    box->setObjectName(QString("Combo%1").arg(k));
    boxes_[static_cast<size_t>(k - 1)] = box;
    // Filling a box also changes its index, so the handler stays idle while loading_ is set; the
    // store and the shown list may not be ready for a drawing yet.
    connect(box, &QComboBox::currentIndexChanged, this, [this, k] {
      if (!loading_) Graph_dessine(k);
    });
  }
  // Neither Combo7 nor Combo8 has a handler here, so code that edits the lists has to call
  // redrawAll itself.
  combo7_ = new QComboBox(this);
  combo7_->setObjectName("Combo7");
  combo8_ = new QComboBox(this);
  combo8_->setObjectName("Combo8");
  const QFontMetrics fm(font());
  // kButtons and commands_ share their index, with CommandN at N - 1; the connections below rely
  // on that order.
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Button& b = kButtons[i];
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(b.name);
    // The first two buttons may grow to their size hint, the others to their text width plus 10
    // pixels. At 15 twips to the pixel, 255 twips give 17 pixels; a text 9 pixels wide asks for
    // 19, so the button becomes 19 by 17.
    const QSize design(pixels(b.design.width()), pixels(b.design.height()));
    // The small buttons keep their design size unless the font needs more.
    button->resize(design.expandedTo(i < 2 ? button->sizeHint() : QSize(fm.horizontalAdvance(button->text()) + 10, 0)));
    commands_[i] = button;
  }
  // The width of these three may leave only 10 pixels beyond the text, so no padding is spent.
  for (auto* b : {commands_[2], commands_[3], commands_[4]}) b->setStyleSheet("padding: 0px;");
  connect(commands_[0], &QPushButton::clicked, this, &frmGraphostrival::Command1_Click);
  connect(commands_[1], &QPushButton::clicked, this, &frmGraphostrival::Command2_Click);
  connect(commands_[2], &QPushButton::clicked, this, &frmGraphostrival::Command3_Click);
  connect(commands_[3], &QPushButton::clicked, this, &frmGraphostrival::Command4_Click);
  connect(commands_[4], &QPushButton::clicked, this, &frmGraphostrival::Command5_Click);
  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->resize(pixels(255), pixels(255));
  // The picture is rendered at the label's pixel width, so the label must be resized first.
  image1_->setPixmap(cornerPicture(image1_->width()));
  for (size_t k = 0; k < 5; ++k)
    printables_[k] = std::make_unique<printing::PrintableChartView>(QString("MSChart%1").arg(k + 1).toStdString(), *charts_[k]);
  installStatusHints(this, kHints);
}

// Defined here because the header only declares PrintableChartView, and unique_ptr needs the
// complete type to delete it. As members, these objects go before the QWidget base deletes the
// child widgets.
frmGraphostrival::~frmGraphostrival() = default;

void frmGraphostrival::closeEvent(QCloseEvent* event) {
  // Runs while the window still exists; deletion follows only after the close is accepted.
  ostrival::quitteCombinaison(this);
  QWidget::closeEvent(event);
}

// Number 6 and any number outside the known ones give nullptr, so a caller with a variable number
// must check the result.
QComboBox* frmGraphostrival::Combo(int n) const {
  if (n == 7) return combo7_;
  if (n == 8) return combo8_;
  return n >= 1 && n <= 5 ? boxes_[static_cast<size_t>(n - 1)] : nullptr;
}

// The window is created only after a reading that gave at least one curve. Both failures show a
// message and return nullptr, while skipped lines only give a warning and the window still opens.
frmGraphostrival* frmGraphostrival::load() {
  Session& s = Session::instance();
  QWidget* caller = s.mainWindow;
  const ostrival::CurveLabelTexts texts{s.TabTXT(894).toStdString(), s.TabTXT(895).toStdString(),
                                        s.TabTXT(896).toStdString()};
  // Depth labels count from the project's JORAVEN reference level (the pile head).
  const double referenceLevel = s.projet.section(ModuleId::Joraven).referenceLevel();
  const ostrival::StoreReading r =
      ostrival::reloadCombination(s.Trace_Points(), s.combinaison().Premier_Fichier_Combinaison.toStdString(),
                                  s.combinaison().Second_Fichier_Combinaison.toStdString(), texts,
                                  s.Module_Courant == ostrival::kModuleCombinaison, referenceLevel);
  if (r.error) {
    afficheErreur(caller, r.error);
    return nullptr;
  }
  // Form_Load starts the shown list from the first label, so it needs at least one.
  if (r.labels.empty()) {
    s.dialogs().message(caller, s.TabERR(kMessageAucuneCourbe), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return nullptr;
  }
  if (r.skippedLines > 0)
    s.dialogs().message(caller, s.TabERR(kMessageLignesIgnorees) + QString::number(r.skippedLines), s.messageTitle(),
                        MsgButtons::Ok, MsgIcon::Exclamation);
  auto* w = new frmGraphostrival();
  // It draws the combination it read: the next one, or its files removed, close it.
  const ostrival::CombinationFiles& c = s.combinaison();
  // Registered under three files: the two chosen ones and the combined one, whose name is derived
  // from the first.
  s.runViews.add(w, ostrival::kModuleCombinaison,
                 {c.Premier_Fichier_Combinaison.toStdString(), c.Second_Fichier_Combinaison.toStdString(),
                  ostrival::combinedFileName(c.Premier_Fichier_Combinaison.toStdString())});
  w->Form_Load(r.labels);
  return w;
}

// The order matters: lists and chart models are filled while loading_ is set, then the initial
// quantities are chosen, and only then is the window placed and sized from the widths its lists
// need.
void frmGraphostrival::Form_Load(const std::vector<std::string>& labels) {
  Session& s = Session::instance();
  for (const std::string& l : labels) combo7_->addItem(QString::fromStdString(l));
  combo7_->setCurrentIndex(0);
  // The window opens with the first curve alone in the shown list.
  combo8_->addItem(combo7_->itemText(0));
  combo8_->setCurrentIndex(0);
  // Levels down the vertical axis, as the pile's own results show them.
  for (VueGraphe* chart : charts_)
    charts::Init_Graphique(chart->modele(), 16, "", "", s.TabTXT(kTexteCote).toStdString(), false, 1, 0.92f);
  QStringList quantities;
  for (int entry : ostrival::kQuantityEntries) quantities << s.TabTXT(entry);
  for (QComboBox* box : boxes_) {
    box->clear();
    box->addItems(quantities);
  }
  // Cleared before the positions are set, since the handlers would otherwise ignore them. Qt
  // signals only a real change of index, and a filled box already stands at 0; Form_Resize also
  // draws chart 1 whenever the window is resized.
  loading_ = false;
  for (size_t k = 0; k < 5; ++k) {
    // Each box draws its chart as it takes its position.
    boxes_[k]->setCurrentIndex(ostrival::kInitialPositions[k]);
  }
  const QPoint place(pixels(kPlace.x()), pixels(kPlace.y()));
  const bool inFrame = showChild(this, place, false);
  // Inside the main window the size belongs to the surrounding sub-window, otherwise to this
  // widget.
  QWidget* outer = inFrame ? parentWidget() : this;
  // The design size, widened in the design's proportions until every entry of the lists shows
  // whole, within the main window's client area: its lists and buttons stay in view.
  QSize size(pixels(kSize.width()), pixels(kSize.height()));
  // The design size is applied first so that the layout gives the boxes their widths, which the
  // widening below measures.
  outer->resize(size);
  const int placed = outer->frameGeometry().width();
  // Scales the placed width by need over has, and never shrinks the result. A window placed at 794
  // pixels with a box 120 wide that needs 150 gives 794 * 150 / 120 = 992.5, rounded up to 993. A
  // zero width is skipped, which avoids dividing by it.
  auto widen = [&size, placed](int need, int has) {
    if (has > 0 && need > has) size.setWidth(std::max(size.width(), static_cast<int>(std::ceil(double(placed) * need / has))));
  };
  for (const QComboBox* box : boxes_) widen(entriesWidth(box), box->width());
  // Each curve list as wide as the longest label, which either may come to show.
  const double lists = std::ceil(twips::fromPixels(entriesWidth(combo7_)));
  // The width from widthForLists is reduced by the frame's borders, because resize counts the
  // widget without them. For a sub-window, itself a child widget, that difference is zero.
  size.setWidth(std::max(size.width(), pixels(ostrival::widthForLists(sizes(), lists)) - (placed - outer->width())));
  // The offset of the window's place is taken off the room, so the right and bottom edges stay
  // inside as well.
  if (inFrame) size = size.boundedTo(roomOf(this).size() - QSize(place.x(), place.y()));
  outer->resize(size);
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
}

// Combo8 is the only record of the shown curves; its order and any repeated entry are kept.
std::vector<std::string> frmGraphostrival::shownEntries() const {
  std::vector<std::string> shown;
  for (int i = 0; i < combo8_->count(); ++i) shown.push_back(combo8_->itemText(i).toStdString());
  return shown;
}

int frmGraphostrival::drawnColumn(int chart) const {
  // The qualified name is needed: a plain drawnColumn would find this member instead of the
  // namespace's function.
  return ostrival::drawnColumn(boxes_[static_cast<size_t>(chart - 1)]->currentIndex());
}

// Builds only the table of this chart, enough when its quantity changes but the shown curves do
// not.
void frmGraphostrival::Graph_dessine(int chart) {
  const std::vector<std::string> shown = shownEntries();
  const charts::PointStore& store = Session::instance().Trace_Points();
  dessine(chart, ostrival::chartTable(store, shown, drawnColumn(chart), store.Trace_Origine), shown);
}

void frmGraphostrival::dessine(int chart, charts::TableNombres table, const std::vector<std::string>& shown) {
  VueGraphe* view = charts_[static_cast<size_t>(chart - 1)];
  // The table is moved into the chart's model before the curves are named, and the names come from
  // the same entry list that built it.
  charts::Affecte_Nombres(view->modele(), std::move(table), Session::instance().graphes().Serie_Courante, true);
  // Each curve named by its entry, in a legend once two curves or more are shown.
  charts::Nomme_Courbes(view->modele(), shown);
  view->redessine();
  // Each drawing leaves Combo8 on its last entry, replacing the index 0 the buttons set just
  // before. With three curves shown the index becomes 2, so the next "X" removes the last one
  // unless the user picks another.
  if (combo8_->count() > 0) combo8_->setCurrentIndex(combo8_->count() - 1);
}

void frmGraphostrival::redrawAll() {
  // The five tables at once: each curve's levels are the same in every chart.
  const std::vector<std::string> shown = shownEntries();
  std::vector<int> columns;
  // Columns are gathered in chart order, so tables[k - 1] belongs to chart k below.
  for (int k = 1; k <= 5; ++k) columns.push_back(drawnColumn(k));
  const charts::PointStore& store = Session::instance().Trace_Points();
  std::vector<charts::TableNombres> tables = ostrival::chartTables(store, shown, columns, store.Trace_Origine);
  for (int k = 1; k <= 5; ++k) dessine(k, std::move(tables[static_cast<size_t>(k - 1)]), shown);
}

// A blank entry is ignored. Nothing compares the text with the entries already shown, so a curve
// can be added again.
void frmGraphostrival::Command3_Click() {
  const QString text = combo7_->currentText();
  if (text.trimmed().isEmpty()) return;
  combo8_->addItem(text);
  combo8_->setCurrentIndex(0);
  redrawAll();
}

// Rebuilds the shown list from the available one instead of adding to it, skipping blank labels as
// Command3_Click does.
void frmGraphostrival::Command5_Click() {
  // Every curve once: the ones already shown are not added a second time.
  combo8_->clear();
  for (int i = 0; i < combo7_->count(); ++i)
    if (!combo7_->itemText(i).trimmed().isEmpty()) combo8_->addItem(combo7_->itemText(i));
  combo8_->setCurrentIndex(0);
  combo7_->setCurrentIndex(0);
  redrawAll();
}

void frmGraphostrival::Command4_Click() {
  // Guards removeItem against an empty list or no selection. Removing the only curve still
  // redraws, with an empty entry list.
  if (combo8_->count() == 0 || combo8_->currentIndex() < 0) return;
  combo8_->removeItem(combo8_->currentIndex());
  if (combo8_->count() > 0) combo8_->setCurrentIndex(0);
  redrawAll();
}

void frmGraphostrival::Command1_Click() { Session::instance().unload(objectName()); }

// Collects the captions, pictures and cell texts of the five charts before the page is drawn. The
// pictures are borrowed by pointer from printables_, and row is held until the end so that it
// outlives the drawing.
void frmGraphostrival::imprime(printing::Canvas& canvas, const printing::PageContext& context) const {
  printing::FiveChartInputs in;
  in.extremes = printing::ExtremesPlace::AtColumnEdge;
  std::array<printing::GridTexts, 5> data;
  std::array<const printing::PainterPicture*, 5> pictures{};
  for (size_t k = 0; k < 5; ++k) {
    printing::ChartCell& cell = in.cells[k];
    cell.caption = boxes_[k]->currentText().toStdString();
    cell.visible = true;
    pictures[k] = &printables_[k]->picture();
    data[k] = printables_[k]->dataCells();
  }
  // The five charts write their texts at one size, as on screen.
  const std::shared_ptr<const printing::PictureRow> row = printing::fiveChartRow(in, pictures);
  printing::extremesFromCells(in, data);
  printing::imprim_graph5(canvas, context, in);
}

void frmGraphostrival::Command2_Click() {
  printing::PrinterChoice& choice = Session::instance().Choix_Imprimante();
  // An unset printersInstalled counts as no printer. The user must then choose a PDF file, and
  // declining ends the command without printing.
  if (!(choice.printersInstalled && choice.printersInstalled()) && !printing::choosePdfFile(this)) return;
  // The page is the combination charts' own, whichever module window was used last: its line
  // names OSTRIVAL and no module's study.
  printing::imprimeSurChoix(this, ostrival::kModuleCombinaison,
                            [this](printing::Canvas& c, const printing::PageContext& page) { imprime(c, page); });
}

void frmGraphostrival::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

ostrival::WindowSizes frmGraphostrival::sizes() const {
  // Inside the main window the outer size is the sub-window's, title bar and borders included; the
  // inner size is this widget's own.
  const QWidget* outer = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  ostrival::WindowSizes size;
  size.outerWidth = twips::fromPixels(outer->frameGeometry().width());
  size.outerHeight = twips::fromPixels(outer->frameGeometry().height());
  size.innerWidth = twips::fromPixels(width());
  size.innerHeight = twips::fromPixels(height());
  size.imageWidth = twips::fromPixels(image1_->width());
  size.imageHeight = twips::fromPixels(image1_->height());
  // ">", ">>" and "X", in the order they stand.
  size.listButtons = {twips::fromPixels(commands_[2]->width()), twips::fromPixels(commands_[4]->width()),
                      twips::fromPixels(commands_[3]->width())};
  return size;
}

// Applies the layout by object name and skips names without a widget. A value the layout leaves
// out keeps its current setting, since moving a QRect keeps its size and resizing it keeps its top
// left corner.
void frmGraphostrival::Form_Resize() {
  for (const auto& [name, p] : ostrival::chartWindowLayout(sizes())) {
    QWidget* w = findChild<QWidget*>(QString::fromStdString(name));
    if (!w) continue;
    QRect r = w->geometry();
    if (p.left) r.moveLeft(pixels(*p.left));
    if (p.top) r.moveTop(pixels(*p.top));
    if (p.width) r.setWidth(pixels(*p.width));
    if (p.height) r.setHeight(pixels(*p.height));
    w->setGeometry(r);
  }
  // Resize events can arrive before Form_Load has filled the lists, hence the guard.
  if (!loading_) Graph_dessine(1);
}

}  // namespace gelva
