#include "widgets/ui/grid_protocol.h"

#include <algorithm>
#include <iterator>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "frame/ui/session.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/fitted_width.h"
#include "widgets/ui/emptied_line.h"
#include "widgets/ui/frozen_headings.h"
#include "widgets/grid_rows_columns.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/valeur_saisie.h"

namespace gelva {

namespace {
const char* const kProtocolName = "gelvaGridProtocol";
// Status hint of a cell that takes no typing: a double click opens its chooser.
constexpr int kIndiceCelluleAuChoix = 1053;

// Keys that move the current cell.
constexpr int kNavigationKeys[] = {Qt::Key_Up,   Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
// Keys that only modify another key.
constexpr int kModifierKeys[] = {Qt::Key_Shift, Qt::Key_Control,  Qt::Key_Alt,    Qt::Key_AltGr,
                                 Qt::Key_Meta,  Qt::Key_CapsLock, Qt::Key_NumLock};

bool isNavigationKey(int key) { return std::find(std::begin(kNavigationKeys), std::end(kNavigationKeys), key) != std::end(kNavigationKeys); }
bool isModifierKey(int key) { return std::find(std::begin(kModifierKeys), std::end(kModifierKeys), key) != std::end(kModifierKeys); }

// The focus taken by the user (a click, Tab, a shortcut, a menu), rather than by the program
// or by the grid's window going away.
bool leftByUser(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return true;
    default:
      return false;
  }
}

// The line (the row, or the column of a grid of columns) holding cell (row, col).
int ligneDe(const modules::GridTexts& texts, int row, int col) {
  return modules::gridMode(texts) == modules::GridMode::Rows ? row : col;
}

bool ligneBlanche(modules::GridTexts& texts, int row, int col) {
  modules::Lignes lines(texts, modules::gridMode(texts));
  const int line = ligneDe(texts, row, col);
  return lines.contient(line) && lines.vide(line);
}

// Whether a key pressed in the grid is one of its own (typing, moving, Delete); any other (a
// command's shortcut, a mnemonic) leaves the line emptied by typing.
bool ownKey(const QKeyEvent* e) {
  if (isModifierKey(e->key())) return true;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return true;
    default:
      break;
  }
  if (isNavigationKey(e->key())) return true;
  const QList<uint> codes = e->text().toUcs4();
  return !codes.isEmpty() && codes.first() >= 32 && codes.first() != 127;
}

// The line that typing left wholly blank, a child of the grid's protocol while it is neither
// left nor retyped. It watches the whole program's presses: one outside the grid leaves it.
class LigneVidee : public QObject {
 public:
  LigneVidee(GridProtocol* protocol, int row, int col) : QObject(protocol), protocol_(protocol), row(row), col(col) {
    qApp->installEventFilter(this);
  }
  GridProtocol* protocol_;
  int row;
  int col;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::NonClientAreaMouseButtonPress)
      return false;
    auto* w = qobject_cast<QWidget*>(watched);
    QTableWidget* grid = protocol_->grid();
    if (w && (!grid || (w != grid && !grid->isAncestorOf(w)))) settleEmptiedLine(protocol_);
    return false;
  }
};

LigneVidee* ligneVidee(const GridProtocol* p) {
  for (QObject* c : p->children())
    if (auto* l = dynamic_cast<LigneVidee*>(c)) return l;
  return nullptr;
}

// The line emptied is neither left nor cleared: retyped, it is the same line.
void oublieLigneVidee(LigneVidee* l) {
  if (!l) return;
  qApp->removeEventFilter(l);
  l->setParent(nullptr);
  l->deleteLater();
}
}  // namespace

