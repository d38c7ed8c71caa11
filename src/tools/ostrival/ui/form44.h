#pragma once
// Form44, the combination tool: picks the two JORAVEN result tables, runs the combination
// solver on them and opens the chart window of the two tables and their combination. The
// chosen paths are kept for the program's run (ostrival::CombinationFiles, in the session);
// the labels start empty at each loading.
#include <QWidget>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace gelva {

namespace ostrival {
struct CombinationFiles;
}

// The message asking for the two files.
inline constexpr int kMessageChoisirDeuxFichiers = 116;
// The filter of both file dialogs.
inline constexpr const char* kFiltreCombinaison = "OSTRIVAL (*_xx.D01 *_yy.D01)|*_xx.D01;*_yy.D01|";

class Form44 : public QWidget {
  Q_OBJECT
 public:
  // Loads the window as a child of the main window, or brings forward the one loaded.
  static Form44* load();

  void Command1_Click();  // first file
  void Command2_Click();  // second file
  void Command3_Click();  // combine
  void Command4_Click();  // charts
  void Command5_Click();  // quit

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* Command(int n) const { return commands_[n - 1]; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit Form44(ostrival::CombinationFiles& choix);
  void Form_Load();
  // The file chosen in the open dialog; nothing when cancelled or refused (reported).
  std::optional<QString> chooseFile();

  ostrival::CombinationFiles& choix_;
  QGroupBox* frame1_;
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* commands_[5];
};

}  // namespace gelva
