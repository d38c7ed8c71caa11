#include "results/ui/chart_tab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/dialog_services.h"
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
  // A typed number is not added to the list: the list is the result's increments.
  combo17_->setInsertPolicy(QComboBox::NoInsert);
  label3_ = libelle("Label3", QString::fromUtf8("Choix de l'incrément"), this);
  label3_->adjustSize();
  // A number typed is drawn once given (Enter, or the chooser left), never digit by digit: "99"
  // would draw increment 9 first. An entry chosen in the list is drawn at once.
  connect(combo17_, &QComboBox::activated, this, &OngletIncrements::Combo17_Change);
  connect(combo17_->lineEdit(), &QLineEdit::editingFinished, this, &OngletIncrements::Combo17_Valide);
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
  // The module draws the first increment next.
  dessine_ = combo17_->currentText();
  dessineK_ = listedIncrement(dessine_.toStdString(), combo17_->count());
}

void OngletIncrements::Combo17_Change() {
  const QString text = combo17_->currentText();
  // A text that names no increment of the list redraws nothing.
  const std::optional<int> k = listedIncrement(text.toStdString(), combo17_->count());
  // Nor does one naming the increment on show (the chooser shown again after a refusal).
  if (!k || k == dessineK_) return;
  // The increment asked for is the one on show from now: an event seen while the drawing waits
  // on the user (a box saying the files changed) asks for nothing more.
  dessine_ = text;
  dessineK_ = k;
  const QPointer<OngletIncrements> self(this);
  if (affiche_) affiche_(*k);
  if (!self) return;
  VueGraphe* chart = graphe();
  chart->modele().titre.texte =
      incrementChartTitle(Session::instance().TabTXT(kTexteIncrement).toStdString(), text.toStdString());
  chart->redessine();
}

void OngletIncrements::placeChooser() {
  label3_->adjustSize();
  const int gap = label3_->fontMetrics().horizontalAdvance(QLatin1Char(' '));
  if (const int least = label3_->geometry().right() + 1 + gap; combo17_->x() < least) combo17_->move(least, combo17_->y());
  // Level with its caption.
  label3_->move(label3_->x(), combo17_->y() + (combo17_->height() - label3_->height()) / 2);
}

void OngletIncrements::Combo17_Valide() {
  if (refus_) return;
  const QString text = combo17_->currentText();
  if (listedIncrement(text.toStdString(), combo17_->count())) {
    Combo17_Change();
    return;
  }
  if (combo17_->count() == 0) return;
  refus_ = true;
  Session& s = Session::instance();
  s.dialogs().message(this,
                      s.TabERR(kMessageIncrementInconnu)
                          .arg(text.trimmed(), combo17_->itemText(0), combo17_->itemText(combo17_->count() - 1)),
                      s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  combo17_->setEditText(dessine_);
  refus_ = false;
}

}  // namespace gelva::results
