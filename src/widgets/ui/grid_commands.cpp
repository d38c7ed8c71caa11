#include "widgets/ui/grid_commands.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <cmath>

#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "widgets/column_fit.h"
#include "widgets/grid_rows_columns.h"
#include "widgets/system_clipboard_text.h"
#include "widgets/ui/emptied_line.h"
#include "widgets/ui/form48.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"

namespace gelva {

namespace {

// A grid beside another one inserts and deletes no line of its own.
constexpr int kMessageLignesSuivies = 268;
// An insertion would push a line that holds text off the end of a grid beside.
constexpr int kMessageVoisinePleine = 269;

void refuse(QTableView* grid, int message) {
  Session& s = Session::instance();
  s.dialogs().message(grid, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

bool suitUneAutre(QTableView* grid) {
  const GridProtocol* p = GridProtocol::of(qobject_cast<QTableWidget*>(grid));
  return p && p->suitUneAutreGrille();
}

// Whether the user chose whole lines of the grid (GridProtocol::lignesChoisies).
bool lignesChoisies(QTableView* grid) {
  const GridProtocol* p = GridProtocol::of(qobject_cast<QTableWidget*>(grid));
  return p && p->lignesChoisies();
}

// The grid as the clipboard names it: the grids beside are pasted only where they were copied.
std::string origine(QTableView* grid) {
  QString path;
  for (QWidget* w = grid; w; w = w->parentWidget())
    if (!w->objectName().isEmpty()) path.prepend(w->objectName() + "/");
  return path.toStdString();
}

// The question before a paste drops data the rows it replaces carry (their own curves).
constexpr int kMessageCollageQuiPerd = 271;

// The rows of `grid` and of the grids beside it a paste would make new rows, where they carry
// data of the user's (GridProtocol::perdAuCollage), named in the grid's numbering.
QStringList lignesQuiPerdent(QTableView* grid, const modules::PressePapiersInterne& clipboard) {
  auto* table = qobject_cast<QTableWidget*>(grid);
  const GridProtocol* p = GridProtocol::of(table);
  if (!p) return {};
  GridAdapter g(grid);
  QStringList lignes;
  for (const int r : modules::lignesRemplacees(GridAdapterTexts(g), g.selection(), clipboard)) {
    bool perd = p->perdAuCollage && p->perdAuCollage(r);
    for (const GridProtocol::Voisine& v : p->voisines()) {
      const GridProtocol* pv = GridProtocol::of(v.grille);
      perd = perd || (pv && pv->perdAuCollage && pv->perdAuCollage(r + v.decalage));
    }
    if (perd) lignes << QString::number(r);
  }
  return lignes;
}

// Tells the windows watching `grid` how the user changed its lines.
void annonce(QTableView* grid, modules::ChangementLignes changement) {
  if (GridProtocol* p = GridProtocol::of(qobject_cast<QTableWidget*>(grid))) emit p->lignesChangees(changement);
}

}  // namespace

GridCommands::GridCommands(QObject* parent) : QObject(parent) {}

// The current grid, its line emptied by typing left first: the command acts on lines as the
// user left them.
static QTableView* settledCurrentGrid() {
  QTableView* t = Session::instance().Grille_Courante.data();
  settleEmptiedLine(GridProtocol::of(qobject_cast<QTableWidget*>(t)));
  return t;
}

QTableView* GridCommands::currentGrid() const { return settledCurrentGrid(); }

// The commands run to their end without returning to the event loop, so the current grid
// cannot change, nor another command start, while one works.

void GridCommands::Copier() {
  QTableView* t = currentGrid();
  if (!t) return;
  ProgressWindowScope scope;
  GridAdapter g(t);
  TextesVoisins v(t);
  modules::Copier(GridAdapterTexts(g), g.selection(), clipboard_, scope.progress(), v.voisines, origine(t),
                  lignesChoisies(t));
}

void GridCommands::Coller() {
  QTableView* t = currentGrid();
  if (!t) return;
  // Asked once, before anything is pasted: Non pastes nothing.
  if (const QStringList perdues = lignesQuiPerdent(t, clipboard_); !perdues.isEmpty()) {
    Session& s = Session::instance();
    if (s.dialogs().message(t, s.TabERR(kMessageCollageQuiPerd).arg(perdues.join(", ")), s.messageTitle(),
                            MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
      return;
  }
  ProgressWindowScope scope;
  GridAdapter g(t);
  GridAdapterTexts texts(g);
  TextesVoisins v(t);
  modules::Coller(texts, g.selection(), clipboard_, scope.progress(), v.voisines, origine(t));
  annonce(t, modules::ChangementLignes::Collage);
}

void GridCommands::Copier_PressePapier() {
  QTableView* t = currentGrid();
  if (!t) return;
  ProgressWindowScope scope;
  GridAdapter g(t);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  const std::string text = modules::systemClipboardText(GridAdapterTexts(g), g.selection(), scope.progress());
  clipboard->setText(QString::fromStdString(text));
}

void GridCommands::Inserer() {
  QTableView* t = currentGrid();
  if (!t) return;
  if (suitUneAutre(t)) return refuse(t, kMessageLignesSuivies);
  modules::Insertion faite = modules::Insertion::Refusee;
  {
    ProgressWindowScope scope;
    GridAdapter g(t);
    GridAdapterTexts texts(g);
    TextesVoisins v(t);
    faite = modules::Inserer(texts, g.selection(), scope.progress(), v.voisines);
  }
  if (faite == modules::Insertion::Faite) annonce(t, modules::ChangementLignes::Insertion);
  if (faite == modules::Insertion::VoisineOccupee) refuse(t, kMessageVoisinePleine);
}

void GridCommands::Supprimer() {
  QTableView* t = currentGrid();
  if (!t) return;
  if (suitUneAutre(t)) return refuse(t, kMessageLignesSuivies);
  ProgressWindowScope scope;
  GridAdapter g(t);
  GridAdapterTexts texts(g);
  TextesVoisins v(t);
  modules::Supprimer(texts, g.selection(), scope.progress(), v.voisines);
  annonce(t, modules::ChangementLignes::Suppression);
}

void GridCommands::Initialiser() { blankCurrentGrid(); }

void blankCurrentGrid() {
  QTableView* t = settledCurrentGrid();
  if (!t) return;
  ProgressWindowScope scope;
  GridAdapter g(t);
  GridAdapterTexts texts(g);
  TextesVoisins v(t);
  modules::Initialiser(texts, scope.progress(), v.voisines);
  annonce(t, modules::ChangementLignes::Effacement);
}

void GridCommands::Ajust_Auto() {
  QTableView* t = currentGrid();
  if (!t) return;
  GridAdapter g(t);
  const GridAdapterTexts texts(g);
  const QFontMetrics metrics(t->font());
  auto widthTwips = [&metrics](const std::string& text) {
    return static_cast<int>(std::lround(twips::fromPixels(metrics.horizontalAdvance(QString::fromStdString(text)))));
  };
  for (int c = 1; c < g.Cols(); ++c) {
    // A column the window has hidden stays hidden.
    if (t->isColumnHidden(c)) continue;
    g.setColWidth(c, modules::fittedColumnWidth(texts, c, widthTwips));
  }
  t->viewport()->update();
}

namespace {
using Slot = void (GridCommands::*)();
const std::pair<const char*, Slot> kFlottantEntries[] = {
    {"Copier", &GridCommands::Copier},
    {"Coller", &GridCommands::Coller},
    {"Copier_PressePapier", &GridCommands::Copier_PressePapier},
    {"Insérer", &GridCommands::Inserer},
    {"Supprimer", &GridCommands::Supprimer},
    {"Initialiser", &GridCommands::Initialiser},
    {"Ajust_Auto", &GridCommands::Ajust_Auto},
};
}  // namespace

void connectFlottant(QMenu* flottant, GridCommands& commands) {
  if (!flottant) return;
  for (QAction* action : flottant->actions())
    for (const auto& [name, slot] : kFlottantEntries)
      if (action->objectName() == QString::fromUtf8(name))
        QObject::connect(action, &QAction::triggered, &commands, slot, Qt::UniqueConnection);
}

std::vector<GridCommandEntry> gridCommandTable(GridCommands& commands) {
  QPointer<GridCommands> target(&commands);
  std::vector<GridCommandEntry> table;
  for (const auto& [name, slot] : kFlottantEntries) {
    const Slot s = slot;
    table.push_back({QString::fromUtf8(name), [target, s] {
                       if (target) (target.data()->*s)();
                     }});
  }
  return table;
}

}  // namespace gelva
