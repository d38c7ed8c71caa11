#pragma once
// frmImpression, the print dialog of the results window: one box per tab the results window
// shows; "Valider" asks for the printer and prints each ticked tab with its routine.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "printing/canvas.h"

class QCheckBox;
class QFrame;
class QProgressBar;
class QPushButton;

namespace gelva::printing {

class ResultsSource;
struct PageContext;

// The pile whose results a HALIKO (3) or JORAVEN (4) page names: the one the module's data hold.
int printedPile(int module);

class frmImpression : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kBoxes = 10;

  // `Imprim` and the results window's "Imprimer": the dialog loaded afresh, shown without
  // modality. Ignored while a print is under way. Nothing without a loaded results window.
  static frmImpression* load();
  // The results window `form10` goes: the dialog opened for it goes with it, the choices it
  // offers being that window's tabs.
  static void closeFor(const QWidget* form10);

  void CmdValider_Click();
  void CmdAnnuler_Click();
  bool printing() const { return printing_; }

  QCheckBox* Check1(int i) const { return check1_[static_cast<size_t>(i)]; }

 private:
  using Job = std::function<void(Canvas&)>;
  explicit frmImpression(QWidget* form10);
  void Form_Load();
  // The dispatch of a tab to its print routine: takes what tab i prints, before any page is
  // started, into `job`; false once an error is reported.
  bool impres_General(ResultsSource& source, int tab, const PageContext& context, Job& job);
  void finishPrint();

  // The results window; it may be closed while the dialog is open.
  QPointer<QWidget> form10_;
  ResultsSource* source() const;
  QFrame* frame1_;
  std::array<QCheckBox*, kBoxes> check1_{};
  QProgressBar* prgBarImpr_;
  QPushButton* cmdValider_;
  QPushButton* cmdAnnuler_;
  bool printing_ = false;
  QStringList anchored_;  // the charts this print prepares with their X axis from 0
};

}  // namespace gelva::printing
