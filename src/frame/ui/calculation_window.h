#pragma once
// Form40, the calculation-in-progress window, and frmAttend, the wait window.
#include <QDialog>
#include <functional>
#include <memory>

#include "frame/ui/run_in_progress.h"

class QLabel;
class QProgressBar;

namespace gelva {

class Form40 : public QDialog {
  Q_OBJECT
 public:
  // Loads the window: captions, place (centred over `caller`, the window whose run it shows,
  // or over the main window's client area), stop flag 0; shown (application-modal, every other
  // window shown disabled) unless the validation mode is on. Registered in the session as
  // "Form40".
  static Form40* load(QWidget* caller = nullptr);
  static void unload();

  void Label2_Click();
  // Called by the emergency stop once the flag is set.
  std::function<void()> onStop;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit Form40(QWidget* parent);
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  bool closing_ = false;
  std::unique_ptr<RunInProgress> busy_;
};

class FrmAttend : public QDialog {
  Q_OBJECT
 public:
  static FrmAttend* load();
  static void unload();
  QLabel* Label1() const { return label1_; }
  QProgressBar* ProgressBar1() const { return progress_; }
  // The bar at `valeur` %, repainted at once: the work behind it pumps no events.
  void progression(int valeur);

 protected:
  // Escape leaves it: it goes when the work it shows ends.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit FrmAttend(QWidget* parent);
  QLabel* label1_;
  QProgressBar* progress_;
};

}  // namespace gelva
