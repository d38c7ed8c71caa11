#pragma once
// Form10, the results window: the result tables, the listing one section at a time and the
// charts of any module, filled by that module's routine.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "printing/ui/chart_printing.h"
#include "printing/ui/results_source.h"
#include "printing/listing.h"
#include "results/result_curves.h"
#include "results/result_grid.h"
#include "results/result_table_cache.h"
#include "results/results_layout.h"
#include "results/ui/chart_tab.h"
#include "results/ui/deferred_charts.h"
#include "results/ui/listing_tab.h"
#include "results/ui/quantity_charts_tab.h"
#include "results/ui/result_grid_view.h"
#include "results/ui/result_table_tab.h"
#include "results/ui/results_routines.h"
#include "results/ui/sketch_tab.h"
#include "results/ui/transfer_tab.h"

class QProgressBar;
class QPushButton;
class QTabWidget;

namespace gelva {
class VueGraphe;
}

namespace gelva::results {

class Form10 : public QWidget, public printing::ResultsSource {
  Q_OBJECT
 public:
  static constexpr int kTabs = 9;

  // The opening: loads a fresh window for `module` and fills it. Nothing when the fill failed
  // (the box was shown) or the window closed itself because "Quitter" came first.
  static Form10* load(RoutinesResultats& routines, int module);
  static Form10* loaded();
  static void unload();
  // Lets go of the tables, the listing and the curves shown, the window staying open (the
  // bench empties a window so to weigh what its results keep). A window being replaced is
  // deleted instead, before the new one fills (load).
  void releaseResults();

  // The shared results state and the module routines.
  RoutinesResultats& routines() const { return routines_; }
  // The module the window was filled for: its buttons act for it, whichever module window was
  // activated since.
  int module() const override { return module_; }
  QTabWidget* SSTab1() const { return sstab1_; }
  QPushButton* Command2() const { return command2_; }  // "Quitter"

  // The tabs, which modules fill through their own members.
  OngletTableau& ongletTableau() const { return *tableau_; }          // tab 0
  OngletListing& ongletListing() const { return *listing_; }          // tab 1
  OngletTransfert& ongletTransfert() const { return *transfert_; }    // tab 2
  OngletCroquis& ongletCroquis() const { return *croquis_; }          // tab 3
  OngletQuantites& quantites() const { return *quantites_; }          // tab 6
  OngletIncrements& ongletIncrements() const { return *increments_; }  // tab 7
  OngletGraphe& ongletGraphe() const { return *graphe8_; }            // tab 8

  // A result table of the window's module, parsed once and read again only when its file
  // changed (a file that has gone gives an empty table, and its error); never null.
  std::shared_ptr<const ResultTable> table(const std::filesystem::path& path, FileError* error = nullptr) {
    return tables_.table(path, error);
  }
  // A chart of the window as it stands, drawn or not: nothing for a name that is none of its
  // charts.
  VueGraphe* graphe(const QString& name) const;
  // What a fill draws on the chart tabs (tabs 2 to 8), left for when they are first wanted: a
  // chart tab shown, or a reader that needs them drawn (printing) calling acheveGraphes. A
  // window opens on its listing, and the charts of a large result take longer to draw than all
  // the rest; a fill that opens on a chart tab draws them at once. A later fill's replaces it.
  void differeGraphes(std::function<void()> dessin);
  // Draws now what was left for later, if anything (an error says so in its box).
  void acheveGraphes() const;

  void Command2_Click();  // "Quitter"
  void Command5_Click();  // "Imprimer"

  // Before a step, a chart drawn late, a curve reload or a print reads the files again: whether
  // they still stand as when the window opened. When not (a new run, a removal, a file replaced
  // by hand), the window says so and closes, rather than show two runs at once.
  bool montreSonCalcul();
  // What a fill has to say (a file it could not read): said once the window is on screen, over
  // it; at once when no opening is under way.
  void ditUneFoisOuverte(std::function<void()> dire);

  // ResultsSource: what the print dialog reads, the charts drawn first.
  int tabCount() const override { return kTabs; }
  bool tabVisible(int tab) const override;
  QString tabCaption(int tab) const override;
  int selectedTab() const override;
  printing::GridTexts gridTexts(int table) const override;
  QString listingPath() const override;
  QString sectionText() const override;
  printing::PrintableChart* chart(const QString& name) override;
  QString quantityText(int k) const override;
  const printing::PainterPicture* sketch() const override;
  int codeCalcul() const override;
  QString valuesFile() const override;
  int pile() const override;
  std::optional<std::string> studyTitle() const override { return titreEtude_; }
  const printing::Listing* listing() const override;
  bool showsItsRun() override { return montreSonCalcul(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Form10(RoutinesResultats& routines, int module);
  ~Form10() override;
  void Form_Load();
  void Form_Unload();
  void mainWindowWhileOpen(bool open);
  void disTout();  // what ditUneFoisOuverte left to say
  void place(QWidget* w, const Placement& p, QPoint offset);
  // Places every control from the window's size: the tab control, the current tab, the
  // bottom row; then the axis labels of the current tab's charts.
  void Form_Resize();
  // The current tab's charts pin a positive X-axis minimum to 0, as their ranges call for.
  void regleAxes();
  // Runs `draw`; a chart whose data it changed follows them again: its X scale, which the axis
  // rule had fixed on the data drawn before, is automatic once more, and the rule runs again.
  void redessineDonnees(const std::function<void()>& draw);

  RoutinesResultats& routines_;
  const int module_;
  QTabWidget* sstab1_;
  GraphesDifferes graphesDifferes_;
  OngletTableau* tableau_;
  OngletListing* listing_;
  OngletTransfert* transfert_;
  OngletCroquis* croquis_;
  OngletQuantites* quantites_;
  OngletIncrements* increments_;
  OngletGraphe* graphe8_;
  QPushButton* command5_;
  QProgressBar* progressBar1_;
  QPushButton* command2_;
  std::map<QString, VueGraphe*> charts_;
  ResultTableCache tables_;
  std::map<QString, std::unique_ptr<printing::PrintableChartView>> printables_;
  bool unloaded_ = false;
  bool filling_ = false;  // Form_Load runs
  std::vector<std::function<void()>> aDire_;  // ditUneFoisOuverte, while Form_Load runs
  std::string titreEtude_;  // the module's study title when the window was filled
  // Tool-bar visibility before the window hid them.
  bool toolbar1Shown_ = false;
  bool toolbar2Shown_ = false;
};

}  // namespace gelva::results
