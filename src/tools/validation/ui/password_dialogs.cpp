/*
 * Asks for a password in a small window and goes on only when it is accepted. PasswordDialog
 * builds the widgets and runs the exchange; Form60 and FrmMotPasse2 supply the check, the next
 * step and the refusal message as functions. The load functions create the window, apply its
 * captions, show it and then centre it. On success the window is unloaded before the next step
 * runs, so that step must not rely on the dialog.
 */
#include "tools/validation/ui/password_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "tools/validation/list_rules.h"
#include "tools/validation/ui/frmvalid.h"
#include "translation/ui/caption_applier.h"

namespace gelva::validation {

namespace {

// Each entry pairs a TabTXT number with an object name, so these names must match those the
// constructors pass to PasswordDialog.
const CaptionSetting kForm60Captions[] = {{185, "Label1"}, {186, "Form60"}, {108, "Command1"}};
const CaptionSetting kMotPasse2Captions[] = {{207, "frmMot_passe2"}, {208, "lblMot_passe2"}, {108, "ValidPassword"}};

// Messages of the refusals.
constexpr int kMessageMotDePasse = 126;
// Form60 reads its refusal, 126 and 37, from TabERR, while FrmMotPasse2 reads 897 and 741 from
// TabTXT; the numbers aren't interchangeable between the tables.
constexpr int kMessageAttention = 37;
constexpr int kTexteMotDePasse = 897;
constexpr int kTexteTitreValidation = 741;

}  // namespace

// The window name serves twice: as object name, and in name_ for the unload after success. The
// layout and widgets belong to the dialog through Qt's parent ownership.
PasswordDialog::PasswordDialog(const Names& names, std::function<bool(const QString&)> accepts,
                               std::function<void()> accepted, std::function<void(QWidget*)> refuse)
    : name_(names.window), accepts_(std::move(accepts)), accepted_(std::move(accepted)), refuse_(std::move(refuse)) {
  setObjectName(names.window);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(this);
  label->setObjectName(names.label);
  label->setWordWrap(true);
  box_ = new QLineEdit(this);
  box_->setObjectName(names.box);
  box_->setEchoMode(QLineEdit::Password);
  auto* button = new QPushButton(this);
  button->setObjectName(names.button);
  button->setDefault(true);
  layout->addWidget(label);
  layout->addWidget(box_);
  layout->addWidget(button, 0, Qt::AlignHCenter);
  connect(button, &QPushButton::clicked, this, &PasswordDialog::valider);
  // Enter in the box presses the button, as the program's every dialog does (dialog_keys): the
  // box's own signal would answer a second time, the box emptied, after a refusal.
  setMinimumWidth(360);
}

void PasswordDialog::valider() {
  if (!accepts_(box_->text())) {
    refuse_(this);
    // Another try: the box empty and taking the keys.
    box_->clear();
    box_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Copied to a local because unloading may destroy this dialog, and accepted_ with it, before the
  // call.
  const auto accepted = accepted_;
  // Closed before going on: the window it opens stands alone.
  Session::instance().unload(name_);
  accepted();
}

Form60::Form60()
    : PasswordDialog(
          {"Form60", "Text1", "Command1", "Label1"},
          [](const QString& typed) { return accessPasswordAccepted(typed.toStdString()); }, [] { frmvalid::load(); },
          [](QWidget* over) {
            Session& s = Session::instance();
            s.dialogs().message(over, s.TabERR(kMessageMotDePasse), s.TabERR(kMessageAttention), MsgButtons::Ok,
                                MsgIcon::Exclamation);
          }) {
  // The base constructor has already created and named the label, so the lookup finds it.
  findChild<QLabel*>("Label1")->setStyleSheet("color: blue");
}

Form60* Form60::load() {
  Session& s = Session::instance();
  // One Form60 at a time: a second request returns the window already loaded, with what was typed
  // in it.
  if (auto* loaded = s.windowAs<Form60>("Form60")) {
    bringForward(loaded);
    return loaded;
  }
  auto* w = new Form60();
  applyCaptions(w, kForm60Captions, [&s](int entry) { return s.TabTXT(entry); });
  showDialog(w);
  // Over the client area of the main window whose menu opened it.
  centreOver(w, s.mainWindow);
  return w;
}

FrmMotPasse2::FrmMotPasse2(std::function<void()> accepted)
    : PasswordDialog(
          {"frmMot_passe2", "TxtPasword", "ValidPassword", "lblMot_passe2"},
          [](const QString& typed) { return promotionPasswordAccepted(typed.toStdString()); }, std::move(accepted),
          [](QWidget* over) {
            Session& s = Session::instance();
            s.dialogs().message(over, s.TabTXT(kTexteMotDePasse), s.TabTXT(kTexteTitreValidation), MsgButtons::Ok,
                                MsgIcon::Critical);
          }) {}

FrmMotPasse2* FrmMotPasse2::load(std::function<void()> accepted, QWidget* caller) {
  Session& s = Session::instance();
  // Unlike Form60, an open dialog is replaced: it holds the callback of an earlier request, which
  // must not answer for this one.
  s.unload("frmMot_passe2");
  auto* w = new FrmMotPasse2(std::move(accepted));
  applyCaptions(w, kMotPasse2Captions, [&s](int entry) { return s.TabTXT(entry); });
  showDialog(w);
  // data() gives a plain pointer, so both branches of the choice have the same type.
  centreOver(w, caller ? caller : s.mainWindow.data());
  return w;
}

}  // namespace gelva::validation
