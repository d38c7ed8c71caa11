/*
 * Keeps a module's window in step with the module's data in the session's project, and its results
 * buttons in step with the last run. Once the controls exist, watchDataEdits ties them to
 * dataEdited, which disables the buttons; offreResultats enables them again when the run still
 * stands and nothing is pending. The stores of stockeSiAccepte rely on liensCouches and
 * remetLiensCouches to undo the layer links after a refusal. pendingFrom and contenuControles
 * serve the windows that must tell whether they show something not yet stored.
 */
#include "frame/ui/module_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QAbstractItemModel>
#include <QTableWidget>
#include <map>
#include <utility>
#include <vector>

#include "frame/ui/absent_module_message.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "project/module_section.h"
#include "project/projet.h"

namespace gelva {

namespace {
// %1's result files are no longer those of the data shown.
constexpr int kMessageResultatsPerimes = 256;

// The window's controls in an order that neither memory nor showing them changes: showing a page
// for the first time may move its controls among their parent's children, which is no edit. By
// the names on the path from the window to the control; controls that the names do not tell
// apart (unnamed ones) by their place in the focus chain, which showing leaves alone.
std::vector<const QWidget*> controlesEnOrdre(const QWidget* fenetre) {
  struct Cle {
    QString chemin;
    int rang = 0;
    const QWidget* controle = nullptr;
  };
  std::map<const QWidget*, int> rangs;
  int rang = 0;
  // The chain is a ring through the window's top level; a ring that misses the window ends too.
  for (const QWidget* w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain())
    if (!rangs.try_emplace(w, rang++).second) break;
  std::vector<Cle> cles;
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    Cle c{w->objectName(), 0, w};
    // Builds the path from the inside out, without the window's own name: Text1 inside Frame2
    // gives "Frame2/Text1", and an unnamed parent leaves an empty step, "/Text1".
    for (const QObject* p = w->parent(); p && p != fenetre; p = p->parent()) c.chemin.prepend(p->objectName() + '/');
    const auto r = rangs.find(w);
    // A control outside the focus chain takes the rank after the last one counted, so it sorts
    // behind controls of the same path that are in the chain.
    c.rang = r != rangs.end() ? r->second : rang;
    cles.push_back(std::move(c));
  }
  std::stable_sort(cles.begin(), cles.end(), [](const Cle& a, const Cle& b) {
    if (const int k = a.chemin.compare(b.chemin); k != 0) return k < 0;
    return a.rang < b.rang;
  });
  std::vector<const QWidget*> controles;
  controles.reserve(cles.size());
  for (const Cle& c : cles) controles.push_back(c.controle);
  return controles;
}

// Judges the stored data, not what the window shows: a caller that cares about edits has to ask
// pending() as well.
bool runStands(ModuleId module) {
  const Session& s = Session::instance();
  const int n = moduleNumber(module);
  return s.calculatedResults.current(n, s.projet.Chemin_Projet, s.projet.Unites_Projet, donneesDuModule(n));
}
}  // namespace

ModuleWindow::ModuleWindow(ModuleId module, QWidget* parent) : QWidget(parent), module_(module) {
  setObjectName(q(moduleInfo(module).window));
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  Session& s = Session::instance();
  // The flag is tested first, so a window whose data are about to be replaced closes without a
  // question.
  if (!discardOnClose_ && !mayCloseHolder(this, *this, event)) return;
  s.Aide_Barre_Etat(QString());
  QWidget::closeEvent(event);
}

bool ModuleWindow::pendingFrom(bool memeAffichage, const ModuleSection* fenetre, const soildb::BaseSols& baseFenetre,
                               const ModuleSection* frais, const soildb::BaseSols& baseFrais) const {
  // Comes before the test for a refusal: a window that shows just what the stored data put there
  // is not pending, even if Valider would refuse those data.
  if (memeAffichage) return false;
  if (!fenetre) return true;
  const Projet& p = Session::instance().projet;
  const std::string shown = projectBytes(*fenetre, baseFenetre, p.Unites_Projet);
  // Each section is written with the database it was read with, since the layer links of the
  // copies may differ from the project's.
  if (shown == projectBytes(p.section(module_), p.Base, p.Unites_Projet)) return false;
  // If a stored 1.004 is shown as "1.00" and the user types "1.0", the reading is 1: not the
  // project's value, but the same as a fresh fill gives, so nothing is pending. Without a fresh
  // reading the difference counts as an edit.
  return !frais || shown != projectBytes(*frais, baseFrais, p.Unites_Projet);
}

QString ModuleWindow::editsName() const { return q(moduleInfo(module_).name); }

bool ModuleWindow::storeEdits() { return Valider() == 0; }

// Returned by value, because the store that follows may write into this same row.
ModuleWindow::LiensCouches ModuleWindow::liensCouches() const {
  return baseProjet().Ref_Sols[static_cast<size_t>(moduleNumber(module_))];
}

void ModuleWindow::remetLiensCouches(const LiensCouches& liens) const {
  Session::instance().projet.Base.Ref_Sols[static_cast<size_t>(moduleNumber(module_))] = liens;
}

