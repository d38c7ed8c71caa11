#pragma once
// What every calculation module's window offers the frame: it fills itself from the module
// data (affecte), stores itself into them (Valider), and says how it closes and activates.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/ui/utf8_text.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/issue_calcul.h"
#include "frame/ui/unit_captions.h"
#include "project/module_descriptors.h"
#include "project/projet.h"

class QAbstractButton;
class QCloseEvent;

namespace gelva {
class ModuleSection;

class ModuleWindow : public QWidget, public EditsHolder, public UnitesAffichees {
  Q_OBJECT
 public:
  // Named after the module's window (Form3 ...).
  explicit ModuleWindow(ModuleId module, QWidget* parent = nullptr);

  ModuleId module() const { return module_; }

  // Fills the controls from the module data.
  virtual void affecte() = 0;
  // Checks the window and, when it is sound, stores it into the module data and applies the
  // range checks. Returns the input-error code: 0 when the data were accepted; on any other
  // the module's data are as they were before (stockeSiAccepte).
  virtual int Valider() = 0;
  // Its captions name the project's unit (nommeUnites over the window); run once it is filled,
  // and again when the unit changes. A window with more to say (a chart's axis) adds it.
  void montreUnites() override;
  // Shows the first tab of the window's tab control (SSTab1).
  virtual void selectFirstTab() {}
  // The module chooser's new module: every tab control on its first tab (TARVELO's case tabs
  // too).
  virtual void selectFirstTabs() { selectFirstTab(); }
  // Whether the window shows something its Valider has not stored: what Valider would store
  // from the controls differs from the module's data in the project, or Valider would refuse
  // what is shown. A window that cannot read itself back shows nothing pending.
  bool pending() const override { return false; }
  // The module's name; Valider.
  QString editsName() const override;
  bool storeEdits() override;
  // The next close goes through without a question and stores nothing: the module's data are
  // about to be emptied or replaced (a new calculation, a module file, another pile, a project).
  void discardOnClose() { discardOnClose_ = true; }
  // Whether the window stays hidden, and its menu too, while the validation tool runs.
  virtual bool hiddenInValidationMode() const { return false; }
  // Whether its activation refits the 3D view.
  virtual bool refitsOnActivation() const { return true; }
  // The result buttons of a module calculated by a solver follow the files on disk: enabled
  // when the window shows no edit and a run on the module's data as they stand wrote result
  // files that are still as it left them, disabled otherwise. Nothing changes while a run is
  // under way. Called once the window shows its data afresh or stored them.
  void offreResultats();
  // A results button pressed: whether the files of the module's last run on the data as they
  // stand are still there as it left them, under this project's name. When not, it says so and
  // the results buttons are disabled: no other files are shown as this run's results.
  bool resultatsDuCalcul();
  // The results buttons are disabled when the module's run on its data no longer stands (its
  // files removed or replaced, the project under another name); none is enabled here.
  void retireResultatsPerimes();

  // A "Calculer": `calcule` stores the window as its Valider does, then calculates. One refused
  // before it wrote anything (no layer, a refused value, the project never saved, the save's
  // questions given up, ...) leaves the module's data (`etats`) and the database links of its
  // layer rows as they were before it, as a refused store does, and the 3D view drawn from them
  // again.
  template <typename Calcule, typename... Etats>
  IssueCalcul calculeSiLance(const Calcule& calcule, Etats&... etats) {
    IssueCalcul issue = IssueCalcul::Refuse;
    stockeSiAccepte(
        [&] {
          issue = calcule();
          return issue == IssueCalcul::Refuse ? 1 : 0;
        },
        etats...);
    // A run that went on may have outlived the window: nothing of it is touched then.
    if (issue == IssueCalcul::Refuse) redessineDonnees();
    return issue;
  }

 protected:
  // The user's own close asks about what is pending (Oui validates, and a refusal keeps the
  // window open; Non closes without it; Annuler keeps it open); nothing pending, nothing asked.
  void closeEvent(QCloseEvent* event) override;

  // Valider's store, whole or not at all: `stocke` reads the window into the module's data and
  // applies the range checks, and returns the input-error code. When that is not 0, `etats`
  // (the module's data, what the window keeps of them) and the database links of the module's
  // layer rows are put back as they were: a refusal stores nothing, and the window, still
  // showing what was refused, stays pending.
  template <typename Stocke, typename... Etats>
  int stockeSiAccepte(const Stocke& stocke, Etats&... etats) {
    const std::tuple<Etats...> avant{etats...};
    const LiensCouches liens = liensCouches();
    const int code = stocke();
    if (code != 0) {
      std::tie(etats...) = avant;
      remetLiensCouches(liens);
    } else {
      offreResultats();
      emit donneesEnPhase();
    }
    return code;
  }

