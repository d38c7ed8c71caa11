#pragma once
// The printer the session prints on: the one chosen in the printer dialog, or a PDF file when
// no printer is installed (or the dialog's print-to-file was chosen).
#include <QString>
#include <functional>

#include "frame/ui/dialog_services.h"

class QWidget;

namespace gelva::printing {

bool hasInstalledPrinter();

struct PrinterChoice : PrinterTarget {
  // Whether a printer can be chosen; replaced in tests so nothing reaches a real printer.
  std::function<bool()> printersInstalled = hasInstalledPrinter;
};

// The printer step: the printer dialog when a printer is installed, else the PDF file to
// write, both through the session's dialogs; the answer is kept in the session. False when
// cancelled.
bool choosePrinter(QWidget* parent);
// The PDF file step alone: the file to write asked through the session's dialogs and kept in
// the session's choice. False when cancelled.
bool choosePdfFile(QWidget* parent);

}  // namespace gelva::printing
