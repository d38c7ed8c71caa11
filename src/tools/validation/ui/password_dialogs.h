#pragma once
// The two password dialogs of the validation tool: Form60, the way into the tool, and
// frmMot_passe2, which guards the replacement of the reference files. Each closes after its
// one answer.
#include <QWidget>
#include <functional>

class QLineEdit;

namespace gelva::validation {

class PasswordDialog : public QWidget {
  Q_OBJECT
 public:
  QLineEdit* passwordBox() const { return box_; }
  // The button's click: the answer, then the dialog closes.
  void valider();

 protected:
  struct Names {
    const char* window;
    const char* box;
    const char* button;
    const char* label;
  };
  PasswordDialog(const Names& names, std::function<void(const QString&)> answer);

 private:
  QString name_;
  QLineEdit* box_;
  std::function<void(const QString&)> answer_;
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
  // `accepted` runs once the right password is given. Over `caller` (the validation window),
  // which also shows the refusal.
  static FrmMotPasse2* load(std::function<void()> accepted, QWidget* caller = nullptr);
  void ValidPassword_Click() { valider(); }

 private:
  FrmMotPasse2(std::function<void()> accepted, QWidget* caller);
};

}  // namespace gelva::validation