void ModuleWindow::redessineDonnees() const {
  if (auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data()); main && main->actualise3D)
    main->actualise3D(false);
}

const soildb::BaseSols& ModuleWindow::baseProjet() const { return Session::instance().projet.Base; }

const ModuleSection& ModuleWindow::sectionProjet() const { return Session::instance().projet.section(module_); }

std::string ModuleWindow::contenuControles(const std::vector<QWidget*>& hors) const {
  const auto compte = [&hors](const QWidget* w) {
    for (const QWidget* h : hors)
      if (h == w || (h && h->isAncestorOf(w))) return false;
    return true;
  };
  std::string contenu;
  // The line end keeps neighbours apart: "12" then "3" would otherwise read the same as "1" then
  // "23".
  const auto ajoute = [&contenu](const QString& t) { (contenu += t.toStdString()) += '\n'; };
  for (const QWidget* w : controlesEnOrdre(this)) {
    if (!compte(w)) continue;
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
      // The field inside an editable list is left out here, as the list's own branch already takes
      // its text.
      if (!e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget())) ajoute(e->text());
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      // The index tells apart two entries with the same text, and the text catches what was typed
      // without choosing an entry.
      ajoute(QString::number(c->currentIndex()) + c->currentText());
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      if (b->isCheckable()) ajoute(b->isChecked() ? "1" : "0");
    } else if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
      for (int r = 1; r < t->rowCount(); ++r)
        for (int c = 1; c < t->columnCount(); ++c) {
          // A cell without an item counts as an empty text, so creating an empty item is no
          // change.
          const QTableWidgetItem* item = t->item(r, c);
          ajoute(item ? item->text() : QString());
        }
    }
  }
  return contenu;
}

void ModuleWindow::ditSiHorsProjet() {
  Session& s = Session::instance();
  const ModuleSection& section = s.projet.section(module_);
  if (!section.holdsDataLeftOut()) return;
  const QString texte = s.TabERR(messageHorsProjet(section.presentBy())).arg(editsName());
  s.dialogs().message(this, texte, s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
}

void ModuleWindow::offreResultats() {
  Session& s = Session::instance();
  if (moduleInfo(module_).solver.empty() || s.Calcul_En_Cours) return;
  // A window that does not override pending() is judged by its run alone.
  const bool aJour = runStands(module_) && !pending();
  for (const auto& b : resultButtons_)
    if (b) b->setEnabled(aJour);
}

bool ModuleWindow::resultatsDuCalcul() {
  // Removed or replaced since the run, its files say the same: they are no longer its results.
  if (runStands(module_)) return true;
  Session& s = Session::instance();
  // The files may have changed since the buttons were enabled, so they are disabled before any
  // message is shown.
  for (const auto& b : resultButtons_)
    if (b) b->setEnabled(false);
  if (calculeDansUneAutreUnite(this, moduleNumber(module_))) return false;
  s.dialogs().message(this, s.TabERR(kMessageResultatsPerimes).arg(editsName()), s.messageTitle(), MsgButtons::Ok,
                      MsgIcon::Exclamation);
  return false;
}

// May disable but not enable, because pending() is not asked here: a run that stands does not
// prove that the window shows no edit.
void ModuleWindow::retireResultatsPerimes() {
  if (Session::instance().Calcul_En_Cours || runStands(module_)) return;
  for (const auto& b : resultButtons_)
    if (b) b->setEnabled(false);
}

// Undoing an edit by hand does not bring the buttons back; that waits for offreResultats, after a
// store or a fresh fill.
void ModuleWindow::dataEdited() {
  for (const auto& b : resultButtons_)
    if (b) b->setEnabled(false);
  // A run that sees an edit while its solver works offers no results of other data.
  ++Session::instance().dataEdits[static_cast<size_t>(moduleNumber(module_))];
}

void ModuleWindow::montreUnites() { nommeUnites(this, Session::instance().projet.Unites_Projet); }

void ModuleWindow::watchDataEdits(const std::vector<QAbstractButton*>& resultButtons,
                                  const std::vector<QWidget*>& notData) {
  // A second call would replace this list but connect the controls again, so one edit would count
  // twice in dataEdits. The pointers turn null when a button is destroyed, hence the tests before
  // use.
  resultButtons_.assign(resultButtons.begin(), resultButtons.end());
  const auto stale = [this] { dataEdited(); };
  const auto watched = [&notData](QWidget* w) {
    for (QWidget* n : notData)
      if (n == w || (n && n->isAncestorOf(w))) return false;
    return true;
  };
  // textEdited, activated and clicked come from the user, not from code that sets a value, so
  // filling these controls leaves the results alone. The grids' dataChanged also answers to code,
  // which is why offreResultats has to run after a fill.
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
                // The bottom right corner is enough to tell whether a change reaches a data cell:
                // (0,0) to (3,2) does, while (0,0) to (0,5) stays in row 0 and is ignored.
                if (bottomRight.row() >= 1 && bottomRight.column() >= 1) stale();
              });
}

}  // namespace gelva
