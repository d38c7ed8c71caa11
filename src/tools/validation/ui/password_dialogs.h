#pragma once
// The two password dialogs of the validation tool: Form60, the way into the tool, and
// frmMot_passe2, which guards the replacement of the reference files. Each closes on the right
// password; a wrong one is refused and the dialog stays, its box emptied, for another try.
#include <QWidget>
#include <functional>

class QLineEdit;

namespace gelva::validation {

class PasswordDialog : public QWidget {
  Q_OBJECT
 public:
  QLineEdit* passwordBox() const { return box_; }
  // The button's click: the right password closes the dialog, then goes on; a wrong one is said
  // over the dialog, which stays open.
  void valider();

 protected:
  struct Names {
    const char* window;
    const char* box;
    const char* button;
    const char* label;
  };
  // `accepts` tells the right password, `accepted` goes on once the dialog is closed, `refuse`
  // says a wrong one over the dialog.
  PasswordDialog(const Names& names, std::function<bool(const QString&)> accepts, std::function<void()> accepted,
                 std::function<void(QWidget*)> refuse);

 private:
  QString name_;
  QLineEdit* box_;
  std::function<bool(const QString&)> accepts_;
  std::function<void()> accepted_;
  std::function<void(QWidget*)> refuse_;
};

class Form60 : public PasswordDialog {
  Q_OBJECT
 public:
  // Loads the dialog over the main window's client area (or brings forward the one loaded). An
  // accepted password opens frmvalid.
  static Form60* load();
  void Command1_Click() { valider(); }

 private:
  Form60();
};

class FrmMotPasse2 : public PasswordDialog {
  Q_OBJECT
 public:
  // `accepted` runs once the right password is given. Over `caller` (the validation window).
  static FrmMotPasse2* load(std::function<void()> accepted, QWidget* caller = nullptr);
  void ValidPassword_Click() { valider(); }

 private:
  explicit FrmMotPasse2(std::function<void()> accepted);
};

}  // namespace gelva::validation
