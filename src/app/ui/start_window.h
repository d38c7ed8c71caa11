#pragma once
// frmAcceuil, the start window: names the program's paths, reads the settings, loads the
// language texts, and hands over to the main window on OK.
#include <QWidget>
#include <functional>
#include <optional>

#include "frame/settings_file.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace gelva {

class FrmAcceuil : public QWidget {
  Q_OBJECT
 public:
  explicit FrmAcceuil(QWidget* parent = nullptr);

  // With the settings file as the program read it already, or reading it.
  void Form_Load(std::optional<app::SettingsOnDisk> settings = std::nullopt);
  void Command1_Click();
  void Timer1_Timer();

  // The selected language option, 1 to 4, or none.
  std::optional<int> selectedOption() const;
  QRadioButton* option(int k) const;

  // Loads and shows the main window; set by the application.
  std::function<void()> openMainWindow;

 private:
  QLabel* image1_;
  QRadioButton* options_[4];
  QPushButton* command1_;
  QTimer* timer1_;
  app::SettingsOnDisk onDisk_;  // the settings file as read, for OK to compare with
};

// The picture of the start window: the program folder's picture file when it can be read,
// else the one drawn by the program.
QPixmap startPicture(const QString& file, const QSize& size);

}  // namespace gelva
