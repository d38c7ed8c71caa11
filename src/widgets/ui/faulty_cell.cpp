#include "widgets/ui/faulty_cell.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "frame/ui/edits_holder.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"

namespace gelva {

namespace {

// The window the grid belongs to: the top level, or the widget an MDI frame holds.
QWidget* form(const QTableWidget* grid) {
  QWidget* w = const_cast<QTableWidget*>(grid);
  while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
  return w;
}

}  // namespace

void placeOnFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  if (!faute) return;
  GridAdapter a(grid);
  a.setRow(faute->ligne);
  // A value in a column the window hides is reached through the row's first cell.
  a.setCol(grid->isColumnHidden(faute->colonne) ? 1 : faute->colonne);
}

void focusFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute) {
  placeOnFaultyCell(grid, faute);
  // The keys typed next go to the faulty cell, and replace what it holds.
  if (GridProtocol* protocol = GridProtocol::of(grid)) protocol->endTyping();
  grid->setFocus(Qt::OtherFocusReason);
}

namespace {

// The grid's own caption in its window; empty when it has none.
QString gridCaption(const QTableWidget* grid, const QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() == grid) return captionName(label);
  for (QWidget* w = grid->parentWidget(); w && w != window->parentWidget(); w = w->parentWidget()) {
    if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !captionName(frame).isEmpty()) return captionName(frame);
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(w) >= 0)
        return tabs->tabText(tabs->indexOf(w)).remove(QLatin1Char('&')).simplified();
  }
  return {};
}

}  // namespace

QString gridName(const QTableWidget* grid) {
  QWidget* window = form(grid);
  const QString caption = gridCaption(grid, window);
  if (caption.isEmpty()) return window->windowTitle();
  // Several windows have a grid of the same caption, and a save or a quit may ask the window to
  // store what it shows while another is in front: the box names the window too.
  if (const auto* holder = dynamic_cast<const EditsHolder*>(window)) return holder->editsName() + ", " + caption;
  return caption;
}

MessageSaisie gridFaultMessage(const QTableWidget* grid, const FauteCellule& faute) {
  if (faute.horsCompte == FauteCellule::HorsCompte::Non) return faute.message;
  const bool colonne = faute.horsCompte == FauteCellule::HorsCompte::Colonne;
  MessageSaisie m = faute.message;
  m.push_back({0, gridName(grid).toStdString()});
  m.push_back({colonne ? kMessageHorsCompteColonne : kMessageHorsCompteLigne, {}});
  m.push_back({0, std::to_string(colonne ? faute.colonne : faute.ligne)});
  return m;
}

namespace {

using Pages = std::vector<std::pair<QTabWidget*, QWidget*>>;

// The tab pages holding `control` in its window, from the innermost; nothing when the control is
// hidden by its window's options, or lies on a tab they hide.
std::optional<Pages> pagesOf(const QWidget* control) {
  Pages pages;
  // Up to the window itself, which may stand hidden (the validation tool's TARVELO).
  for (QWidget* w = const_cast<QWidget*>(control); w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget());
       w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(w) >= 0) {
      if (!tabs->isTabVisible(tabs->indexOf(w))) return std::nullopt;
      pages.emplace_back(tabs, w);
    } else if (w->isHidden()) {
      return std::nullopt;
    }
  }
  return pages;
}

// goToFault for one control: a control its options hide, or on a tab they hide, is not where a
// key can mend anything.
bool goToControl(QWidget* control, const LieuSaisie& lieu) {
  const std::optional<Pages> pages = pagesOf(control);
  if (!pages) return false;
  for (auto it = pages->rbegin(); it != pages->rend(); ++it) it->first->setCurrentWidget(it->second);
  if (auto* grid = qobject_cast<QTableWidget*>(control)) {
    focusFaultyCell(grid, FauteCellule{std::max(lieu.ligne, 1), std::max(lieu.colonne, 1), {}, {}});
    return true;
  }
  control->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(control)) field->selectAll();
  return true;
}

}  // namespace

bool goToFault(QWidget* window, const LieuSaisie& lieu) {
  for (const QString& name : QString::fromStdString(lieu.controle).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (auto* control = window->findChild<QWidget*>(name); control && goToControl(control, lieu)) return true;
  return false;
}

void showRangeFaults(QWidget* window, const ResultatSaisie& r) {
  showEntryMessages(window, r.messages);
  if (r.lieu) goToFault(window, *r.lieu);
}

void showGridFault(QWidget* window, QTabWidget* tabs, int tab, QTableWidget* grid,
                   const std::optional<FauteCellule>& faute, const MessageSaisie& gridMessage,
                   const std::function<void()>& showTab) {
  showEntryMessages(window, {faute ? gridFaultMessage(grid, *faute) : gridMessage});
  if (showTab) showTab();
  tabs->setCurrentIndex(tab);
  focusFaultyCell(grid, faute);
}

}  // namespace gelva