GridProtocol::GridProtocol(QTableWidget* grid) : QObject(grid), grid_(grid), table_(grid), viewport_(grid->viewport()) {
  setObjectName(kProtocolName);
  grid->installEventFilter(this);
  viewport_->installEventFilter(this);
  connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
    // The line emptied by typing is left when the current cell goes to another line.
    if (const LigneVidee* l = ligneVidee(this)) {
      const GridAdapterTexts texts{GridAdapter(grid_)};
      if (row < 1 || col < 1 || ligneDe(texts, row, col) != ligneDe(texts, l->row, l->col)) settleEmptiedLine(this);
    }
    saisie_.Texte_Avant_Edition = GridAdapter(grid_).TextMatrix(row, col).toStdString();
    typed_ = false;
    showCurrentCell();
  });
  if (QItemSelectionModel* m = grid->selectionModel())
    connect(m, &QItemSelectionModel::selectionChanged, this, [this] {
      if (!choixParEtiquette_) etiquette_ = Etiquette::Aucune;
    });
}

void GridProtocol::showCurrentCell() {
  const QModelIndex index = grid_->currentIndex();
  if (!index.isValid() || !grid_->isVisible()) return;
  grid_->scrollTo(index);
  // The grid shows every cell its viewport holds only when its window lies within its room: a
  // window wider or taller than the main window's client area is cut there. What the grid's
  // scrolling cannot bring into the part shown, the window's moving does.
  const QRect shown = grid_->viewport()->visibleRegion().boundingRect();
  if (shown.isEmpty()) return;
  const QRect cell = grid_->visualRect(index);
  auto overflow = [](int low, int high, int shownLow, int shownHigh) {
    if (high > shownHigh) return std::min(high - shownHigh, low - shownLow);
    return low < shownLow ? low - shownLow : 0;
  };
  QPoint move(overflow(cell.left(), cell.right(), shown.left(), shown.right()),
              overflow(cell.top(), cell.bottom(), shown.top(), shown.bottom()));
  for (auto [bar, d] : {std::pair{grid_->horizontalScrollBar(), &move.rx()}, {grid_->verticalScrollBar(), &move.ry()}}) {
    const int before = bar->value();
    bar->setValue(before + *d);
    *d -= bar->value() - before;
  }
  if (move.isNull()) return;
  for (QWidget* w = grid_; w; w = w->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
      frame->move(frame->pos() - move);
      return;
    }
}

GridProtocol* GridProtocol::attach(QTableWidget* grid) {
  if (!grid) return nullptr;
  if (auto* p = of(grid)) return p;
  return new GridProtocol(grid);
}

GridProtocol* GridProtocol::of(const QTableWidget* grid) {
  return grid ? grid->findChild<GridProtocol*>(kProtocolName, Qt::FindDirectChildrenOnly) : nullptr;
}

bool GridProtocol::eventFilter(QObject* watched, QEvent* event) {
  // While the table is being destroyed (its viewport goes first) it is a table no more: its
  // events then go by untouched.
  if (!qobject_cast<QTableWidget*>(table_)) return false;
  if (watched == viewport_) return viewportEvent(event);
  if (watched == table_) return gridEvent(event);
  return false;
}

bool GridProtocol::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::RightButton) {
        // The pop-up acts on the selection the user made: the right button must not change it.
        if (event->type() == QEvent::MouseButtonPress) openFlottant(e->globalPosition().toPoint());
        return true;
      }
      if (e->button() != Qt::LeftButton) return false;
      const QModelIndex index = cellAt(grid_, e->position().toPoint());
      // Another cell is not reached from one whose text cannot be kept.
      if (index.isValid() && index != grid_->currentIndex() && refuseLeftCell()) return true;
      if (index.isValid() && GridAdapter::isFixed(index.row(), index.column())) {
        grid_->setFocus(Qt::MouseFocusReason);
        selectFromFixedCell(index.row(), index.column());
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::RightButton) return true;
      if (e->button() == Qt::LeftButton) clicked();
      return false;
    }
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

