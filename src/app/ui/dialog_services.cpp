/*
 * Answers requests for a message, a file, a folder, a colour or a printer with Qt's modal dialogs.
 * Cancelling a choice yields nullopt, or false for the printer, so callers need not test for empty
 * paths or invalid colours. Both file dialogs pass their filter through qtFileFilter first.
 */
#include "app/ui/dialog_services.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace gelva {

// Turns label and pattern pairs separated by '|' into Qt's form: "Texte|*.txt|Images|*.bmp;*.jpg"
// becomes "Texte (*.txt);;Images (*.bmp *.jpg)". A label that already has a parenthesis is kept as
// it is, and a last label without a pattern is dropped.
QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(';', ' ');
    if (!label.contains('(')) label += " (" + patterns + ")";
    out << label;
  }
  // Text without any '|' gives no pair and is passed on as it came.
  if (out.isEmpty()) return filter;
  return out.join(";;");
}

MsgAnswer QtDialogServices::message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                                    MsgIcon icon) {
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
  // Indexed by the value of MsgIcon, so the order here must follow that enum, from 0 for no icon
  // to 4 for information.
  static const QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                             QMessageBox::Warning, QMessageBox::Information};
  QMessageBox box(kIcons[static_cast<int>(icon)], title, text, QMessageBox::NoButton, parent);
  for (const auto& s : kSets)
    if (s.kind == buttons) box.setStandardButtons(s.buttons);
  switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    // The Cancel button ends here, as does any result not listed above: it counts as Ok when Ok
    // was the only button, as Cancel otherwise.
    default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
  }
}

std::optional<QString> QtDialogServices::openFile(QWidget* parent, const QString& title, const QString& filter,
                                                  const QString& initialPath) {
  QString path = QFileDialog::getOpenFileName(parent, title, initialPath, qtFileFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtDialogServices::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                                  const QString& initialPath) {
  QString path = QFileDialog::getSaveFileName(parent, title, initialPath, qtFileFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  return path;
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

bool QtDialogServices::printerSetup(QWidget* parent, printing::PrinterChoice& choice) {
  QPrinter printer;
  if (!choice.printerName.isEmpty()) printer.setPrinterName(choice.printerName);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // `choice` is changed only after acceptance, so a cancelled dialog leaves the earlier printer in
  // force.
  choice.printerName = printer.printerName();
  choice.toPdf = printer.outputFormat() == QPrinter::PdfFormat;
  // For a real printer pdfPath keeps its earlier value, so it means something only while toPdf is
  // true.
  if (choice.toPdf) choice.pdfPath = printer.outputFileName();
  return true;
}

}  // namespace gelva
