#pragma once
// What every calculation module's window offers the frame: it fills itself from the module
// data (affecte), stores itself into them (Valider), and says how it closes and activates.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "project/module_descriptors.h"

class QAbstractButton;
class QCloseEvent;

namespace gelva {

// A descriptor's text as Qt takes it.
inline QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

class ModuleWindow : public QWidget {
  Q_OBJECT
 public:
  // Named after the module's window (Form3 ...).
  explicit ModuleWindow(ModuleId module, QWidget* parent = nullptr);

  ModuleId module() const { return module_; }

  // Fills the controls from the module data.
  virtual void affecte() = 0;
  // Checks the window and, when it is sound, stores it into the module data and applies the
  // range checks. Returns the input-error code: 0 when the data were accepted.
  virtual int Valider() = 0;
  // Stores what is on screen that the data block needs before it is written (a case tab that
  // was never shown, ...); nothing by default.
  virtual void storeOnScreen() {}
  // Shows the first tab of the window's tab control (SSTab1).
  virtual void selectFirstTab() {}
  // The module chooser's new module: every tab control on its first tab (TARVELO's case tabs
  // too).
  virtual void selectFirstTabs() { selectFirstTab(); }
  // Whether closing the window validates it (never while a project is being opened).
  virtual bool validatesOnClose() const { return true; }
  // Whether the window stays hidden, and its menu too, while the validation tool runs.
  virtual bool hiddenInValidationMode() const { return false; }
  // Whether its activation refits the 3D view.
  virtual bool refitsOnActivation() const { return true; }

 protected:
  void closeEvent(QCloseEvent* event) override;

  // Names the buttons that show this window's results: every change the user makes to the
  // data (typing in a field, an option, a box, a list, a grid cell, whatever writes it) disables
  // them until the next calculation enables them, so no result is shown for other data than it
  // was calculated from. Controls in `notData` only change what is shown. Called once the
  // window's controls are made.
  void watchDataEdits(const std::vector<QAbstractButton*>& resultButtons, const std::vector<QWidget*>& notData = {});
  // A change of the data that no watched control makes (a list the window keeps of its own):
  // the results are disabled as by any other edit, and a run under way offers none.
  void dataEdited();

 private:
  ModuleId module_;
  std::vector<QPointer<QAbstractButton>> resultButtons_;
};

}  // namespace gelva
