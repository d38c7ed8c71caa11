#pragma once
// The progress window of the grid commands: a caption, a line of text and a bar. It is modal
// and the commands do not yield to events while it shows, so no two commands overlap.
#include <QPointer>
#include <QWidget>

#include "widgets/grid_texts.h"

class QLabel;
class QProgressBar;

namespace gelva {

class Form48 : public QWidget, public modules::ProgressSink {
  Q_OBJECT
 public:
  explicit Form48(QWidget* parent = nullptr);

  QLabel* Label1;
  QProgressBar* ProgressBar1;

  void setRange(int minimum, int maximum) override;
  void setValue(int value) override;
};

// Loads Form48 (registered under its name) for the time of a command and unloads it at the
// end, whatever happens meanwhile.
class ProgressWindowScope {
 public:
  ProgressWindowScope();
  ~ProgressWindowScope();
  ProgressWindowScope(const ProgressWindowScope&) = delete;
  ProgressWindowScope& operator=(const ProgressWindowScope&) = delete;

  modules::ProgressSink& progress();

 private:
  QPointer<Form48> window_;
  modules::NoProgress none_;
};

}  // namespace gelva
