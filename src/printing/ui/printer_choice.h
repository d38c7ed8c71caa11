#pragma once
// The printer the session prints on: the one chosen in the printer dialog, or a PDF file when
// no printer is installed (or the dialog's print-to-file was chosen).
#include <QString>
#include <functional>
#include <optional>

#include "frame/ui/dialog_services.h"

class QWidget;

namespace gelva::printing {

bool hasInstalledPrinter();

struct PrinterChoice : PrinterTarget {
  // Whether a printer can be chosen; replaced in tests so nothing reaches a real printer.
  std::function<bool()> printersInstalled = hasInstalledPrinter;
  // The PDF file was just chosen for the print about to run: that run takes it without asking
  // again. Every other print to a file asks for its own.
  bool pdfChosenForNextRun = false;
};

// The printer step of a print: the printer dialog when a printer is installed, else the PDF
// file to write (proposed from the project and `page`), both through the session's dialogs;
// the answer is kept in the session. False when cancelled.
bool choosePrinter(QWidget* parent, const QString& page = {});
// "Configuration de l'impression": the printer step, made for the prints to come, each of
// which asks its own PDF file.
bool configurePrinter(QWidget* parent);
// The PDF file step alone: the file to write asked through the session's dialogs, proposed
// from the project and `page` (the window's caption when empty), or in `folder`; an existing
// file is replaced only after the overwrite question. Kept in the session's choice. False when
// cancelled.
bool choosePdfFile(QWidget* parent, const QString& page = {}, const QString& folder = {});
// The output of a print about to run: the session's printer, or a PDF file asked for this very
// print (unless its own dialog has just chosen it). Nothing when the user cancelled.
std::optional<PrinterChoice> outputForPrint(QWidget* parent, const QString& page = {}, const QString& folder = {});
// The PDF file proposed for a print of `page`: the project's name and the page, beside the
// project (in the current folder while the project has no file); or, for a print of files that
// are not the project's (a validation run's), the page alone in their `folder`.
QString proposedPdfName(const QString& page, const QString& folder = {});

}  // namespace gelva::printing
