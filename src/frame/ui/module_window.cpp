#include "frame/ui/module_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QAbstractItemModel>
#include <QTableWidget>

#include "frame/ui/session.h"

namespace gelva {

ModuleWindow::ModuleWindow(ModuleId module, QWidget* parent) : QWidget(parent), module_(module) {
  setObjectName(qtext(moduleInfo(module).window));
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  Session& s = Session::instance();
  if (validatesOnClose() && s.Ouverture_Projet_En_Cours != 1) Valider();
  s.Aide_Barre_Etat(QString());
  QWidget::closeEvent(event);
}

void ModuleWindow::dataEdited() {
  for (const auto& b : resultButtons_)
    if (b) b->setEnabled(false);
  // A run that sees an edit while its solver works offers no results of other data.
  ++Session::instance().dataEdits[static_cast<size_t>(moduleNumber(module_))];
}

void ModuleWindow::watchDataEdits(const std::vector<QAbstractButton*>& resultButtons,
                                  const std::vector<QWidget*>& notData) {
  resultButtons_.assign(resultButtons.begin(), resultButtons.end());
  const auto stale = [this] { dataEdited(); };
  const auto watched = [&notData](QWidget* w) {
    for (QWidget* n : notData)
      if (n == w || (n && n->isAncestorOf(w))) return false;
    return true;
  };
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (watched(e) && !qobject_cast<QComboBox*>(e->parentWidget())) connect(e, &QLineEdit::textEdited, this, stale);
  for (QComboBox* c : findChildren<QComboBox*>())
    if (watched(c)) connect(c, &QComboBox::activated, this, stale);
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (watched(b) && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
      connect(b, &QAbstractButton::clicked, this, stale);
  // Typing, pasting, the layer chooser and the database's update all write the cells.
  for (QTableWidget* t : findChildren<QTableWidget*>())
    if (watched(t))
      connect(t->model(), &QAbstractItemModel::dataChanged, this,
              [stale](const QModelIndex&, const QModelIndex& bottomRight) {
                if (bottomRight.row() >= 1 && bottomRight.column() >= 1) stale();
              });
}

}  // namespace gelva
