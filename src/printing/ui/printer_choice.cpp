#include "printing/ui/printer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QWidget>

#include "base/ui/path_text.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "printing/ui/print_texts.h"
#include "project/project_names.h"
#include "project/projet.h"

namespace gelva::printing {

namespace {

// A page's name as a part of a file name: no separators or characters a file name cannot hold,
// blanks as "_"; a name too long for a file name is cut after its last whole word.
QString fileNamePart(QString page) {
  constexpr int kLongueur = 100;
  page.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\s]+")), QStringLiteral("_"));
  if (page.size() > kLongueur) {
    const int mot = page.lastIndexOf('_', kLongueur);
    page = page.left(mot > 0 ? mot : kLongueur);
  }
  while (page.startsWith('_')) page.remove(0, 1);
  while (page.endsWith('_')) page.chop(1);
  return page;
}

// The page a print is named after: the one given, else the title of the window printing.
QString pageOrTitle(const QWidget* parent, const QString& page) {
  return page.isEmpty() && parent ? parent->windowTitle() : page;
}

}  // namespace

bool hasInstalledPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool choosePrinter(QWidget* parent, const QString& page) {
  Session& s = Session::instance();
  PrinterChoice& choice = s.Choix_Imprimante();
  if (!(choice.printersInstalled && choice.printersInstalled())) return choosePdfFile(parent, page);
  // The printer dialog asks for the file itself when printing to one; it proposes this print's.
  if (choice.toPdf) choice.pdfPath = proposedPdfName(pageOrTitle(parent, page));
  if (!s.dialogs().printerSetup(parent, choice)) return false;
  choice.pdfChosenForNextRun = choice.toPdf;
  return true;
}

bool configurePrinter(QWidget* parent) {
  const bool chosen = choosePrinter(parent);
  Session::instance().Choix_Imprimante().pdfChosenForNextRun = false;
  return chosen;
}

QString proposedPdfName(const QString& page, const QString& folder) {
  const Projet& p = Session::instance().projet;
  QString name = fileNamePart(page);
  if (name.isEmpty()) name = QStringLiteral("impression");
  if (!folder.isEmpty()) return QDir(folder).filePath(name + ".pdf");
  if (p.Chemin_Projet.empty()) return QDir::current().filePath(name + ".pdf");
  const QString project = QFileInfo(QString::fromStdString(baseName(p.Chemin_Projet))).fileName();
  return QDir(QString::fromStdString(p.Repertoire_Projet)).filePath(project + "_" + name + ".pdf");
}

bool choosePdfFile(QWidget* parent, const QString& page, const QString& folder) {
  Session& s = Session::instance();
  PrinterChoice& choice = s.Choix_Imprimante();
  QString proposed = proposedPdfName(pageOrTitle(parent, page), folder);
  for (;;) {
    auto path = s.dialogs().saveFile(parent, s.TabTXT(kTexteImprimerPdf), "Document PDF (*.pdf)|*.pdf", proposed,
                                     ExistingFile::LeaveToCaller);
    if (!path) return false;
    QString file = *path;
    if (!file.endsWith(".pdf", Qt::CaseInsensitive)) file += ".pdf";
    // The file of that name that stands, in any case of letters, is the one replaced.
    file = pathText(companionFile(pathBytes(file), ""));
    // Asked about the file really written; No goes back to the dialog.
    if (!mayReplace(parent, file)) {
      proposed = file;
      continue;
    }
    choice.toPdf = true;
    choice.pdfPath = file;
    choice.pdfChosenForNextRun = true;
    return true;
  }
}

std::optional<PrinterChoice> outputForPrint(QWidget* parent, const QString& page, const QString& folder) {
  PrinterChoice& choice = Session::instance().Choix_Imprimante();
  const bool printers = choice.printersInstalled && choice.printersInstalled();
  if (printers && !choice.toPdf) return choice;
  if (!choice.pdfChosenForNextRun && !choosePdfFile(parent, page, folder)) return std::nullopt;
  choice.pdfChosenForNextRun = false;
  return choice;
}

}  // namespace gelva::printing