  // A reading of the window as Valider makes it: the module's section as it would store it
  // (none: it would refuse what it read) and the cells of the grids it read.
  struct Lecture {
    std::unique_ptr<ModuleSection> section;
    std::vector<std::vector<std::vector<std::string>>> grilles;
  };

  // Whether the window is pending, from two readings, each the module's section as Valider
  // would store it (none: Valider would refuse it), read with a copy of the project's database:
  // what the window shows (`fenetre`) and what it would show filled afresh from the module data
  // (`frais`). Nothing is pending where the controls hold what such a fill puts there
  // (`memeAffichage`), nor where what Valider would store from them is what the project holds
  // or what it would store from the fill: a round trip ("1" shown as "1.00", an empty level
  // read back as "0") is no edit.
  bool pendingFrom(bool memeAffichage, const ModuleSection* fenetre, const soildb::BaseSols& baseFenetre,
                   const ModuleSection* frais, const soildb::BaseSols& baseFrais) const;
  // pendingFrom for a window whose fields read as `shown` and whose grids `lit` reads
  // (lit(donneesAffichees, ecran, base), ModuleWindow::Lecture), each reading with its own copy
  // of the project's database.
  template <typename Ecran, typename Lit>
  bool pendingOf(const Ecran& shown, const Lit& lit) const {
    soildb::BaseSols bf = baseProjet(), bd = bf;
    Ecran ef = shown, ed = shown;
    const Lecture f = lit(false, ef, bf), d = lit(true, ed, bd);
    return pendingFrom(ef == ed && f.grilles == d.grilles, f.section.get(), bf, d.section.get(), bd);
  }
  // lit's one shape over a module's grids: `grilles`, copies of the window's grids in their
  // bundle, filled afresh from the module data when `donneesAffichees` (`affecte`), checked
  // (`verifie`: the check's result where Valider would go on, else nothing), their cells kept,
  // and read by `litEcran` into a copy of the project's `Section` of the module.
  template <typename Section, typename Grilles, typename Affecte, typename Verifie, typename LitEcran>
  Lecture litGrilles(Grilles& grilles, bool donneesAffichees, const Affecte& affecte, const Verifie& verifie,
                     const LitEcran& litEcran) const {
    if (donneesAffichees) affecte(grilles.grilles);
    const auto v = verifie(grilles.grilles);
    Lecture l;
    for (const auto& c : grilles.textes) l.grilles.push_back(c.toRows());
    if (!v) return l;
    auto lu = std::make_unique<Section>(dynamic_cast<const Section&>(sectionProjet()));
    litEcran(lu->donnees(), grilles.grilles, *v);
    l.section = std::move(lu);
    return l;
  }
  // The data controls' contents in their order (fields, boxes, options, lists, grids' data
  // cells), but those in `hors`: what a window filled outside the module's core compares with
  // what it showed when it last came in step with its data.
  std::string contenuControles(const std::vector<QWidget*>& hors) const;

  // Names the buttons that show this window's results: every change the user makes to the
  // data (typing in a field, an option, a box, a list, a grid cell, whatever writes it) disables
  // them until the next calculation enables them, so no result is shown for other data than it
  // was calculated from. Controls in `notData` only change what is shown. Called once the
  // window's controls are made.
  void watchDataEdits(const std::vector<QAbstractButton*>& resultButtons, const std::vector<QWidget*>& notData = {});
  // After its Valider button stored the window: says so when the module's data stay out of the
  // project for want of a layer (ModuleSection::holdsDataLeftOut), which the save asks about.
  void ditSiHorsProjet();

  // A change of the data that no watched control makes (a list the window keeps of its own):
  // the results are disabled as by any other edit, and a run under way offers none.
  void dataEdited();

  // The 3D view drawn again from the module's data, without a new fit.
  void redessineDonnees() const;

 signals:
  // The window shows the module's data as they are stored: it was just filled from them
  // (ModuleWindows::charge), or what it shows was just stored.
  void donneesEnPhase();

 private:
  using LiensCouches = std::array<int16_t, soildb::kMaxSols + 1>;
  LiensCouches liensCouches() const;
  void remetLiensCouches(const LiensCouches& liens) const;
  const soildb::BaseSols& baseProjet() const;
  const ModuleSection& sectionProjet() const;

  ModuleId module_;
  std::vector<QPointer<QAbstractButton>> resultButtons_;
  bool discardOnClose_ = false;
};

}  // namespace gelva
