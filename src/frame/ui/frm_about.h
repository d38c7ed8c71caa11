#pragma once
// frmAbout, the about box: product, version and notice; "OK" (Enter or Escape) closes it.
#include <QWidget>

namespace gelva {

inline constexpr int kMessageInfosSysteme = 162;  // no system information tool to start

class frmAbout : public QWidget {
  Q_OBJECT
 public:
  // Loads the box as a child of the main window, or brings forward the one loaded.
  static frmAbout* load();

  void cmdOK_Click();
  // The desktop has no system information tool of its own to start: the fallback message.
  void cmdSysInfo_Click();

 private:
  frmAbout();
};

}  // namespace gelva
