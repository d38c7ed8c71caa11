#include "printing/ui/frm_impression.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <QCheckBox>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>

#include "frame/ui/child_window.h"
#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "printing/chart_page.h"
#include "printing/five_chart_page.h"
#include "printing/listing_print.h"
#include "printing/page_frame.h"
#include "printing/table_print.h"
#include "project/module_descriptors.h"
#include "printing/ui/chart_printing.h"
#include "printing/ui/painter_canvas.h"
#include "printing/ui/print_texts.h"
#include "printing/ui/printer_choice.h"
#include "printing/ui/results_source.h"
#include "printing/ui/session_page_context.h"
#include "printing/listing.h"
#include "base/ui/twips.h"
#include "translation/unit_names.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva::printing {
namespace {

const CaptionSetting kCaptions[] = {{206, "frmImpression"}, {108, "CmdValider"}, {34, "CmdAnnuler"}};
const StatusHint kHints[] = {
    {"frmImpression", 0, "Fenêtre de sélection des documents à imprimer"},
    {"Frame1", 0, "Fenêtre de sélection des documents à imprimer"},
};

// The charts of the five-chart tab, left to right.
const char* const kFiveCharts[] = {"MSChart4", "MSChart5", "MSChart6", "MSChart7", "MSChart8"};

}  // namespace

// The pile a module's record holds; 1 for a module that keeps no piles.
int printedPile(int module) {
  const Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  const int pile = id ? s.projet.section(*id).currentPile() : 0;
  return pile != 0 ? pile : 1;
}

frmImpression::frmImpression(QWidget* form10) : form10_(form10) {
  setObjectName("frmImpression");
  setWindowTitle("Choix Impression");
  frame1_ = new QFrame(this);
  frame1_->setObjectName("Frame1");
  frame1_->setGeometry(twips::rect(0, 120, 3495, 2775));
  for (int i = 0; i < kBoxes; ++i) {
    auto* box = new QCheckBox(frame1_);
    box->setObjectName(QString("Check1(%1)").arg(i));
    box->setGeometry(twips::rect(120, 240, 3255, i == 9 ? 195 : 255));
    box->hide();
    check1_[static_cast<size_t>(i)] = box;
  }
  prgBarImpr_ = new QProgressBar(this);
  prgBarImpr_->setObjectName("prgBarImpr");
  prgBarImpr_->setGeometry(twips::rect(120, 2880, 3375, 255));
  prgBarImpr_->setRange(0, 100);
  prgBarImpr_->setValue(0);
  prgBarImpr_->hide();
  cmdValider_ = new QPushButton("Valider", this);
  cmdValider_->setObjectName("CmdValider");
  cmdValider_->setGeometry(twips::rect(120, 3240, 1335, 375));
  cmdAnnuler_ = new QPushButton("Annuler", this);
  cmdAnnuler_->setObjectName("CmdAnnuler");
  cmdAnnuler_->setGeometry(twips::rect(2040, 3240, 1335, 375));
  twips::fixClientSize(this, 3525, 3720);
  connect(cmdValider_, &QPushButton::clicked, this, &frmImpression::CmdValider_Click);
  connect(cmdAnnuler_, &QPushButton::clicked, this, &frmImpression::CmdAnnuler_Click);
}

frmImpression* frmImpression::load() {
  Session& s = Session::instance();
  if (auto* open = s.windowAs<frmImpression>("frmImpression"); open && open->printing()) return open;
  QWidget* form10 = s.window("Form10");
  if (!dynamic_cast<ResultsSource*>(form10)) return nullptr;
  s.unload("frmImpression");
  auto* w = new frmImpression(form10);
  w->Form_Load();
  showDialog(w);
  // Over the results it prints.
  centreOver(w, form10);
  return w;
}

void frmImpression::closeFor(const QWidget* form10) {
  Session& s = Session::instance();
  if (auto* open = s.windowAs<frmImpression>("frmImpression"); open && open->form10_ == form10 && !open->printing())
    s.unload("frmImpression");
}