bool GridProtocol::gridEvent(QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (leftByUser(reason)) settleEmptiedLine(this);
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) judgeAfterFocusOut();
    // Whatever takes the focus, the cell typed is ended: coming back never adds to it.
    if (reason != Qt::PopupFocusReason) endTyping();
    // A pop-up menu or another application taking the focus does not end the grid's turn.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
      Session::instance().Tableau_Actif = 0;
    return false;
  }
  // A shortcut acts before the key reaches the grid: the line emptied by typing is left first.
  if (event->type() == QEvent::ShortcutOverride && !ownKey(static_cast<QKeyEvent*>(event))) settleEmptiedLine(this);
  if (event->type() != QEvent::KeyPress) return false;
  auto* e = static_cast<QKeyEvent*>(event);
  if (!ownKey(e)) settleEmptiedLine(this);
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Tab from the last cell (Shift+Tab from the first) goes on to the next control.
      return !readOnly && moveFromCell(e->key());
    default:
      break;
  }
  if (isNavigationKey(e->key())) return !readOnly && refuseLeftCell();
  if (e->key() == Qt::Key_Delete) {
    if (!readOnly) blankSelection();
    return true;
  }
  if (e->key() == Qt::Key_Backspace) {
    if (!readOnly) typeKey(modules::kBackspace);
    return true;
  }
  const QList<uint> codes = e->text().toUcs4();
  if (codes.isEmpty() || codes.first() < 32 || codes.first() == 127) return false;
  // Printable keys never reach the table, whose own handling would search for the text.
  if (!readOnly)
    for (uint c : codes) typeKey(static_cast<char32_t>(c));
  return true;
}

void settleEmptiedLine(GridProtocol* protocol) {
  LigneVidee* l = protocol ? ligneVidee(protocol) : nullptr;
  if (!l) return;
  const int row = l->row, col = l->col;
  oublieLigneVidee(l);
  QTableWidget* grid = protocol->grid();
  if (!grid) return;
  GridAdapter g(grid);
  GridAdapterTexts texts(g);
  TextesVoisins v(grid);
  if (!modules::OublieSiVide(texts, row, col, v.voisines)) return;
  emit protocol->cellsEdited();
  emit protocol->lignesChangees(modules::ChangementLignes::Effacement);
}

void GridProtocol::clicked() {
  auto& session = Session::instance();
  session.Tableau_Actif = 1;
  session.Grille_Courante = grid_.data();
  GridAdapter g(grid_);
  saisie_.Texte_Avant_Edition = g.Text().toStdString();
}

void GridProtocol::typeKey(char32_t key) {
  GridAdapter g(grid_);
  // Typed into a grid that has the keys but no cell current yet (just opened): the first data
  // cell shown takes them, rather than nothing.
  if (g.Row() < 0 || g.Col() < 0) {
    int first = 1;
    while (first < g.Cols() && grid_->isColumnHidden(first)) ++first;
    if (g.Rows() > 1 && first < g.Cols()) grid_->setCurrentCell(1, first);
  }
  const int row = g.Row(), col = g.Col();
  if (row < 1 || col < 1 || row >= g.Rows() || col >= g.Cols()) return;
  GridAdapterTexts texts(g);
  // Typing elsewhere leaves the line emptied before.
  if (const LigneVidee* l = ligneVidee(this); l && ligneDe(texts, row, col) != ligneDe(texts, l->row, l->col))
    settleEmptiedLine(this);
  const QString before = g.TextMatrix(row, col);
  saisie_.Cellule_Editable = !cellEditable || cellEditable(row, col) ? 1 : 0;
  if (saisie_.Cellule_Editable != 1) {
    Session& s = Session::instance();
    s.Aide_Barre_Etat(s.TabTXT(kIndiceCelluleAuChoix));
    return;
  }
  saisie_.Texte_Cellule = before.toStdString();
  saisie_.Touche_Cellule = key;
  saisie_.Saisie_Nom_Base = nameGrid && col == 1 ? 1 : 0;
  modules::Edite_Cellule(saisie_, col);
  const QString after = QString::fromStdString(saisie_.Texte_Cellule);
  if (after != before) {
    g.setTextMatrix(row, col, after);
    // A line emptied keeps what it carried until the user leaves it empty; retyped, it is the
    // same line.
    if (after.isEmpty() && ligneBlanche(texts, row, col)) {
      if (!ligneVidee(this)) new LigneVidee(this, row, col);
    } else if (!after.isEmpty()) {
      oublieLigneVidee(ligneVidee(this));
    }
    typed_ = true;
    emit cellsEdited();
  }
}

