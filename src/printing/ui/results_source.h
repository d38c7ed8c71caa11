#pragma once
// What the print dialog reads of the results window (Form10). The results window implements
// it; the print dialog finds it as the loaded window "Form10".
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "printing/listing.h"
#include "printing/table_print.h"
#include "printing/ui/painter_canvas.h"

namespace gelva::printing {

// A chart of the results window as the prints take it.
class PrintableChart {
 public:
  virtual ~PrintableChart() = default;
  virtual bool isShown() const = 0;
  // Data cells by row and column from 1, as texts: cells[r - 1][c - 1]; a cell holding a value
  // the chart cannot draw is empty, as its point is.
  virtual GridTexts dataCells() const = 0;
  // A positive X-axis minimum becomes 0, manual, on the chart on screen.
  virtual void anchorXAxisAtZero() = 0;
  // The chart as shown, drawn straight into the page.
  virtual const PainterPicture& picture() const = 0;
  // The chart as it prints: a copy of it whose positive X-axis minimum became 0, the chart on
  // screen left as it is (it follows only once the print went through).
  virtual std::shared_ptr<const PainterPicture> anchoredPicture() const = 0;
};

class ResultsSource {
 public:
  virtual ~ResultsSource() = default;
  // The module whose results the window shows.
  virtual int module() const = 0;
  // SSTab1.
  virtual int tabCount() const = 0;
  virtual bool tabVisible(int tab) const = 0;
  virtual QString tabCaption(int tab) const = 0;
  virtual int selectedTab() const = 0;
  // Grid1 (table 1) or Grid2 (table 2), row 0 its heading row; read without moving its
  // current cell.
  virtual GridTexts gridTexts(int table) const = 0;
  // Fichier_Listing and the section number shown (Text1).
  virtual QString listingPath() const = 0;
  virtual QString sectionText() const = 0;
  // MSChart1, MSChart4 ... MSChart10, Graphimprim; nothing when the window lacks it.
  virtual PrintableChart* chart(const QString& name) = 0;
  // The quantity chosen under chart k of the five (Combo9 ... Combo13), k from 0.
  virtual QString quantityText(int k) const = 0;
  // The foundation sketch (Picture3); nothing when none is drawn.
  virtual const PainterPicture* sketch() const = 0;
  // The calculation code that picks the print template of result table 1 (WINDAXEL); 0 when
  // the module gives none.
  virtual int codeCalcul() const = 0;
  // The file the table and the charts were read from when it is not one of the project's own
  // result files; empty otherwise.
  virtual QString valuesFile() const { return {}; }
  // The pile whose results the window shows (HALIKO, JORAVEN), the one it was filled for.
  virtual int pile() const { return 1; }
  // The study title of the results shown, as the module held it when the window was filled;
  // nothing: the module's title as it stands.
  virtual std::optional<std::string> studyTitle() const { return std::nullopt; }
  // The listing the window shows, as its fill read it; nothing: read from listingPath().
  virtual const Listing* listing() const { return nullptr; }
  // Whether the window still shows what its files hold, before a print reads it; when not,
  // the window says so and closes.
  virtual bool showsItsRun() { return true; }
};

}  // namespace gelva::printing
