#include "printing/ui/printer_choice.h"

#include <QPrinterInfo>

#include "frame/ui/session.h"
#include "printing/ui/print_texts.h"

namespace gelva::printing {

bool hasInstalledPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool choosePrinter(QWidget* parent) {
  Session& s = Session::instance();
  PrinterChoice& choice = s.Choix_Imprimante();
  if (choice.printersInstalled && choice.printersInstalled()) return s.dialogs().printerSetup(parent, choice);
  return choosePdfFile(parent);
}

bool choosePdfFile(QWidget* parent) {
  Session& s = Session::instance();
  PrinterChoice& choice = s.Choix_Imprimante();
  auto path = s.dialogs().saveFile(parent, s.TabTXT(kTexteImprimerPdf), "Document PDF (*.pdf)|*.pdf",
                                   choice.pdfPath);
  if (!path) return false;
  QString file = *path;
  if (!file.endsWith(".pdf", Qt::CaseInsensitive)) file += ".pdf";
  choice.toPdf = true;
  choice.pdfPath = file;
  return true;
}

}  // namespace gelva::printing
