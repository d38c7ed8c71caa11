#include "frame/ui/dialog_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QWindow>

#include <utility>

#include "base/file_filters.h"

namespace gelva {

QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(';', ' ');
    if (!label.contains('(')) label += " (" + patterns + ")";
    out << label;
  }
  if (out.isEmpty()) return filter;
  return out.join(";;");
}

FileDialogStart fileDialogStart(const QString& filter, const QString& initialPath) {
  if (initialPath.isEmpty()) return {};
  const QFileInfo initial(initialPath);
  if (initial.isDir()) return {initialPath, QString()};
  FileDialogStart start{initial.absolutePath(), QString()};
  const QString name = initial.fileName();
  for (const std::string& pattern : filterPatterns(filter.toStdString())) {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(QString::fromStdString(pattern)),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(name).hasMatch()) {
      start.name = name;
      break;
    }
  }
  return start;
}

MsgAnswer DialogServices::message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                                  MsgIcon icon, std::optional<MsgAnswer> defaultButton) {
  ++messagesShown_;
  if (gathering_ > 0 && buttons == MsgButtons::Ok) {
    held_.push_back({parent, text, title, icon});
    return MsgAnswer::Ok;
  }
  showHeld();
  return showMessage(parent, text, title, buttons, icon, defaultButton);
}

void DialogServices::showHeld() {
  if (held_.empty()) return;
  const std::vector<Held> held = std::exchange(held_, {});
  QStringList texts;
  QWidget* parent = nullptr;
  MsgIcon icon = held.front().icon;
  for (const Held& h : held) {
    if (!texts.contains(h.text)) texts << h.text;
    if (!parent && h.parent) parent = h.parent;
    // The gravest of what is told sets the box's icon.
    if (h.icon == MsgIcon::Critical) icon = MsgIcon::Critical;
  }
  showMessage(parent, texts.join(QStringLiteral("\n\n")), held.front().title, MsgButtons::Ok, icon, std::nullopt);
}

namespace {

// Keys typed (and clicks made) while the program was busy, before a box came (an Enter meant for
// the start window while a project named on the command line opens), are no answer to it: they
// are taken off the queue and dropped, not left for the box to read as its answer. The release
// of a press that went through (the press on a pile tab that opened the box) still reaches its
// control, which would otherwise stay drawn pressed.
class TypedAhead : public QObject {
 public:
  static void drop() {
    TypedAhead eater;
    qApp->installEventFilter(&eater);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&eater);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressesDropped_ |= static_cast<QMouseEvent*>(event)->button();
        return true;
      case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        const bool dropped = pressesDropped_ & button;
        pressesDropped_ &= ~Qt::MouseButtons(button);
        return dropped;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }

 private:
  Qt::MouseButtons pressesDropped_;
};

// A box that came unasked takes no key in its first moment on screen: the key was typed for the
// window the user expected (the start window), not as an answer to a box not yet read. The
// moment counts from when the box is on screen, not from when it was made: a desktop may take
// its time to show it.
class KeysHeldAtFirst : public QObject {
 public:
  static constexpr qint64 kMilliseconds = 1000;
  explicit KeysHeldAtFirst(QWidget* box) : box_(box) { qApp->installEventFilter(this); }
  ~KeysHeldAtFirst() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
        if (!shown_.isValid() && watched == box_->windowHandle() && box_->windowHandle()->isExposed())
          shown_.start();
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        break;
      default:
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    return w && (w == box_ || box_->isAncestorOf(w)) && (!shown_.isValid() || shown_.elapsed() < kMilliseconds);
  }

 private:
  QWidget* box_;
  QElapsedTimer shown_;  // started once the box is on screen
};

}  // namespace

MsgAnswer QtDialogServices::showMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                                        MsgIcon icon, std::optional<MsgAnswer> defaultButton) {
  TypedAhead::drop();
  struct ButtonSet {
    MsgButtons kind;
    QMessageBox::StandardButtons buttons;
  };
  static const ButtonSet kSets[] = {
      {MsgButtons::Ok, QMessageBox::Ok},
      {MsgButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel},
      {MsgButtons::YesNo, QMessageBox::Yes | QMessageBox::No},
      {MsgButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
      {MsgButtons::RetryCancel, QMessageBox::Retry | QMessageBox::Cancel},
  };
  static const QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                             QMessageBox::Warning, QMessageBox::Information};
  QMessageBox box(kIcons[static_cast<int>(icon)], title, text, QMessageBox::NoButton, parent);
  for (const auto& s : kSets)
    if (s.kind == buttons) box.setStandardButtons(s.buttons);
  static const std::pair<MsgAnswer, QMessageBox::StandardButton> kDefaults[] = {
      {MsgAnswer::Ok, QMessageBox::Ok},   {MsgAnswer::Cancel, QMessageBox::Cancel}, {MsgAnswer::Retry, QMessageBox::Retry},
      {MsgAnswer::Yes, QMessageBox::Yes}, {MsgAnswer::No, QMessageBox::No},
  };
  for (const auto& [answer, button] : kDefaults)
    if (defaultButton == answer && box.button(button)) box.setDefaultButton(button);
  std::optional<KeysHeldAtFirst> held;
  if (unasked()) held.emplace(&box);
  const int answer = box.exec();
  // The window the box came from takes the keys again at once, in the control that had them
  // (a grid's faulty cell), not only once the platform gives it back the focus.
  if (parent && parent->isVisible()) parent->window()->activateWindow();
  switch (answer) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
  }
}

std::optional<QString> QtDialogServices::runFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                                       const QString& initialPath, bool save, ExistingFile existing) {
  QFileDialog dialog(parent, title, QString(), qtFileFilter(filter));
  dialog.setObjectName("FileDialog");
  const FileDialogStart start = fileDialogStart(filter, initialPath);
  if (!start.folder.isEmpty()) dialog.setDirectory(start.folder);
  if (!start.name.isEmpty()) dialog.selectFile(start.name);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Names match the filter whatever their case, as the users' files come from Windows.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (existing == ExistingFile::LeaveToCaller) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.resize(fileDialogSize_);
  const int result = dialog.exec();
  fileDialogSize_ = dialog.size();
  lastFolder_ = dialog.directory().absolutePath();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtDialogServices::openFile(QWidget* parent, const QString& title, const QString& filter,
                                                  const QString& initialPath) {
  return runFileDialog(parent, title, filter, initialPath, false, ExistingFile::Ask);
}

std::optional<QString> QtDialogServices::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                                  const QString& initialPath, ExistingFile existing) {
  return runFileDialog(parent, title, filter, initialPath, true, existing);
}

std::optional<QString> QtDialogServices::folder(QWidget* parent, const QString& title, const QString& initial) {
  QString path = QFileDialog::getExistingDirectory(parent, title, initial);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QColor> QtDialogServices::colour(QWidget* parent, const QColor& initial) {
  QColor c = QColorDialog::getColor(initial, parent);
  if (!c.isValid()) return std::nullopt;
  return c;
}

bool QtDialogServices::printerSetup(QWidget* parent, PrinterTarget& choice) {
  QPrinter printer;
  if (!choice.printerName.isEmpty()) printer.setPrinterName(choice.printerName);
  // Printing to a file last time: the dialog offers a file again, under this print's name.
  if (choice.toPdf && !choice.pdfPath.isEmpty()) printer.setOutputFileName(choice.pdfPath);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.printerName = printer.printerName();
  choice.toPdf = printer.outputFormat() == QPrinter::PdfFormat;
  if (choice.toPdf) choice.pdfPath = printer.outputFileName();
  return true;
}

}  // namespace gelva