void GridProtocol::lieVoisine(QTableWidget* voisine, int decalage) {
  if (!voisine || voisine == grid_) return;
  voisines_.push_back({voisine, decalage});
  if (GridProtocol* p = attach(voisine)) p->suit_ = true;
}

void GridProtocol::blankSelection() {
  GridAdapter g(grid_);
  GridAdapterTexts texts(g);
  TextesVoisins v(grid_);
  if (!modules::Efface(texts, g.selection(), v.voisines, lignesChoisies())) return;
  emit cellsEdited();
  emit lignesChangees(modules::ChangementLignes::Effacement);
}

TextesVoisins::TextesVoisins(QTableView* grid) {
  auto* widget = qobject_cast<QTableWidget*>(grid);
  const GridProtocol* p = GridProtocol::of(widget);
  if (!p) return;
  for (const GridProtocol::Voisine& v : p->voisines())
    if (v.grille) textes.emplace_back(GridAdapter(v.grille));
  size_t k = 0;
  for (const GridProtocol::Voisine& v : p->voisines())
    if (v.grille) voisines.push_back({&textes[k++], v.decalage});
}

void GridProtocol::endTyping() {
  saisie_.Texte_Avant_Edition = GridAdapter(grid_).Text().toStdString();
}

std::optional<QString> GridProtocol::refusal(int row, int col) const {
  GridAdapter g(grid_);
  if (row < 1 || col < 1 || row >= g.Rows() || col >= g.Cols() || (nameGrid && col == 1)) return std::nullopt;
  const DefautValeur defaut = defautValeur(g.TextMatrix(row, col).toStdString());
  if (defaut != DefautValeur::PasUnNombre && defaut != DefautValeur::HorsLimites) return std::nullopt;
  const QString name = cellName ? cellName(row, col) : QString::number(row) + " : " + g.TextMatrix(0, col).simplified();
  return messageText(*messageValeur(defaut, {}, name.toStdString()));
}

bool GridProtocol::refuseLeftCell() {
  if (!typed_ || readOnly || !grid_) return false;
  GridAdapter g(grid_);
  const std::optional<QString> text = refusal(g.Row(), g.Col());
  if (!text) return false;
  const QPointer<QTableWidget> grid(grid_);
  // The next key typed replaces the text refused; Backspace corrects it at its end.
  endTyping();
  Session& s = Session::instance();
  s.dialogs().message(grid, *text, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
  if (grid) grid->setFocus(Qt::OtherFocusReason);
  return true;
}

void GridProtocol::judgeAfterFocusOut() {
  if (!typed_ || readOnly) return;
  GridAdapter g(grid_);
  const int row = g.Row(), col = g.Col();
  if (!refusal(row, col)) return;
  const QString text = g.TextMatrix(row, col);
  QTimer::singleShot(0, this, [this, row, col, text] {
    // Judged once the control clicked has the focus. A button does what it does: "Valider"
    // judges the cell with the window's checks, "Annuler" and the like leave it. A box on
    // screen, another window, a grid no longer shown or a cell changed meanwhile are left too.
    if (!grid_ || !grid_->isVisible() || QApplication::activeModalWidget()) return;
    QWidget* now = QApplication::focusWidget();
    if (!now || now == grid_ || qobject_cast<QAbstractButton*>(now) || now->window() != grid_->window()) return;
    GridAdapter g(grid_);
    if (g.Row() != row || g.Col() != col || g.TextMatrix(row, col) != text) return;
    refuseLeftCell();
  });
}

bool GridProtocol::moveFromCell(int key) {
  if (refuseLeftCell()) return true;
  GridAdapter g(grid_);
  const int rows = g.Rows(), cols = g.Cols();
  int row = g.Row(), col = g.Col();
  endTyping();
  if (row < 1 || col < 1 || row >= rows || col >= cols) return false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    int next = row + 1;
    while (next < rows && grid_->isRowHidden(next)) ++next;
    // The last row keeps its cell: the next key starts a new value there.
    if (next < rows) g.select(next, col, next, col);
    return true;
  }
  // The cells typed in, row after row: shown columns, and none that takes no typing.
  auto typed = [&](int r, int c) {
    return !grid_->isRowHidden(r) && !grid_->isColumnHidden(c) && (!cellEditable || cellEditable(r, c));
  };
  const int step = key == Qt::Key_Tab ? 1 : -1;
  for (;;) {
    col += step;
    if (col >= cols) {
      col = 1;
      ++row;
    } else if (col < 1) {
      col = cols - 1;
      --row;
    }
    if (row < 1 || row >= rows) return false;
    if (typed(row, col)) break;
  }
  g.select(row, col, row, col);
  return true;
}

