/*
 * Runs a row of charts, each with a chooser for its quantity and labels for its extremes, all
 * drawn from the shared columns in colonnes_. Combo15 lists the available curves and Combo16 those
 * drawn; the buttons edit the second list and then call recharge_. Charge_Colonnes_Resultats()
 * replaces the columns and redraws the row, while a chooser's change redraws its one chart from
 * the columns already held. Many methods call pret() first, so that deferred work is done before
 * they touch the charts. Signal blockers keep filling a box apart from choosing in it.
 */
#include "results/ui/quantity_charts_tab.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>
#include <tuple>

#include "base/ui/named_widgets.h"
#include "frame/ui/unit_captions.h"
#include "charts/services_graphe.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "results/chart_choosers.h"
#include "results/curve_list_edits.h"
#include "results/result_sections.h"
#include "results/results_layout.h"
#include "results/ui/chart_axes.h"
#include "results/ui/deferred_charts.h"

namespace gelva::results {

namespace {

// The order is kept, so an index in the box is also an index in the list; Command10_Click() relies
// on this.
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

OngletQuantites::OngletQuantites(int module, charts::EtatGraphes& graphes, const GraphesDifferes& differes,
                                 QWidget* parent)
    : QWidget(parent), module_(module), etat_(graphes), differes_(differes) {
  // Every control keeps its place from the window's size, not from a layout.
  for (size_t i = 0; i < kGraphes; ++i) charts_[i] = nouveauGraphe(this, kQuantityColumns[i].chart);
  for (size_t i = 0; i < kGraphes; ++i) {
    const QuantityColumn& c = kQuantityColumns[i];
    choosers_[i] = new QComboBox(this);
    choosers_[i]->setObjectName(c.chooser);
    // This signal also fires when code changes the index. selectionne() and remplitChoixUniques()
    // use that to draw, and code that only fills a chooser has to block it.
    connect(choosers_[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo_Quantite_Click(i); });
    // The order matters to montreExtremes() and placeExtremes(): captions at 0 (minimum) and 1
    // (maximum), their values at 2 and 3, so the value of caption k is label k + 2.
    extremes_[i] = {libelle(c.minCaption, "Min =", this), libelle(c.maxCaption, "Max =", this),
                    libelle(c.minValue, {}, this), libelle(c.maxValue, {}, this)};
    for (QLabel* l : extremes_[i]) l->hide();
  }
  libelle("Label4", {}, this)->hide();
  auto* combo14 = new QComboBox(this);
  combo14->setObjectName("Combo14");
  combo14->setEnabled(false);
  combo14->hide();
  combo15_ = new QComboBox(this);
  combo15_->setObjectName("Combo15");
  combo15_->setEditable(true);
  combo16_ = new QComboBox(this);
  combo16_->setObjectName("Combo16");
  listes_ = {combo15_, combo16_};
  for (auto [name, caption, click] : {std::tuple{"Command9", ">", &OngletQuantites::Command9_Click},
                                      std::tuple{"Command10", "X", &OngletQuantites::Command10_Click},
                                      std::tuple{"Command11", ">>", &OngletQuantites::Command11_Click}}) {
    QPushButton* b = bouton(name, caption, this);
    b->resize(25, 20);
    connect(b, &QPushButton::clicked, this, click);
    listes_.push_back(b);
  }
  // Typed text and a newly picked entry both change the edit text, so either one asks for a
  // reload.
  connect(combo15_, &QComboBox::editTextChanged, this, [this] {
    if (recharge_) recharge_();
  });
}

void OngletQuantites::pret() const { differes_.acheve(); }

void OngletQuantites::showEvent(QShowEvent* event) {
  pret();
  QWidget::showEvent(event);
}

// True only for the page on top of a stacked widget; under any other parent the tab never counts
// as current.
bool OngletQuantites::courant() const {
  const auto* pages = qobject_cast<const QStackedWidget*>(parentWidget());
  return pages && pages->currentWidget() == this;
}

QComboBox* OngletQuantites::chooser(size_t k) const {
  return choosers_.at(k);
}

QComboBox* OngletQuantites::Combo15() const {
  return combo15_;
}

QComboBox* OngletQuantites::Combo16() const {
  return combo16_;
}

QString OngletQuantites::quantite(size_t k) const {
  // An index past the last chooser gives an empty text here, whereas choix() and graphe() throw
  // through at().
  return k < choosers_.size() ? choosers_[k]->currentText() : QString();
}

int OngletQuantites::choix(size_t k) const {
  return choosers_.at(k)->currentIndex();
}

VueGraphe* OngletQuantites::graphe(size_t k) const {
  return charts_.at(k);
}

VueGraphe* OngletQuantites::graphe(const QString& name) const {
  for (size_t k = 0; k < kGraphes; ++k)
    if (name == QLatin1String(kQuantityColumns[k].chart)) return graphe(k);
  return nullptr;
}

const CurveArrays& OngletQuantites::colonnes() const {
  return colonnes_;
}

void OngletQuantites::setColonnes(CurveArrays colonnes) {
  pret();
  // Only stores the columns; the charts keep their old data until they are drawn again.
  colonnes_ = std::move(colonnes);
}

void OngletQuantites::prepareGraphe(size_t k, const QString& titreX, const QString& titreY, float rapport) {
  pret();
  charts::Init_Graphique(charts_.at(k)->modele(), 16, "", enUnitesProjet(titreX).toStdString(),
                         enUnitesProjet(titreY).toStdString(), false, 1, rapport);
}

void OngletQuantites::regleAxes() {
  for (VueGraphe* v : charts_) regleAxeX(*v);
}

void OngletQuantites::redessineDonnees(const std::function<void()>& draw) {
  suitDonnees({charts_.begin(), charts_.end()}, draw);
  // The axes of the tab shown follow at once; another tab's when it is laid out.
  if (courant()) regleAxes();
}

void OngletQuantites::remplitChoixQuantites(const QStringList& entrees, const QStringList& courbes,
                                            const std::array<int, 5>& choix, ChoixTraces traces) {
  // The boxes are filled in silence, and the blockers end with the inner scope, so selectionne()
  // below can still trigger the drawing.
  pret();
  {
    const QSignalBlocker b15(combo15_), b16(combo16_);
    combo15_->clear();
    combo16_->clear();
    for (QComboBox* c : choosers_) {
      const QSignalBlocker calme(c);
      c->clear();
      for (const QString& e : entrees) c->addItem(enUnitesProjet(e));
      // Adding to an empty combo box selects entry 0. Going back to -1 makes a later choice of 0 a
      // real change, which the signal needs.
      c->setCurrentIndex(-1);
    }
    if (!courbes.isEmpty()) {
      combo15_->addItems(courbes);
      combo15_->setCurrentIndex(0);
      // The drawn list starts with the first available curve alone.
      combo16_->addItem(combo15_->currentText());
      combo16_->setCurrentIndex(0);
    }
  }
  selectionne(choix, traces);
}

void OngletQuantites::selectionne(const std::array<int, 5>& choix, ChoixTraces traces) {
  pret();
  for (size_t k = 0; k < choosers_.size(); ++k) {
    // A blocker given a null pointer blocks nothing. With ParLeModule the choosers change without
    // drawing; otherwise each changed index runs Combo_Quantite_Click().
    const QSignalBlocker calme(traces == ChoixTraces::ParLeModule ? choosers_[k] : nullptr);
    choosers_[k]->setCurrentIndex(choix[k]);
  }
}

void OngletQuantites::remplitChoixUniques(const QStringList& entrees) {
  pret();
  {
    const QSignalBlocker b15(combo15_), b16(combo16_);
    combo15_->clear();
    combo16_->clear();
  }
  // With three entries the first three choosers are filled and selected, and those after them stay
  // as they were. Entries beyond the last chooser are ignored.
  const size_t n = std::min(choosers_.size(), static_cast<size_t>(entrees.size()));
  for (size_t i = 0; i < n; ++i) {
    const QSignalBlocker calme(choosers_[i]);
    choosers_[i]->clear();
    choosers_[i]->addItem(enUnitesProjet(entrees[static_cast<qsizetype>(i)]));
    choosers_[i]->setCurrentIndex(-1);
  }
  // Each selection runs the chooser's click, which shows its chart and leaves its data alone.
  for (size_t i = 0; i < n; ++i) choosers_[i]->setCurrentIndex(0);
}

void OngletQuantites::limiteGraphes(size_t graphes) {
  pret();
  // The argument is a count, so limiteGraphes(2) keeps charts 0 and 1 and hides the rest, together
  // with the controls that edit the curve lists.
  for (size_t k = graphes; k < kGraphes; ++k) charts_[k]->hide();
  for (QWidget* w : listes_) w->hide();
}

void OngletQuantites::Trace_Courbe_Resultats(size_t k, int choice) {
  pret();
  VueGraphe* chart = charts_.at(k);
  // The qualified name reaches the namespace function, which the member of the same name would
  // otherwise hide. Its answer may carry no quantity; the chart's visibility is then set and its
  // data left alone.
  const CurveDraw draw = results::Trace_Courbe_Resultats(module_, choice);
  chart->setVisible(draw.visible);
  if (draw.quantity) {
    charts::Affecte_Nombres(chart->modele(), colonnes_.quantity(*draw.quantity), etat_.Serie_Courante);
    // The curves drawn are those listed as drawn, or the first available one.
    CurveList noms = itemsOf(combo16_);
    if (noms.empty() && combo15_->count() > 0) noms.push_back(combo15_->itemText(0).toStdString());
    charts::Nomme_Courbes(chart->modele(), noms);
    chart->redessine();
  }
}

void OngletQuantites::Combo_Quantite_Click(size_t k) {
  pret();
  QComboBox* box = choosers_.at(k);
  const int n = box->currentIndex();
  // The data goes in first, because Extremes_Choix() reads the extremes back from the chart's
  // model. The second redraw is for the axis title, set after the data was drawn.
  redessineDonnees([&] { Trace_Courbe_Resultats(k, n); });
  VueGraphe* chart = charts_.at(k);
  chart->modele().axes[charts::kAxeX].titre = box->currentText().toStdString();
  chart->redessine();
  Extremes_Choix(k);
}

void OngletQuantites::Extremes_Choix(size_t k) {
  montreExtremes(k, chooserExtremes(choosers_.at(k)->currentIndex(), extremesTraces(k)), printing::kChooserMask);
}

std::optional<printing::Extremes> OngletQuantites::extremesTraces(size_t k) const {
  // Read from the chart's own data, so the extremes cover the curves drawn and not all those
  // available.
  const auto extremes = charts::Extremes_Donnees(charts_.at(k)->modele());
  if (!extremes) return std::nullopt;
  return printing::Extremes{extremes->first, extremes->second};
}

void OngletQuantites::montreExtremes(size_t k, const std::optional<printing::Extremes>& valeurs,
                                     std::string_view masque) {
  pret();
  // One chart's values are replaced, but the labels are formed again for the whole row from the
  // values remembered for each chart.
  valeursExtremes_.at(k) = valeurs;
  const auto labels = printing::rowExtremesLabels(valeursExtremes_, masque);
  for (size_t i = 0; i < kGraphes; ++i) {
    for (QLabel* l : extremes_[i]) l->setVisible(labels[i].has_value());
    if (!labels[i]) continue;
    extremes_[i][2]->setText(QString::fromStdString(labels[i]->minimum));
    extremes_[i][3]->setText(QString::fromStdString(labels[i]->maximum));
    // A value wider than the one before shows whole.
    for (QLabel* l : extremes_[i]) l->adjustSize();
  }
}

void OngletQuantites::Extremes_Remplissage(size_t k) { montreExtremes(k, extremesTraces(k)); }

std::optional<printing::ExtremesLabels> OngletQuantites::extremesEcrits(size_t k) const {
  const auto& labels = extremes_.at(k);
  // isHidden() reflects the setVisible() in montreExtremes() even while the tab itself is off
  // screen, so the labels can be read without showing it.
  if (labels[2]->isHidden()) return std::nullopt;
  return printing::ExtremesLabels{labels[2]->text().toStdString(), labels[3]->text().toStdString()};
}

void OngletQuantites::chargeColonnes(const std::filesystem::path& path, size_t k, std::string_view joravenReferenceLevel) {
  pret();
  const CurveList available = itemsOf(combo15_);
  // With no curve shown the first available one is drawn.
  const CurveList chosen = combo16_->currentText().isEmpty() ? CurveList{} : itemsOf(combo16_);
  // Without a table source, or when it gives null, the empty table below takes its place. The
  // shared pointer keeps the table alive until the columns are made.
  const std::shared_ptr<const ResultTable> table = tables_ ? tables_(path) : nullptr;
  // The window's own table, not a copy of it: its runs of curves, once found, stay with it.
  static const ResultTable none;
  colonnes_ = results::Charge_Colonnes_Resultats(table ? *table : none, k, available, chosen, module_,
                                                 joravenReferenceLevel);
}

void OngletQuantites::Charge_Colonnes_Resultats(const std::filesystem::path& path, size_t k,
                                                std::string_view joravenReferenceLevel) {
  // The columns must be in place before the redraw. All charts are drawn inside one
  // redessineDonnees() call, so the axes are set once after the last chart and not once per chart.
  chargeColonnes(path, k, joravenReferenceLevel);
  // The labels follow the curves now drawn: after ">>" they cover every curve, not the first.
  redessineDonnees([&] {
    for (size_t i = 0; i < choosers_.size(); ++i) {
      Trace_Courbe_Resultats(i, choosers_[i]->currentIndex());
      Extremes_Choix(i);
    }
  });
}

void OngletQuantites::courbesModifiees(bool available) {
  if (available) {
    // Going back to the first entry changes Combo15's edit text, which would call recharge_ by
    // itself; blocked, the reload happens once, below.
    const QSignalBlocker quiet(combo15_);
    combo15_->setCurrentIndex(combo15_->count() > 0 ? 0 : -1);
  }
  if (recharge_) recharge_();
}

void OngletQuantites::Command9_Click() {
  pret();
  CurveList drawn = itemsOf(combo16_);
  // Combo15 is editable, so the name may be typed and not picked. When addCurve() returns false,
  // neither the list nor the charts are touched.
  if (!addCurve(drawn, combo15_->currentText().toStdString())) return;
  setItems(combo16_, drawn);
  courbesModifiees(false);
}

void OngletQuantites::Command10_Click() {
  pret();
  CurveList drawn = itemsOf(combo16_);
  const int selected = combo16_->currentIndex();
  // No selection is index -1, passed on as an absent position because a cast to size_t would turn
  // it into a huge one. If the list ends up empty, Trace_Courbe_Resultats() names the first
  // available curve instead.
  if (!removeCurve(drawn, selected < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(selected)))) return;
  setItems(combo16_, drawn);
  courbesModifiees(false);
}

void OngletQuantites::Command11_Click() {
  pret();
  // Starts from an empty list, so the curves already drawn are replaced and not added a second
  // time.
  CurveList drawn;
  addAllCurves(drawn, itemsOf(combo15_));
  setItems(combo16_, drawn);
  courbesModifiees(true);
}

void OngletQuantites::placeExtremes() {
  // A minimum or maximum starts after its caption, however wide the font makes "Min =", and
  // each line stands clear of the one below it however tall the font makes it: the maximum
  // above its chooser, the minimum above the maximum.
  for (size_t i = 0; i < extremes_.size(); ++i) {
    const auto& labels = extremes_[i];
    int below = choosers_[i]->y();
    // The maximum goes first because its top is the limit for the minimum. With the chooser at
    // 100, labels 16 high and tops at 90 and 75, the maximum moves to 84 and the minimum to 68.
    // Labels already high enough stay.
    for (size_t k : {size_t{1}, size_t{0}}) {
      const int height = labels[k]->sizeHint().height();
      const int top = std::min(labels[k]->y(), below - height);
      for (QLabel* l : {labels[k], labels[k + 2]}) l->setGeometry(l->x(), top, l->width(), height);
      below = top;
    }
    for (size_t k = 0; k < 2; ++k) {
      // A caption at x = 10 that needs 40 pixels pushes its value to 52 at least; a value already
      // further right is not moved.
      const int after = labels[k]->x() + labels[k]->sizeHint().width() + 2;
      if (labels[k + 2]->x() < after) labels[k + 2]->move(after, labels[k + 2]->y());
    }
  }
}

void OngletQuantites::vide() {
  // Drops the columns and the charts' data; the choosers and curve lists keep their entries.
  colonnes_ = {};
  for (VueGraphe* chart : charts_) {
    chart->modele().setDonnees({});
    chart->redessine();
  }
}

}  // namespace gelva::results
