#include "results/ui/chart_tab.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/session.h"
#include "results/chart_choosers.h"
#include "results/ui/results_texts.h"

namespace gelva::results {

OngletGraphe::OngletGraphe(const char* chart, QWidget* parent) : QWidget(parent) {
  chart_ = nouveauGraphe(this, chart);
}

OngletIncrements::OngletIncrements(QWidget* parent) : OngletGraphe("MSChart10", parent) {
  combo17_ = new QComboBox(this);
  combo17_->setObjectName("Combo17");
  combo17_->setEditable(true);
  numberCombo(combo17_);  // the increment: a number typed or chosen
  label3_ = libelle("Label3", QString::fromUtf8("Choix de l'incrément"), this);
  label3_->adjustSize();
  connect(combo17_, &QComboBox::editTextChanged, this, &OngletIncrements::Combo17_Change);
  connect(combo17_, &QComboBox::activated, this, &OngletIncrements::Combo17_Change);
  combo17_->hide();
  label3_->hide();
  label3_->setText(Session::instance().TabTXT(kTexteChoixIncrement));
  label3_->adjustSize();
}

void OngletIncrements::remplitIncrements(const QStringList& increments) {
  combo17_->setVisible(true);
  label3_->setVisible(true);
  const QSignalBlocker calme(combo17_);
  combo17_->clear();
  combo17_->addItems(increments);
  combo17_->setCurrentIndex(0);
}

void OngletIncrements::Combo17_Change() {
  const QString text = combo17_->currentText();
  // A text that names no increment redraws nothing.
  const std::optional<int> k = incrementFromText(text.toStdString());
  if (!k) return;
  if (affiche_) affiche_(*k);
  VueGraphe* chart = graphe();
  chart->modele().titre.texte =
      chosenIncrementTitle(Session::instance().TabTXT(kTexteIncrement).toStdString(), text.toStdString());
  chart->redessine();
}

}  // namespace gelva::results