void GridProtocol::openFlottant(const QPoint& globalPos) {
  Session::instance().Grille_Courante = grid_.data();
  QMenu* menu = nullptr;
  if (flottantMenu) menu = flottantMenu();
  else if (QWidget* main = Session::instance().mainWindow) menu = main->findChild<QMenu*>("Flottant");
  if (!menu) return;
  emit flottantOpening(menu);
  connect(menu, &QMenu::aboutToHide, this, [this, menu] { emit flottantClosed(menu); }, Qt::SingleShotConnection);
  menu->popup(globalPos);
}

void GridProtocol::selectFromFixedCell(int row, int col) {
  // A heading selects its whole column, a row label its whole row, the corner every data cell.
  GridAdapter g(grid_);
  const int lastRow = g.Rows() - 1, lastCol = g.Cols() - 1;
  if (lastRow < 1 || lastCol < 1) return;
  choixParEtiquette_ = true;
  if (row == 0 && col == 0) g.select(1, 1, lastRow, lastCol);
  else if (row == 0) g.select(1, col, lastRow, col);
  else g.select(row, 1, row, lastCol);
  choixParEtiquette_ = false;
  etiquette_ = row == 0 && col == 0 ? Etiquette::Coin : row == 0 ? Etiquette::Colonne : Etiquette::Ligne;
}

bool GridProtocol::lignesChoisies() const {
  GridAdapter g(grid_);
  const bool rows = modules::gridMode(GridAdapterTexts(g)) == modules::GridMode::Rows;
  if (etiquette_ != Etiquette::Aucune) return etiquette_ == Etiquette::Coin || (etiquette_ == Etiquette::Ligne) == rows;
  // Across every cell shown along the lines (a hidden last column cannot be reached), where a
  // line shows more than one.
  std::vector<int> shown;
  for (int k = 1; k < (rows ? g.Cols() : g.Rows()); ++k)
    if (!(rows ? grid_->isColumnHidden(k) : grid_->isRowHidden(k))) shown.push_back(k);
  const modules::Selection s = g.selection().dataCells();
  return shown.size() > 1 && (rows ? s.startCol : s.startRow) <= shown.front() &&
         (rows ? s.endCol : s.endRow) >= shown.back();
}

GridProtocol* setupDataGrid(QTableWidget* grid, int rows, int cols) {
  if (!grid) return nullptr;
  GridAdapter::prepare(grid, rows, cols);
  fitWidthToColumns(grid);
  return GridProtocol::attach(grid);
}

QTableWidget* makeDataGrid(const char* name, int rows, int cols) {
  auto* grid = new QTableWidget;
  grid->setObjectName(QString::fromUtf8(name));
  setupDataGrid(grid, rows, cols);
  return grid;
}

QTableWidget* makeLayerGrid(const char* name, int rows, int cols, int nameColumn) {
  QTableWidget* grid = makeDataGrid(name, rows, cols);
  GridProtocol::of(grid)->cellEditable = [nameColumn](int, int col) { return col != nameColumn; };
  return grid;
}

}  // namespace gelva
