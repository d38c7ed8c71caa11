#pragma once
// Every dialog the program asks the user through: message boxes, file, folder, colour and
// printer dialogs. Windows call them through Session::dialogs(), so tests can script them.
#include <QColor>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace gelva {

// What the printer dialog asks and answers: the printer (empty: the system's default), or the
// PDF file the dialog's print-to-file names.
struct PrinterTarget {
  QString printerName;
  bool toPdf = false;
  QString pdfPath;
};

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers keep the program's own numbering (1 OK ... 7 No).
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// What a save dialog does when the name chosen is that of an existing file.
enum class ExistingFile { Ask, LeaveToCaller };

class DialogServices {
 public:
  virtual ~DialogServices() = default;
  // `defaultButton`: the button Enter presses; nothing leaves the box's own choice.
  MsgAnswer message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                    std::optional<MsgAnswer> defaultButton = std::nullopt);

  // While one lives, the boxes that only tell (OK alone) are held, and shown as one box when the
  // outermost ends: one refusal, one box, through however many steps it was found (a pile
  // switch's validation and the switch's own refusal). A question asked meanwhile shows what is
  // held first.
  class Gathering {
   public:
    explicit Gathering(DialogServices& dialogs) : dialogs_(dialogs) { ++dialogs_.gathering_; }
    ~Gathering() {
      if (--dialogs_.gathering_ == 0) dialogs_.showHeld();
    }
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

   private:
    DialogServices& dialogs_;
  };

  // Message boxes that come before the user asked anything (the opening of a project named on
  // the command line, which the user, expecting the start window, may type at): while an
  // Unasked lives, the boxes shown take no key in their first moment, so that a key meant for
  // another window does not answer them unread. Clicks, which are aimed, still do.
  class Unasked {
   public:
    explicit Unasked(DialogServices& dialogs) : dialogs_(dialogs) { ++dialogs_.unasked_; }
    ~Unasked() { --dialogs_.unasked_; }
    Unasked(const Unasked&) = delete;
    Unasked& operator=(const Unasked&) = delete;

   private:
    DialogServices& dialogs_;
  };
  bool unasked() const { return unasked_ > 0; }

  // The message boxes shown so far: a command tells by it whether a step it ran told the user
  // why it stopped.
  int messagesShown() const { return messagesShown_; }
  // File dialogs: the chosen path, nothing when cancelled. `filter` in the program's form
  // "Projet GELVA (*.gvx)|*.gvx|Tous (*.*)|*.*". A caller that changes the chosen name before
  // writing asks about the file it really writes itself (ExistingFile::LeaveToCaller).
  virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                          const QString& initialPath) = 0;
  virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                          const QString& initialPath,
                                          ExistingFile existing = ExistingFile::Ask) = 0;
  virtual std::optional<QString> folder(QWidget* parent, const QString& title, const QString& initial) = 0;
  // The folder the last file dialog showed when it closed; empty before the first.
  virtual QString lastFileDialogFolder() const = 0;
  virtual std::optional<QColor> colour(QWidget* parent, const QColor& initial) = 0;
  // The printer dialog, opened on `choice` and recording the answer in it; false when
  // cancelled.
  virtual bool printerSetup(QWidget* parent, PrinterTarget& choice) = 0;

 protected:
  virtual MsgAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                                MsgIcon icon, std::optional<MsgAnswer> defaultButton) = 0;

 private:
  struct Held {
    QPointer<QWidget> parent;
    QString text, title;
    MsgIcon icon;
  };
  void showHeld();

  int messagesShown_ = 0;
  int gathering_ = 0;
  int unasked_ = 0;
  std::vector<Held> held_;
};

// The real dialogs, on Qt. The file dialogs open large enough to show every column whole, and
// keep the size the user gives them for the rest of the run.
class QtDialogServices : public DialogServices {
 public:
  std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& initialPath) override;
  std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& initialPath, ExistingFile existing = ExistingFile::Ask) override;
  std::optional<QString> folder(QWidget* parent, const QString& title, const QString& initial) override;
  QString lastFileDialogFolder() const override { return lastFolder_; }
  std::optional<QColor> colour(QWidget* parent, const QColor& initial) override;
  bool printerSetup(QWidget* parent, PrinterTarget& choice) override;

  static constexpr QSize kFileDialogSize{900, 560};

 protected:
  MsgAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                        std::optional<MsgAnswer> defaultButton) override;

 private:
  std::optional<QString> runFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& initialPath, bool save, ExistingFile existing);
  QSize fileDialogSize_ = kFileDialogSize;
  QString lastFolder_;
};

// "Label (*.a)|*.a|Other (*.b)|*.b" -> Qt's "Label (*.a);;Other (*.b)".
QString qtFileFilter(const QString& filter);

// Where a file dialog opens on `initialPath`: that folder, or the folder of that file and its
// name. A name the filter does not match (whatever its case) is not offered: the dialog would
// list it among the files of the filter.
struct FileDialogStart {
  QString folder;  // empty: the dialog's own choice
  QString name;
};
FileDialogStart fileDialogStart(const QString& filter, const QString& initialPath);

}  // namespace gelva
