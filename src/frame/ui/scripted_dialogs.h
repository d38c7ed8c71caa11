#pragma once
// Dialogs answered from a script, for the tests: each call takes the next scripted answer of
// its kind (a default when none is left) and is recorded.
#include <QStringList>
#include <deque>
#include <functional>

#include "frame/ui/dialog_services.h"

namespace gelva {

class ScriptedDialogs : public DialogServices {
 public:
  struct Message {
    QString text, title;
    MsgButtons buttons;
    MsgIcon icon;
    std::optional<MsgAnswer> defaultButton;
  };

  std::deque<MsgAnswer> answers;                 // default: Ok / Yes
  std::deque<std::optional<QString>> files;      // open and save dialogs; default: cancelled
  std::deque<std::optional<QString>> folders;    // default: cancelled
  std::deque<std::optional<QColor>> colours;     // default: cancelled
  bool printerAccepted = false;
  QString printerPdf;  // an accepted printer dialog chooses this PDF file when given

  std::vector<Message> messages;  // every message shown
  std::function<void()> onMessage;  // run as each message shows, for what is on screen then
  QStringList fileTitles;         // every file dialog opened (title), in order
  QStringList fileFilters;
  int printerSetups = 0;

  std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& initialPath) override;
  std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& initialPath, ExistingFile existing = ExistingFile::Ask) override;
  std::optional<QString> folder(QWidget* parent, const QString& title, const QString& initial) override;
  // `lastFolder` when set, else the folder the last file dialog opened in.
  QString lastFileDialogFolder() const override;
  std::optional<QColor> colour(QWidget* parent, const QColor& initial) override;
  bool printerSetup(QWidget* parent, PrinterTarget& choice) override;

  QStringList initialPaths;  // the path each file dialog was given
  std::vector<FileDialogStart> starts;  // where each file dialog opened, and the name it offered
  QString lastFolder;
  std::vector<ExistingFile> saveExisting;  // what each save dialog was to do with an existing file

 protected:
  MsgAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                        std::optional<MsgAnswer> defaultButton) override;

 private:
  void record(const QString& title, const QString& filter, const QString& initialPath);
};

}  // namespace gelva
