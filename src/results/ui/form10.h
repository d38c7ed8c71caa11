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

#include "printing/ui/chart_printing.h"
#include "printing/ui/results_source.h"
#include "printing/listing.h"
#include "results/result_curves.h"
#include "results/result_grid.h"
#include "results/result_table_cache.h"
#include "results/results_layout.h"
#include "results/ui/deferred_charts.h"
#include "results/ui/quantity_charts_tab.h"
#include "results/ui/result_grid_view.h"
#include "results/ui/results_routines.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace gelva {
class VueGraphe;
}

namespace gelva::results {

class PictureBox;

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
  ResultGridView* Grid1() const { return grid1_; }
  ResultGridView* Grid2() const { return grid2_; }
  QTextEdit* RichTextBox1() const { return richTextBox1_; }
  QLineEdit* Text1() const { return text1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* Command2() const { return command2_; }
  QPushButton* Command6() const { return command6_; }
  QPushButton* Command7() const { return command7_; }
  // The quantity-charts tab (tab 6), which modules fill through its own members.
  OngletQuantites& quantites() const { return *quantites_; }
  // A chart of the window, drawn: nothing for a name that is none of its charts.
  VueGraphe* graphe(const QString& name) const;
  // The increment chooser of tab 7, drawn.
  QComboBox* Combo17() const { return acheveGraphes(), combo17_; }
  // What a fill draws on the chart tabs (tabs 2 to 8), left for when they are first wanted: a
  // chart tab shown, or anything read or done on a chart or on the quantity-charts tab (the
  // print dialog reads them so). A window opens on its listing, and the charts of a large
  // result take longer to draw than all the rest; a fill that opens on a chart tab draws them
  // at once. A later fill's replaces it.
  void differeGraphes(std::function<void()> dessin);
  // Draws now what was left for later, if anything (an error says so in its box).
  void acheveGraphes() const;
  QPushButton* Command3() const { return command3_; }
  // Tab 3's foundation sketch (TARVELO): shown in Picture3 and printed with the tab.
  void setCroquis(std::unique_ptr<printing::PainterPicture> croquis);
  PictureBox* Picture3() const { return picture3_; }
  // Change or click of the increment chooser: draws the increment its text names.
  void Combo17_Change();
  // The increment chooser and its caption shown on tab 7, the chooser holding `increments`,
  // the first chosen; nothing drawn.
  void remplitIncrements(const QStringList& increments);
  // Tab 2 without the transfer from Grid2 to MSChart9: its caption and ">>" hidden.
  void sansTransfert();
  // What the module's fill routine and stepping action fill the window with.
  // Fills a result grid with section k of the table the path names, under the headings of
  // the template (in the language's template folder). A file that cannot be read leaves the
  // heading row alone, so no earlier table stays on screen.
  void Remplit_Grille_Section(ResultGridView* grid, const std::filesystem::path& path, size_t k,
                              const std::string& templateName, size_t columns);
  // A result table's section into a grid: each column at its width, widened for its texts.
  static void remplitGrille(ResultGridView* grid, ResultGrid contents);
  // A result table of the window's module, parsed once and read again only when its file
  // changed (a file that has gone gives an empty table, and its error); never null.
  std::shared_ptr<const ResultTable> table(const std::filesystem::path& path, FileError* error = nullptr) {
    return tables_.table(path, error);
  }
  // Tab 2's ">>": the rows selected in Grid2 become the curves of MSChart9 (CALVORIN).
  void Command3_Click();
  void ToedoTime();
  // Places every control from the window's size: the tab control, the current tab, the
  // bottom row; then the axis labels of the current tab's charts.
  void Form_Resize();

  // The listing the fill routine loaded; the window shows section Text1 - 1.
  printing::Listing listing;
  QString Fichier_Listing;
  // Shows section k (brought into range) with each line's font and Label2's value, writes
  // k + 1 into Text1; the section shown, nothing without a section.
  std::optional<size_t> Affiche_Increment(long long k);

  // The current tab's charts pin a positive X-axis minimum to 0, as their ranges call for.
  void regleAxes();
  // Runs `draw`; a chart whose data it changed follows them again: its X scale, which the axis
  // rule had fixed on the data drawn before, is automatic once more, and the rule runs again.
  void redessineDonnees(const std::function<void()>& draw);

  void Command2_Click();  // "Quitter"
  void Command5_Click();  // "Imprimer"
  void Command6_Click();  // ">>"
  void Command7_Click();  // "<<"

  // ResultsSource
  int tabCount() const override { return kTabs; }
  bool tabVisible(int tab) const override;
  QString tabCaption(int tab) const override;
  int selectedTab() const override;
  printing::GridTexts gridTexts(int table) const override;
  QString listingPath() const override { return Fichier_Listing; }
  QString sectionText() const override;
  printing::PrintableChart* chart(const QString& name) override;
  QString quantityText(int k) const override;
  const printing::PainterPicture* sketch() const override { return croquis_.get(); }
  int codeCalcul() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form10(RoutinesResultats& routines, int module);
  ~Form10() override;
  void Form_Load();
  void Form_Unload();
  void step(bool forward);
  void mainWindowWhileOpen(bool open);
  void place(QWidget* w, const Placement& p, QPoint offset);
  // Label2 shows the section's heading in its room, in smaller type or cut when it is longer.
  void ajusteTitreSection();
  void MSChart9_DblClick();

  RoutinesResultats& routines_;
  const int module_;
  QTabWidget* sstab1_;
  ResultGridView* grid1_;
  ResultGridView* grid2_;
  QTextEdit* richTextBox1_;
  GraphesDifferes graphesDifferes_;
  OngletQuantites* quantites_;
  QComboBox* combo17_;
  QLabel* label3_;
  QLabel* label1_;
  QPushButton* command3_;
  PictureBox* picture3_;
  std::unique_ptr<printing::PainterPicture> croquis_;
  QPushButton* command5_;
  QProgressBar* progressBar1_;
  QPushButton* command7_;
  QLineEdit* text1_;
  QPushButton* command6_;
  QLabel* label2_;
  QString titreSection_;  // the heading Label2 shows, whole
  QPushButton* command2_;
  std::map<QString, VueGraphe*> charts_;
  ResultTableCache tables_;
  std::map<QString, std::unique_ptr<printing::PrintableChartView>> printables_;
  bool unloaded_ = false;
  bool filling_ = false;  // Form_Load runs
  // Tool-bar visibility before the window hid them.
  bool toolbar1Shown_ = false;
  bool toolbar2Shown_ = false;
};

}  // namespace gelva::results