ResultsSource* frmImpression::source() const { return dynamic_cast<ResultsSource*>(form10_.data()); }

void frmImpression::Form_Load() {
  Session& s = Session::instance();
  ResultsSource& results = *source();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, kHints);
  const int tabs = std::min(results.tabCount(), kBoxes);
  // The boxes of the tabs shown, one under the other from the top: a hidden tab leaves no
  // empty row among them.
  int top = Check1(0)->y();
  for (int i = 0; i < tabs; ++i) {
    QCheckBox* box = Check1(i);
    if (!results.tabVisible(i)) continue;
    box->show();
    box->setText(results.tabCaption(i).left(30) + "...");
    if (results.selectedTab() == i) box->setChecked(true);
    box->move(box->x(), top);
    top += box->height();
  }
}

void frmImpression::CmdAnnuler_Click() { Session::instance().unload(objectName()); }

bool frmImpression::impres_General(ResultsSource& results, int tab, const PageContext& ctx, Job& job) {
  Session& s = Session::instance();
  const int module = results.module();
  const std::string title = Remplissage_Cadre(module);
  // The table and the five charts name the file their values come from when it is not the
  // project's own; the listing is always the project's.
  auto valeurs = std::make_shared<PageContext>(ctx);
  valeurs->Fichier_Valeurs = results.valuesFile().toStdString();

  auto table = [&](int number, Job& out) {
    const std::string name = lefichier(module, number, results.codeCalcul());
    const auto path = translation::headingTemplatePath(s.Repertoire_Application.toStdString(),
                                                       s.Dossier_Langue.toStdString(), name);
    if (name.empty()) {  // a table without a print template (QUENDRA)
      afficheErreur(this, FileError::fileNotFound(path.string()));
      return false;
    }
    auto headings = translation::readHeadingTemplate(path);
    if (headings.error) {
      afficheErreur(this, headings.error);
      return false;
    }
    // The values under the headings are held in the project's unit.
    translation::nomsUnites(headings.headings, s.projet.Unites_Projet);
    out = [cells = results.gridTexts(number), h = std::move(headings.headings), number, title,
           page = number == 1 ? valeurs : std::make_shared<PageContext>(ctx)](Canvas& c) {
      CadreRecord f;
      f.Titre_Cadre = title;
      Imprim_Tableau(c, f, *page, cells, h, number);
    };
    return true;
  };
  // Prepared on a copy: a print refused later leaves the chart on screen as it was.
  auto chart = [&](const QString& name) -> Job {
    PrintableChart* ch = results.chart(name);
    if (!ch) return [](Canvas&) {};
    anchored_.push_back(name);
    std::shared_ptr<const PainterPicture> picture = ch->anchoredPicture();
    return [picture, &ctx](Canvas& c) { impression_graphique(c, ctx, *picture); };
  };

  switch (tab) {
    case 0:
      return table(1, job);
    case 1: {
      // What the window shows, as it read it; a source that keeps none gives its file.
      printing::Listing read;
      const printing::Listing* listing = results.listing();
      if (!listing) {
        FileError error;
        read = printing::Charge_Listing(results.listingPath().toStdString(), &error);
        if (error) {
          afficheErreur(this, error);
          return false;
        }
        listing = &read;
      }
      const auto index = listingSectionIndex(results.sectionText().toStdString(), listing->sections.size());
      if (!index) {
        s.dialogs().message(this, s.TabERR(kMessageSectionAbsente) + results.sectionText(), s.messageTitle(),
                            MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
      }
      job = [section = listing->sections[*index], title, &ctx](Canvas& c) {
        CadreRecord f;
        f.Titre_Cadre = title;
        imprim_resultat(c, f, ctx, section);
      };
      return true;
    }
    case 2: {
      Job first = [](Canvas&) {};
      if ((module == 1 || module == 3) && !table(2, first)) return false;
      Job second = chart("MSChart9");
      job = [first, second](Canvas& c) {
        first(c);
        c.EndDoc();
        second(c);
      };
      return true;
    }
    case 3: {
      const PainterPicture* sketch = results.sketch();
      Job second = chart("Graphimprim");
      job = [sketch, second, &ctx](Canvas& c) {
        imprim_fondation(c, ctx, sketch);
        c.EndDoc();
        second(c);
      };
      return true;
    }
    case 6: {
      FiveChartInputs in;
      in.pile = results.pile();
      std::array<const PainterPicture*, 5> shown{};
      for (int k = 0; k < 5; ++k) {
        ChartCell& cell = in.cells[static_cast<size_t>(k)];
        cell.caption = results.quantityText(k).toStdString();
        if (PrintableChart* ch = results.chart(kFiveCharts[k]); ch && ch->isShown()) {
          cell.visible = true;
          shown[static_cast<size_t>(k)] = &ch->picture();
          // What the window writes under the chart, as it writes it.
          cell.extremes = results.extremesShown(k);
        }
      }
      // The charts of the page write their texts at one size, as on screen.
      std::shared_ptr<const PictureRow> row = fiveChartRow(in, shown);
      job = [in, row, valeurs](Canvas& c) { imprim_graph5(c, *valeurs, in); };
      return true;
    }
    case 7:
      job = chart("MSChart10");
      return true;
    case 8:
      job = chart("MSChart1");
      return true;
    default:
      job = [](Canvas&) {};
      return true;
  }
}

void frmImpression::CmdValider_Click() {
  if (printing_) return;
  Session& s = Session::instance();
  ResultsSource* results = source();
  // The results of a module: a PDF file is proposed under the module's name.
  const auto module = results ? moduleOfNumber(results->module()) : std::nullopt;
  const QString pageName = module ? QString::fromStdString(std::string(moduleInfo(*module).name)) : QString();
  // The results window's files changed since it opened: it said so and closed.
  if (results && !results->showsItsRun()) {
    s.unload(objectName());
    return;
  }
  if (!results || !choosePrinter(this, pageName)) {  // nothing to print once the results window is closed
    s.unload(objectName());
    return;
  }
  printing_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdValider_->setEnabled(false);
  prgBarImpr_->show();

  // Everything is read from the results window before the first page.
  anchored_.clear();
  SessionPageContext page(results->module());
  if (auto titre = results->studyTitle()) page.setStudyTitle(results->module(), std::move(*titre));
  std::array<Job, kBoxes> jobs;
  bool ready = true;
  for (int i = 0; i < kBoxes && ready; ++i)
    if (Check1(i)->isChecked()) ready = impres_General(*results, i, page.context(), jobs[static_cast<size_t>(i)]);
  if (!ready) {
    finishPrint();
    return;
  }

  const std::optional<PrinterChoice> output = outputForPrint(this, pageName);
  if (!output) {
    finishPrint();
    return;
  }
  PainterCanvas canvas(*output);
  try {
    for (int i = 0; i < kBoxes; ++i) {
      if (Check1(i)->isChecked()) {
        jobs[static_cast<size_t>(i)](canvas);
        canvas.EndDoc();
      }
      if (i > 0) prgBarImpr_->setValue(100 * i / kBoxes);
    }
    canvas.finish();
  } catch (const PrintError& e) {
    canvas.KillDoc();
    afficheErreur(this, kErreurImprimante, s.TabERR(kMessageImpressionImpossible) + QString::fromStdString(e.what()));
    finishPrint();
    return;
  }
  prgBarImpr_->setValue(100);
  // Printed: the charts on screen show the axes they were printed with.
  for (const QString& name : anchored_)
    if (PrintableChart* ch = results->chart(name)) ch->anchorXAxisAtZero();
  finishPrint();
}

void frmImpression::finishPrint() {
  printing_ = false;
  cmdValider_->setEnabled(true);
  QApplication::restoreOverrideCursor();
  Session::instance().unload(objectName());
}

}  // namespace gelva::printing
