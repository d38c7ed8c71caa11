#include <set>
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>
#include <QToolBar>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/calculation_window.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/ui/twips.h"
#include "charts/disposition_graphe.h"
#include "charts/services_graphe.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/frm_impression.h"
#include "printing/listing.h"
#include "printing/ui/printer_choice.h"
#include "results/listing_display.h"
#include "results/result_grid.h"
#include "results/ui/result_grid_view.h"
#include "results/ui/form10.h"
#include "results/ui/long_section_view.h"
#include "results/ui/picture_box.h"
#include "results/ui/results_routines.h"
#include "translation/language_tables.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::printing;
using namespace gelva::results;
namespace fs = std::filesystem;

namespace {

constexpr int kModule = 3;

// Three sections, each naming itself on a tagged line.
const char* const kListing =
    "Titre : section un @Arial@12@1@0@0@\n"
    "ligne 1\n"
    "#zembo###\n"
    "Titre : section deux @Arial@12@1@0@0@\n"
    "#zembo###\n"
    "Titre : section trois @Courier New@10@0@1@0@\n";

void fillFixture(Form10& w) {
  w.ongletListing().setListing(parseListing(kListing));
  w.ongletTableau().remplit(ResultGrid({"", ""}, {{"", "1.5"}, {"", "2.5"}}));
  w.SSTab1()->setTabText(1, "Listing");
  w.ongletListing().Affiche_Increment(0);
}

// How each line of a document looks: the font of each of its characters and of the break
// that ends it, its height and its place, laid out without wrapping.
struct LineLook {
  QStringList fonts;
  double height = 0, y = 0;
};
std::vector<LineLook> looks(QTextDocument& doc) {
  const qreal width = doc.textWidth();
  doc.setTextWidth(100000);
  (void)doc.size();
  std::vector<LineLook> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    const QPointF origin = doc.documentLayout()->blockBoundingRect(b).topLeft();
    for (int l = 0; l < layout->lineCount(); ++l) {
      const QTextLine line = layout->lineAt(l);
      LineLook look;
      look.height = line.height();
      look.y = origin.y() + line.y();
      // Its characters and its break: the first position past the line is the next one's.
      for (int p = line.textStart(); p < line.textStart() + line.textLength() + (l + 1 < layout->lineCount() ? 0 : 1);
           ++p) {
        QTextCursor c(&doc);
        c.setPosition(b.position() + p);
        c.setPosition(b.position() + p + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat f = p < b.length() - 1 ? QTextCharFormat(c.charFormat()) : b.next().charFormat();
        look.fonts << f.font().toString();
      }
      out.push_back(look);
    }
  }
  // The empty block after the last break is no line of the listing.
  if (!out.empty()) out.pop_back();
  doc.setTextWidth(width);
  return out;
}

// The keyword that names a section in the French tables.
QString keyword() { return Session::instance().TabTXT(1034); }

// Rows of a result table up to `size` bytes: increment, depth and four values.
std::string tableRows(size_t size) {
  std::string s = "Pieu 1\r\nIncrements\r\n";
  for (int i = 1; s.size() < size; ++i) s += "  " + std::to_string(i % 50 + 1) + "  " + std::to_string(i) + "  0.125  -3.5  12.75\r\n";
  return s;
}

// A file emptied and written anew, as a solver opens its result files.
void writtenAnew(const fs::path& file, const std::string& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
  QVERIFY(fd >= 0);
  QCOMPARE(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

}  // namespace

class Form10Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;
  // The routines the session holds, as module windows reach them.
  RoutinesResultats& routines() { return Session::instance().routinesResultats(); }
  std::vector<size_t> steps_;

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  int reloads_ = 0;
  std::vector<int> increments_;
  QStringList drawn(Form10* w) {
    QStringList items;
    for (int i = 0; i < w->quantites().Combo16()->count(); ++i) items << w->quantites().Combo16()->itemText(i);
    return items;
  }
  Form10* open(std::function<void(Form10&)> fill = fillFixture, int module = kModule) {
    routines().enregistre(module, {std::move(fill), [this](Form10&, size_t k) { steps_.push_back(k); },
                                   [this](Form10&) { ++reloads_; },
                                   [this](Form10&, int k) { increments_.push_back(k); }, {}});
    Form10* w = afficheResultats(module, nullptr);
    QCoreApplication::processEvents();
    return w;
  }
  bool entryEnabled(const char* name) { return main_->action(name)->isEnabled(); }
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
    main_->resize(1000, 700);
    QCoreApplication::processEvents();
    steps_.clear();
    reloads_ = 0;
    increments_.clear();
  }

  void cleanup() {
    Form10::unload();
    settle();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void openingShowsTheListingAndClosingRestoresTheMainWindow() {
    // The frame hands the modules' own routines to the window.
    for (const ModuleId m : {ModuleId::Calvorin, ModuleId::Windaxel})
      QVERIFY(routines().routines(moduleNumber(m))->remplit);
    QVERIFY(main_->toolbar1()->isVisibleTo(main_));
    Form10* w = open();
    QVERIFY(w);
    QCOMPARE(w->SSTab1()->currentIndex(), 1);
    QCOMPARE(w->ongletListing().Text1()->text(), QString("1"));
    QCOMPARE(Session::instance().Module_Courant, kModule);
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("section un"));
    QCOMPARE(w->ongletListing().Label2()->text(), QString(" section un"));
    QCOMPARE(w->Command2()->text(), Session::instance().TabTXT(6));
    for (int t = 3; t < Form10::kTabs; ++t) QVERIFY(!w->SSTab1()->isTabVisible(t));
    QVERIFY(!main_->toolbar1()->isVisibleTo(main_));
    QVERIFY(main_->action("Imprim")->isVisible());
    QVERIFY(!entryEnabled("Copier"));
    QVERIFY(!entryEnabled("Coller"));
    QVERIFY(w->isVisible());
    // The fixture fills Grid1 as a result grid: its heading row takes two or three lines.
    QCOMPARE(w->ongletTableau().Grid1()->rowHeight(0), twips::px(ResultGrid::kHeadingRowHeight));

    w->Command2_Click();
    settle();
    QVERIFY(!Form10::loaded());
    QCOMPARE(routines().Resultats_Fermes, 1);
    QVERIFY(main_->toolbar1()->isVisibleTo(main_));
    QVERIFY(!main_->action("Imprim")->isVisible());
    QVERIFY(entryEnabled("Copier"));
    QVERIFY(entryEnabled("Coller"));
  }

  void steppingWrapsBothWays() {
    Form10* w = open();
    QVERIFY(w);
    struct Case {
      QPushButton* button;
      const char* text;
      const char* shows;
    } cases[] = {
        {w->ongletListing().Command6(), "2", "section deux"},
        {w->ongletListing().Command6(), "3", "section trois"},
        {w->ongletListing().Command6(), "1", "section un"},
        {w->ongletListing().Command7(), "3", "section trois"},
        {w->ongletListing().Command7(), "2", "section deux"},
    };
    for (const auto& c : cases) {
      QTest::mouseClick(c.button, Qt::LeftButton);
      QCOMPARE(w->ongletListing().Text1()->text(), QString(c.text));
      QVERIFY2(w->ongletListing().RichTextBox1()->toPlainText().contains(c.shows), c.shows);
      QVERIFY2(w->ongletListing().Label2()->text().contains(c.shows), c.shows);
      QVERIFY(w->ongletListing().Command6()->isEnabled() && w->ongletListing().Command7()->isEnabled());
    }
    QCOMPARE(steps_, (std::vector<size_t>{1, 2, 0, 2, 1}));
  }

  // The section's heading stands between "<<" and ">>", level with them and clear of both; one
  // too long for that room is shown in smaller type and cut, whole in its tip. The progress bar,
  // which nothing moves, is not shown.
  void sectionHeadingFillsTheRoomBetweenTheStepButtons() {
    Form10* w = open();
    QVERIFY(w);
    QVERIFY(!w->findChild<QWidget*>("ProgressBar1")->isVisible());
    const QString keyword = Session::instance().TabTXT(1034);
    const QString longue = "Cas 1 - ELU fondamental, semelle filante S2 sur remblai compacté de la plateforme nord";
    w->ongletListing().setListing(
        printing::parseListing((keyword + "Pieu P3\n#zembo###\n" + keyword + longue + "\n").toStdString()));
    QLabel* heading = w->ongletListing().Label2();
    for (const auto& [k, whole] : {std::pair{0, QString("Pieu P3")}, std::pair{1, longue}}) {
      w->ongletListing().Affiche_Increment(k);
      QVERIFY(heading->x() > w->ongletListing().Command7()->geometry().right());
      QVERIFY(heading->geometry().right() < w->ongletListing().Command6()->x());
      QVERIFY(std::abs(heading->geometry().center().y() - w->ongletListing().Command7()->geometry().center().y()) <= 1);
      QVERIFY(QFontMetrics(heading->font()).horizontalAdvance(heading->text()) <= heading->width());
      QCOMPARE(heading->text() == whole, heading->toolTip().isEmpty());
      if (!heading->toolTip().isEmpty()) QCOMPARE(heading->toolTip(), whole);
    }
    QVERIFY(heading->text() != longue);
  }

  // A section shows as it did with one paragraph a line (the reference below): the same text,
  // each character and each line break in its line's font, and every line laid out as high and
  // as far down, across runs of one font longer than a paragraph, empty lines, changes of font
  // and a step to another section and back.
  void listingLinesShowAsOneParagraphALine() {
    std::string text = "Titre @Arial@16@1@0@1@\n\n";
    for (int i = 0; i < 150; ++i) text += "  " + std::to_string(i) + "   12.50  -3.25\n";
    text += "\nSous-titre @Courier New@6@1@1@1@\n\nNote @Arial@12.5@0@1@0@\n \n#zembo###\nCas 2 @Arial@4@0@0@0@\nfin\n";
    const Listing listing = parseListing(text);
    Form10* w = open([&listing](Form10& f) {
      f.ongletListing().setListing(listing);
      f.ongletListing().Affiche_Increment(0);
    });
    QVERIFY(w);
    for (size_t k : {size_t{0}, size_t{1}, size_t{0}}) {
      if (k != static_cast<size_t>(w->ongletListing().Text1()->text().toInt() - 1)) QTest::mouseClick(w->ongletListing().Command6(), Qt::LeftButton);
      const std::vector<ListingLine> lines = listing.sections[k].lines();
      // Each line in its tag's font, an empty one too: its paragraph has that font as well,
      // so an untagged empty line after a title is as high as the base font, not the title.
      QTextDocument reference;
      {
        auto formatOf = [](const ListingLine& line) {
          const FontSpec police = listingDisplayFont(line);
          QFont font(QString::fromStdString(police.name));
          font.setPointSizeF(police.size);
          font.setBold(police.bold);
          font.setItalic(police.italic);
          font.setUnderline(police.underline);
          QTextCharFormat format;
          format.setFont(font);
          return format;
        };
        QTextCursor cursor(&reference);
        cursor.setBlockCharFormat(formatOf(lines.front()));
        for (size_t i = 0; i < lines.size(); ++i) {
          cursor.insertText(QString::fromStdString(std::string(lines[i].text)), formatOf(lines[i]));
          cursor.insertBlock(QTextBlockFormat(), formatOf(lines[std::min(i + 1, lines.size() - 1)]));
        }
      }
      // The box's own document: a copy would lose its first paragraph's format.
      QTextDocument* shown = w->ongletListing().RichTextBox1()->document();
      QCOMPARE(shown->toPlainText(), reference.toPlainText());
      const std::vector<LineLook> want = looks(reference), got = looks(*shown);
      QCOMPARE(got.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) {
        const QString where = QString("section %1, line %2").arg(k).arg(i);
        QVERIFY2(got[i].fonts == want[i].fonts, qPrintable(where));
        QVERIFY2(got[i].height == want[i].height && got[i].y == want[i].y, qPrintable(where));
      }
      // The empty line under "Titre" (Arial 16) stands in the base font's height.
      if (k == 0) QVERIFY(got[1].height < got[0].height);
      QCOMPARE(w->ongletListing().RichTextBox1()->palette().color(QPalette::Base), QColor(255, 255, 206));
    }
  }

  // A section longer than a listing's form allows (a solver writing a line for every level of
  // every increment) is shown at the step that reaches it, a screenful at a time where the box
  // stands: its first lines with their accents and fonts, its heading between the buttons. It
  // scrolls by keys and wheel to its last line, copies the lines selected with the mouse, and
  // the next step shows a short section in the box again.
  void aSectionTooLongForTheBoxShowsAtTheStepThatReachesIt() {
    constexpr int kRows = 40000;
    std::string text = keyword().toStdString() + "premier\nligne\n#zembo###\n" + keyword().toStdString() +
                       "R\xC3\xA9sultats d\xC3\xA9taill\xC3\xA9s @Arial@12@1@0@1@\n";
    for (int i = 1; i <= kRows; ++i)
      text += "Incr\xC3\xA9ment " + std::to_string(i) + " : d\xC3\xA9placement " + std::to_string(i) + ".5 mm\n";
    text += "#zembo###\n" + keyword().toStdString() + "dernier\n";
    Form10* w = open([&text](Form10& f) {
      f.ongletListing().setListing(parseListing(text));
      f.ongletListing().Affiche_Increment(0);
    });
    QVERIFY(w);
    OngletListing& tab = w->ongletListing();
    QTextEdit* box = tab.RichTextBox1();
    LongSectionView* view = tab.longSection();
    auto lineText = [](int i) {
      return "Incr\xC3\xA9ment " + std::to_string(i) + " : d\xC3\xA9placement " + std::to_string(i) + ".5 mm";
    };
    auto inView = [view] {
      std::vector<std::string> texts;
      for (const ListingLine& l : view->linesInView()) texts.emplace_back(l.text);
      return texts;
    };

    QTest::mouseClick(tab.Command6(), Qt::LeftButton);
    QCOMPARE(tab.Text1()->text(), QString("2"));
    QVERIFY(view->isVisible() && !box->isVisible());
    QCOMPARE(view->geometry(), box->geometry());
    std::vector<std::string> shown = inView();
    QVERIFY(shown.size() > 10);
    QCOMPARE(shown[0], std::string());
    QCOMPARE(shown[1], keyword().toStdString() + "R\xC3\xA9sultats d\xC3\xA9taill\xC3\xA9s");
    QCOMPARE(std::string(view->linesInView()[1].tag), std::string("@Arial@12@1@0@1@"));
    QCOMPARE(shown[2], lineText(1));
    QVERIFY(tab.Label2()->text().contains(QString::fromUtf8("détaillés")));

    // To the last line and back; a page down shows the line that was last in view on top.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(inView().back(), lineText(kRows));
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(inView()[2], lineText(1));
    const std::string lastInView = inView().back();
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(inView().front(), lastInView);
    QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    const size_t before = view->topLine();
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(view->topLine() > before);
    QVERIFY(view->verticalScrollBar()->value() > 0);

    // Three lines chosen with the mouse, then all of them, copied.
    QTest::keyClick(view, Qt::Key_Home);
    const int y2 = view->viewport()->height() / 2;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, y2));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    QVERIFY(copied.size() > 3);
    QCOMPARE(copied[0], QString());
    QCOMPARE(copied[2], QString::fromStdString(lineText(1)));
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), kRows + 1);

    // The next sections: a short one in the box, then round to the first.
    QTest::mouseClick(tab.Command6(), Qt::LeftButton);
    QCOMPARE(tab.Text1()->text(), QString("3"));
    QVERIFY(box->isVisible() && !view->isVisible());
    QVERIFY(box->toPlainText().contains("dernier"));
    QTest::mouseClick(tab.Command7(), Qt::LeftButton);
    QVERIFY(view->isVisible() && view->topLine() == 0);
    QTest::mouseClick(tab.Command7(), Qt::LeftButton);
    QCOMPARE(tab.Text1()->text(), QString("1"));
    QVERIFY(box->isVisible() && box->toPlainText().contains("premier"));
    // The window resized, the view stands where the box does.
    QTest::mouseClick(tab.Command7(), Qt::LeftButton);
    w->resize(w->width() - 100, w->height() - 80);
    QCoreApplication::processEvents();
    QCOMPARE(view->geometry(), box->geometry());
  }

  // A result grid is written over in place from one section to the next: a shorter section
  // leaves no row or text of the longer one, and a longer one no empty or misaligned cell.
  void resultGridsWrittenOverKeepNothingOfTheLastSection() {
    Form10* w = open();
    QVERIFY(w);
    const ResultGrid longer({"Cas", "Z", "q"}, {{"1", "-1.0", "10"}, {"1", "-2.0", "20"}, {"1", "-3.0", "30"}});
    const ResultGrid shorter({"N", "Qp"}, {{"2", "5.5"}, {"2", ""}});
    for (const ResultGrid* grid : {&longer, &shorter, &longer, &shorter}) {
      w->ongletTableau().remplit(*grid);
      const GridAdapter g(w->ongletTableau().Grid1());
      const QAbstractItemModel* m = w->ongletTableau().Grid1()->model();
      QCOMPARE(g.Rows(), static_cast<int>(grid->rowCount()));
      QCOMPARE(g.Cols(), static_cast<int>(grid->columnCount()));
      QCOMPARE(w->ongletTableau().Grid1()->rowHeight(0), twips::px(ResultGrid::kHeadingRowHeight));
      for (int c = 0; c < g.Cols(); ++c) {
        QCOMPARE(g.TextMatrix(0, c), QString::fromStdString(grid->headings[static_cast<size_t>(c)]));
        for (int r = 1; r < g.Rows(); ++r) {
          QCOMPARE(g.TextMatrix(r, c), QString::fromStdString(grid->row(static_cast<size_t>(r - 1))[static_cast<size_t>(c)]));
          const QVariant alignment = m->index(r, c).data(Qt::TextAlignmentRole);
          QCOMPARE(alignment.isValid() ? alignment.toInt() : 0, c > 0 ? int(Qt::AlignCenter) : 0);
          if (c > 0) QVERIFY(m->index(r, c).flags() & Qt::ItemIsSelectable);
        }
        // The fixed column and row stay headings.
        QCOMPARE(m->index(0, c).flags(), Qt::NoItemFlags);
      }
      for (int r = 0; r < g.Rows(); ++r) QCOMPARE(m->index(r, 0).flags(), Qt::NoItemFlags);
    }
  }

  // Stepping to a section of the same shape changes the texts only: the rows in view, the
  // chosen cell and the heading row's height stay, and a cell the grid commands wrote over
  // shows the new section's text. Each column is wide enough for its longest text, wherever
  // that row lies.
  void aSectionOfTheSameShapeIsShownWhereTheLastOneWas() {
    Form10* w = open();
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(0);
    const QString longest = "-123456789.0123456789012345";
    auto section = [&longest](int k) {
      std::vector<std::vector<std::string>> rows;
      for (int r = 1; r <= 400; ++r) rows.push_back({std::to_string(r), std::to_string(k * r), std::to_string(-r)});
      if (k == 1) rows[250][2] = longest.toStdString();
      return ResultGrid({"N", "Z", "q"}, std::move(rows));
    };
    ResultGridView* grid = w->ongletTableau().Grid1();
    w->ongletTableau().remplit(section(1));
    QVERIFY(grid->columnWidth(2) >= grid->fontMetrics().horizontalAdvance(longest));
    GridAdapter g(grid);
    grid->setRowHeight(0, twips::px(900));
    g.select(300, 2, 300, 2);
    grid->scrollTo(grid->model()->index(300, 2));
    g.setTextMatrix(5, 1, "écrit");
    QCOMPARE(g.TextMatrix(5, 1), QString("écrit"));
    const int scrolled = grid->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    w->ongletTableau().remplit(section(2));
    QCOMPARE(g.Rows(), 401);
    QCOMPARE(g.TextMatrix(5, 1), QString("10"));
    QCOMPARE(g.TextMatrix(251, 2), QString("-251"));
    QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
    QCOMPARE(g.Row(), 300);
    QCOMPARE(g.Col(), 2);
    QCOMPARE(grid->rowHeight(0), twips::px(900));
  }

  // A section of another length is laid out anew, yet the columns keep the widths they had,
  // a hidden one stays hidden, and the heading row keeps its height, also when the rows go.
  void aSectionOfAnotherLengthKeepsTheColumns() {
    Form10* w = open();
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(0);
    auto section = [](int rows) {
      std::vector<std::vector<std::string>> cells;
      for (int r = 1; r <= rows; ++r) cells.push_back({std::to_string(r), "1.5", "-2"});
      return ResultGrid({"N", "Z", "q"}, std::move(cells));
    };
    ResultGridView* grid = w->ongletTableau().Grid1();
    const int widths[] = {600, 0, 3000};
    grid->fill(section(3), widths);
    grid->setRowHeight(0, twips::px(900));
    const int wide = grid->columnWidth(2);
    QVERIFY(grid->isColumnHidden(1));
    for (const int rows : {20000, 2}) {
      grid->fill(section(rows));
      QCOMPARE(GridAdapter(grid).Rows(), rows + 1);
      QVERIFY(grid->isColumnHidden(1));
      QCOMPARE(grid->columnWidth(2), wide);
      QCOMPARE(grid->rowHeight(0), twips::px(900));
    }
    grid->clear();
    QCOMPARE(GridAdapter(grid).Rows(), 1);
    QVERIFY(grid->isColumnHidden(1));
    QCOMPARE(grid->columnWidth(2), wide);
    QCOMPARE(grid->rowHeight(0), twips::px(900));
  }

  // A table too long to be read whole when it shows is sized from a sample of its rows: a
  // value wider than the rest of its column, near the end on a line no longer than the others,
  // shows whole once Ctrl+End brings it into view.
  void aWideValueFarDownShowsWholeWhenItComesIntoView() {
    Form10* w = open();
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(0);
    constexpr int kRows = 100000;
    const QString wide = "-1234567890.123456789";
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < kRows; ++r) rows.push_back({std::to_string(100000 + r), "1.5", "-2.2500000000000000000000000"});
    rows[kRows - 2] = {std::to_string(100000 + kRows - 2), wide.toStdString(), "-2"};
    w->ongletTableau().remplit(ResultGrid({"N", "Z", "q"}, std::move(rows)));
    ResultGridView* grid = w->ongletTableau().Grid1();
    const QRect first = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(GridAdapter(grid).Row(), kRows);
    QVERIFY(grid->visualRect(grid->model()->index(kRows - 1, 1)).intersects(grid->viewport()->rect()));
    QVERIFY(grid->columnWidth(1) > grid->fontMetrics().horizontalAdvance(wide));
  }

  // Opening the window again over itself: the old window, its results and its controls go
  // before the new one fills; one still filling stays until its fill is over.
  void reopeningLetsTheOldWindowGoBeforeTheNewFill() {
    const std::filesystem::path table = folder_->root() / "pieu.B02";
    gelva::testing::ScratchProgramFolder::writeAt(table, "T1\r\nT2\r\n1 0 5\r\n1 1 6\r\n");
    std::vector<std::weak_ptr<const ResultTable>> shown;
    std::vector<bool> oldLetGo;
    auto fill = [&](Form10& f) {
      oldLetGo.push_back(std::all_of(shown.begin(), shown.end(), [](const auto& t) { return t.expired(); }));
      fillFixture(f);
      auto read = f.table(table);
      shown.push_back(read);
      f.ongletTableau().remplit(Remplit_Grille_Section(read, 0, {"N", "z", "v"}, 3, kModule));
      f.quantites().Combo16()->addItem("1");
      f.quantites().Charge_Colonnes_Resultats(table, 0);
    };
    QPointer<Form10> first = open(fill);
    QVERIFY(first);
    QCOMPARE(GridAdapter(first->ongletTableau().Grid1()).TextMatrix(2, 2), QString("6"));
    QPointer<Form10> second = afficheResultats(kModule, nullptr);
    QVERIFY(second);
    QVERIFY(!first);
    QCOMPARE(oldLetGo, (std::vector<bool>{true, true}));
    QCOMPARE(GridAdapter(second->ongletTableau().Grid1()).TextMatrix(2, 2), QString("6"));

    // A results button seen to while a window fills: that window is not destroyed under its fill.
    int depth = 0;
    QPointer<Form10> inner;
    auto reentered = [&](Form10& f) {
      fillFixture(f);
      if (depth++ == 0) inner = afficheResultats(kModule, nullptr);
      f.ongletTableau().remplit(ResultGrid({"a"}, {{"1"}}));
    };
    open(reentered);
    QVERIFY(inner);
    QCOMPARE(Form10::loaded(), inner.data());
    settle();
    QVERIFY(inner);
  }

  // A result grid answers the grid pop-up as any grid does: the right button makes it the
  // current grid, the copy takes its cells, "Initialiser" blanks them.
  void resultGridsTakeTheGridPopUp() {
    Form10* w = open();
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(0);
    ResultGridView* grid = w->ongletTableau().Grid1();
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    if (QMenu* m = main_->menu("Flottant")) m->hide();
    QCOMPARE(Session::instance().Grille_Courante.data(), static_cast<QTableView*>(grid));
    GridAdapter(grid).select(1, 1, 2, 1);
    QGuiApplication::clipboard()->clear();
    main_->action("Copier_PressePapier")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains("1.5") && copied.contains("2.5"), qPrintable(copied));
    main_->action("Initialiser")->trigger();
    QCOMPARE(GridAdapter(grid).TextMatrix(2, 1), QString());
  }

  void emptyListingMakesTheButtonsHarmless() {
    Form10* w = open([](Form10&) {});
    QVERIFY(w);
    for (QPushButton* b : {w->ongletListing().Command6(), w->ongletListing().Command7()}) {
      QTest::mouseClick(b, Qt::LeftButton);
      QCOMPARE(w->ongletListing().Text1()->text(), QString("1"));
      QVERIFY(b->isEnabled());
    }
    QVERIFY(steps_.empty());
  }

  void validationModeLeavesTheWindowVisibleButNotActive() {
    Session::instance().Mode_Validation = 1;
    Form10* w = open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(main_->mdiArea()->activeSubWindow() != w->parentWidget());
  }

  void failingFillGivesTheBoxAndLeavesNoWindow() {
    FrmAttend::load();
    Form10* w = open([](Form10&) { throw ErreurResultats(53, "Fichier introuvable"); });
    settle();
    QVERIFY(!w);
    QVERIFY(!Form10::loaded());
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
    QCOMPARE(dialogs().messages.size(), size_t{1});
    const auto& m = dialogs().messages.front();
    QCOMPARE(m.icon, MsgIcon::Critical);
    QCOMPARE(m.text, Session::instance().TabERR(1) + "53" + Session::instance().TabERR(2) + "Fichier introuvable");
    QCOMPARE(m.title, Session::instance().messageTitle());
    QVERIFY(entryEnabled("Copier"));
    QVERIFY(main_->toolbar1()->isVisibleTo(main_));
  }

  // A fill may leave its charts for later: the window opens on its listing with them
  // undrawn, and they are drawn once, when a chart tab shows, when asked to be drawn or when
  // the print dialog reads a chart or a quantity; looking a chart, a chooser or a quantity up
  // draws nothing. An error then gives its box and leaves the window open.
  void chartsLeftForLaterAreDrawnWhenFirstWanted() {
    int drawings = 0;
    const charts::TableNombres points{{1.0, 2.0}, {3.0, 4.0}};
    auto fill = [&drawings, &points](Form10& w) {
      fillFixture(w);
      w.differeGraphes([&w, &drawings, &points] {
        ++drawings;
        int16_t serie = 1;
        charts::Affecte_Nombres(w.graphe("MSChart4")->modele(), points, serie);
      });
    };
    auto undrawn = [](Form10* w) { return w->findChild<VueGraphe*>("MSChart4")->modele().nbLignes() == 0; };
    struct Case {
      const char* name;
      std::function<void(Form10*)> want;
    } cases[] = {
        {"a chart tab shown", [](Form10* w) { w->SSTab1()->setCurrentIndex(6); }},
        {"the charts asked to be drawn", [](Form10* w) { w->acheveGraphes(); }},
        {"another chart tab shown", [](Form10* w) { w->SSTab1()->setCurrentIndex(7); }},
        // What the print dialog reads, whichever way it was opened.
        {"a quantity's caption asked for", [](Form10* w) { (void)w->quantityText(0); }},
        {"a chart to print asked for", [](Form10* w) { (void)w->chart("MSChart8"); }},
    };
    for (const Case& c : cases) {
      drawings = 0;
      Form10* w = open(fill);
      QVERIFY(w);
      QCOMPARE(w->SSTab1()->currentIndex(), 1);
      QVERIFY2(undrawn(w), c.name);
      w->SSTab1()->setCurrentIndex(0);  // the grid's tab holds no chart
      (void)w->graphe("MSChart4");
      (void)w->ongletIncrements().Combo17();
      (void)w->quantites().chooser(0);
      (void)w->quantites().quantite(0);
      QVERIFY2(undrawn(w), c.name);
      c.want(w);
      QVERIFY2(!undrawn(w), c.name);
      w->SSTab1()->setCurrentIndex(7);
      (void)w->graphe("MSChart4");
      QCOMPARE(drawings, 1);
    }

    // Left for later while a chart tab shows: drawn at once.
    Form10* w = open([](Form10& w) {
      fillFixture(w);
      w.SSTab1()->setCurrentIndex(6);
      w.differeGraphes([&w] { w.SSTab1()->setTabText(6, "dessin"); });
    });
    QVERIFY(w);
    QCOMPARE(w->SSTab1()->tabText(6), QString("dessin"));

    // A drawing that fails says so once; the window stays.
    w = open([](Form10& w) {
      fillFixture(w);
      w.differeGraphes([] { throw ErreurResultats(53, "Fichier introuvable"); });
    });
    QVERIFY(w);
    dialogs().messages.clear();  // what the module window beside it said
    w->SSTab1()->setCurrentIndex(6);
    (void)w->graphe("MSChart4");
    QCOMPARE(dialogs().messages.size(), size_t{1});
    QCOMPARE(dialogs().messages.front().text,
             Session::instance().TabERR(1) + "53" + Session::instance().TabERR(2) + "Fichier introuvable");
    QCOMPARE(Form10::loaded(), w);
  }

  void quitWhileFillingClosesAtTheEndOfTheOpening() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.Command2_Click();  // the caption still says the window is being filled
      QVERIFY(Form10::loaded());
    });
    settle();
    QVERIFY(!w);
    QVERIFY(!Form10::loaded());
    QVERIFY(entryEnabled("Copier"));
  }

  void openingAProjectClosesTheWindow() {
    const QString saved = QString::fromStdString((folder_->root() / "essai.gvx").string());
    dialogs().files.push_back(saved);
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    QVERIFY(open());
    dialogs().answers.push_back(MsgAnswer::No);  // no save of the project left
    dialogs().files.push_back(saved);
    main_->findChild<QAction*>("Ouvrir_Projet")->trigger();
    settle();
    QVERIFY(!Form10::loaded());
    QVERIFY(entryEnabled("Copier"));
  }

  // The tab shown pins its charts' positive X minimum to 0 (not the fifth quantity chart's when
  // its range is a scientific one), and their labels stay plain round numbers.
  void axisLabelsFollowTheCurrentTabsCharts() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(6, true);
      f.SSTab1()->setTabVisible(8, true);
    });
    QVERIFY(w);
    struct Case {
      const char* chart;
      int tab;
      double min, max;
      bool automatic;
      double minimumAfter;
    } cases[] = {
        {"MSChart1", 8, 2, 10, false, 0},
        {"MSChart7", 6, 2000, 5000, false, 0},
        {"MSChart8", 6, 2000, 5000, false, 2000},
        {"MSChart8", 6, 2, 10, false, 0},
    };
    for (const auto& c : cases) {
      w->SSTab1()->setCurrentIndex(0);
      VueGraphe* v = w->graphe(c.chart);
      charts::ModeleGraphe& g = v->modele();
      g.setDonnees({{c.min, 1.0}, {c.max, 2.0}});
      g.axes[charts::kAxeX].echelle = charts::Echelle{false, c.min, c.max};
      w->SSTab1()->setCurrentIndex(c.tab);
      QCOMPARE(g.axes[charts::kAxeX].format, std::string());
      QCOMPARE(g.axes[charts::kAxeX].echelle.automatique, c.automatic);
      QCOMPARE(g.axes[charts::kAxeX].echelle.minimum, c.minimumAfter);
      const std::vector<std::string> labels = v->disposition().graduationsX.textes;
      QVERIFY2(labels.size() >= 2, c.chart);
      QCOMPARE(Val(labels.front()), c.minimumAfter);
      for (const std::string& l : labels) QVERIFY2(l.find_first_of("eE") == std::string::npos, l.c_str());
    }
  }

  // An increment far larger than the first is drawn on a scale that holds it: the axis rule had
  // fixed the first increment's scale, and each new drawing lets the scale follow its data again
  // (curves once fell off the chart after a few steps).
  void aNewIncrementIsDrawnOnItsOwnScale() {
    routines().enregistre(kModule, {[](Form10& f) {
                                      fillFixture(f);
                                      f.SSTab1()->setTabVisible(7, true);
                                    },
                                    {}, {}, [](Form10& f, int k) {
                                      f.graphe("MSChart10")->modele().setDonnees({{1e-5 * k, 1.0}, {2e-5 * k, -2.0}});
                                    }, {}});
    Form10* w = afficheResultats(kModule, nullptr);
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(7);
    for (int k : {1, 100, 3}) {
      w->ongletIncrements().Combo17()->setEditText(QString::number(k));
      w->ongletIncrements().Combo17_Valide();
      const charts::Echelle scale = w->graphe("MSChart10")->modele().echelleTracee(charts::kAxeX);
      QCOMPARE(scale.minimum, 0.0);  // still pinned to 0
      QVERIFY2(scale.maximum >= 2e-5 * k * (1 - 1e-9) && scale.maximum <= 4e-5 * k, qPrintable(QString("%1: %2").arg(k).arg(scale.maximum)));
    }
  }

  void curveListsEditTheDrawnCurvesAndReload() {
    Form10* w = open([](Form10& f) {
      f.quantites().Combo15()->addItems({"Pieu 1", " ", "Pieu 2"});
      f.quantites().Combo16()->addItem("Pieu 1");
    });
    QVERIFY(w);
    auto press = [w](const char* name) { QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton); };
    struct Case {
      const char* typed;  // nullptr: leave Combo15 as it is
      const char* button;
      QStringList after;
      bool reloads;
    } cases[] = {
        {"Pieu 1", "Command9", {"Pieu 1"}, false},
        {"PIEU 1", "Command9", {"Pieu 1", "PIEU 1"}, true},
        {"  ", "Command9", {"Pieu 1", "PIEU 1"}, false},
        {nullptr, "Command10", {"PIEU 1"}, true},  // the first item is selected after an edit
        {nullptr, "Command10", {"PIEU 1"}, false},
        {nullptr, "Command11", {"Pieu 1", "Pieu 2"}, true},
        {nullptr, "Command11", {"Pieu 1", "Pieu 2"}, true},
    };
    for (const auto& c : cases) {
      if (c.typed) w->quantites().Combo15()->setEditText(c.typed);
      const int before = reloads_;
      press(c.button);
      QCOMPARE(drawn(w), c.after);
      QCOMPARE(reloads_ > before, c.reloads);
    }
  }

  // Another module window activated since the opening makes its module current; the window's
  // buttons still act for the module it was filled for, and never for the other one.
  void buttonsActForTheModuleFilledForAfterAnotherModuleWindowIsActivated() {
    Form10* w = open();
    QVERIFY(w);
    constexpr int kAutre = 1;
    int autres = 0;
    routines().enregistre(kAutre, {{}, [&autres](Form10&, size_t) { ++autres; }, [&autres](Form10&) { ++autres; },
                                   [&autres](Form10&, int) { ++autres; }, {}});
    main_->trigger("Afficher_Calvorin");
    QCOMPARE(Session::instance().Module_Courant, kAutre);
    QTest::mouseClick(w->ongletListing().Command6(), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("Command11"), Qt::LeftButton);
    w->ongletIncrements().Combo17()->setEditText("2");
    w->ongletIncrements().Combo17_Valide();
    QCOMPARE(steps_, (std::vector<size_t>{1}));
    QCOMPARE(reloads_, 1);
    QCOMPARE(increments_, (std::vector<int>{2}));
    QCOMPARE(autres, 0);
    QCOMPARE(w->module(), kModule);
  }

  void incrementChooserDrawsOnlyWhatItsTextNames() {
    Form10* w = open();
    QVERIFY(w);
    QVERIFY(!w->ongletIncrements().Combo17()->isVisibleTo(w));
    const std::string& title = w->graphe("MSChart10")->modele().titre.texte;
    for (const char* text : {"2.5", "3.5", "abc", "70000", ""}) {
      w->ongletIncrements().Combo17()->setEditText(text);
      w->ongletIncrements().Combo17_Valide();
    }
    QCOMPARE(increments_, (std::vector<int>{2, 4}));
    const std::string blanks(17, ' ');
    QCOMPARE(title, "-" + blanks + Session::instance().TabTXT(619).toStdString() + "3.5)" + blanks + "-");
  }

  // Typed on the keyboard, an increment the result does not hold is refused by a message
  // naming the range, is not added to the list, and leaves the chart and the chooser on the
  // increment drawn; one it holds is drawn.
  void aTypedIncrementTheResultLacksIsRefused() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(7, true);
      QStringList numeros;
      for (int k = 1; k <= 12; ++k) numeros << QString::number(k);
      f.ongletIncrements().remplitIncrements(numeros);
    });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(7);
    QComboBox* chooser = w->ongletIncrements().Combo17();
    QLineEdit* edit = chooser->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "3");
    QTest::keyClick(edit, Qt::Key_Return);
    const std::string& title = w->graphe("MSChart10")->modele().titre.texte;
    // A chosen increment's title, framed by a dash and 17 blanks on either side.
    auto chosenTitle = [](const char* k) {
      const std::string blanks(17, ' ');
      return "-" + blanks + Session::instance().TabTXT(619).toStdString() + k + ")" + blanks + "-";
    };
    QCOMPARE(title, chosenTitle("3"));
    dialogs().messages.clear();
    std::vector<int> drawnBefore = increments_;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "99");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialogs().messages.size(), size_t(1));
    QCOMPARE(dialogs().messages[0].text, Session::instance().TabERR(msg::kIncrementInconnu).arg("99", "1", "12"));
    QCOMPARE(increments_, drawnBefore);  // not even "9" while typing
    QCOMPARE(title, chosenTitle("3"));
    QCOMPARE(chooser->currentText(), QString("3"));
    QCOMPARE(chooser->count(), 12);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(increments_.back(), 12);
    QCOMPARE(dialogs().messages.size(), size_t(1));

    // A number is drawn once given, not digit by digit: "99" draws 99 alone, on Enter or when
    // the chooser is left.
    QStringList cent;
    for (int k = 1; k <= 120; ++k) cent << QString::number(k);
    w->ongletIncrements().remplitIncrements(cent);
    for (const bool leave : {false, true}) {
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      drawnBefore = increments_;
      QTest::keyClicks(edit, leave ? "98" : "99");
      QCOMPARE(increments_, drawnBefore);
      if (leave) w->SSTab1()->setFocus();
      else QTest::keyClick(edit, Qt::Key_Return);
      drawnBefore.push_back(leave ? 98 : 99);
      QCOMPARE(increments_, drawnBefore);
    }
    QCOMPARE(dialogs().messages.size(), size_t(1));
  }

  // The chooser stands after its caption, however wide the font makes the caption.
  void theIncrementChooserLeavesItsCaptionWhole() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(7, true);
      f.ongletIncrements().remplitIncrements({"1", "2"});
    });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(7);
    auto* caption = w->findChild<QLabel*>("Label3");
    QComboBox* chooser = w->ongletIncrements().Combo17();
    QVERIFY(caption->isVisible() && chooser->isVisible());
    for (const QFont& font : {QFont("DejaVu Sans", 9), QFont("DejaVu Sans", 16)}) {
      caption->setFont(font);
      w->resize(w->size() + QSize(1, 0));
      QCoreApplication::processEvents();
      QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width());
      QVERIFY2(caption->geometry().right() < chooser->geometry().left(), qPrintable(caption->text()));
    }
  }

  void printButtonOpensThePrintDialogOverTheWindow() {
    Form10* w = open();
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    QVERIFY(Session::instance().isLoaded("frmImpression"));
    QCOMPARE(w->gridTexts(1).at(2).at(1), std::string("2.5"));
    QCOMPARE(w->tabCaption(1), QString("Listing"));
    Session::instance().unload("frmImpression");
  }

  void quantityChoosersDrawTheirQuantityAndLabelTheExtremes() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(6, true);
      // Quantity 1 runs from -0.005 to 50, quantity 2 from -0.02 to 50, quantity 3 to 1000.5.
      CurveArrays colonnes;
      colonnes.columns[0] = {{-0.005, -1.0}, {50.0, -2.0}};
      colonnes.columns[1] = {{-0.02, -1.0}, {50.0, -2.0}};
      colonnes.columns[2] = {{1000.5, -1.0}, {std::nullopt, std::nullopt}};
      f.quantites().setColonnes(colonnes);
      for (size_t i = 0; i < 5; ++i) f.quantites().chooser(i)->addItems({"Aucune", "Qp (kN)", "Qs (kN)", "Ql (kN)"});
    });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(6);
    auto* minimum = w->findChild<QLabel*>("Label11");
    auto* maximum = w->findChild<QLabel*>("Label12");
    auto* caption = w->findChild<QLabel*>("Label9");
    VueGraphe* chart = w->graphe("MSChart5");
    struct Case {
      int choice;
      bool shown;
      const char* min;
      const char* max;
    } cases[] = {
        {1, true, "-5.00E-03", "5.00E+01"},
        {2, true, "-0.02", "50.0"},
        {3, true, "1.00E+03", "1.00E+03"},  // one value: the data's own minimum, not 0
        {0, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
      w->quantites().chooser(1)->setCurrentIndex(c.choice);
      QCOMPARE(chart->isVisibleTo(w), c.shown);
      QCOMPARE(chart->modele().axes[charts::kAxeX].titre, w->quantites().chooser(1)->currentText().toStdString());
      for (QLabel* l : {minimum, maximum, caption}) QCOMPARE(l->isVisibleTo(w), c.shown);
      if (!c.shown) continue;
      QCOMPARE(chart->modele().texte(0, 0), std::string(c.choice == 3 ? "1000.5" : c.choice == 1 ? "-0.005" : "-0.02"));
      QCOMPARE(minimum->text(), QString(c.min));
      QCOMPARE(maximum->text(), QString(c.max));
    }
    // The other charts and their labels are left alone.
    QVERIFY(!w->findChild<QLabel*>("Label7")->isVisibleTo(w));
    QCOMPARE(w->graphe("MSChart4")->modele().nbLignes(), 0);
  }

  // Values near the ends of the number range: the labels under a chart give the extremes of
  // what it draws, however small, its X axis is graduated along them, and a chart that draws no
  // value (all beyond 1E+299) shows no extremes.
  void extremesAtTheEndsOfTheNumberRange() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(6, true);
      CurveArrays colonnes;
      colonnes.columns[0] = {{1e-300, -1.0}, {1.1e-299, -2.0}};
      colonnes.columns[1] = {{-1e-300, -1.0}, {-1e-300, -2.0}};
      colonnes.columns[2] = {{-1e300, -1.0}, {-1e300, -2.0}};
      f.quantites().setColonnes(colonnes);
      for (size_t i = 0; i < 5; ++i) f.quantites().chooser(i)->addItems({"Aucune", "U (m)", "V (m)", "W (m)"});
    });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(6);
    auto* minimum = w->findChild<QLabel*>("Label11");
    auto* maximum = w->findChild<QLabel*>("Label12");
    auto* caption = w->findChild<QLabel*>("Label9");
    VueGraphe* chart = w->graphe("MSChart5");
    struct Case {
      int choice;
      const char* min;  // nothing: no extremes shown
      const char* max;
    } cases[] = {{1, "1.00E-300", "1.10E-299"}, {2, "-1.00E-300", "-1.00E-300"}, {3, nullptr, nullptr}};
    for (const auto& c : cases) {
      w->quantites().chooser(1)->setCurrentIndex(c.choice);
      QVERIFY(chart->isVisibleTo(w));
      for (QLabel* l : {minimum, maximum, caption}) QCOMPARE(l->isVisibleTo(w), c.min != nullptr);
      if (!c.min) continue;
      QCOMPARE(minimum->text(), QString(c.min));
      QCOMPARE(maximum->text(), QString(c.max));
      // Ticks along the values drawn, each labelled apart, not a lone "0".
      const std::vector<std::string> ticks = chart->disposition().graduationsX.textes;
      QVERIFY2(ticks.size() >= 3, ticks.empty() ? "none" : ticks.front().c_str());
      QCOMPARE(std::set<std::string>(ticks.begin(), ticks.end()).size(), ticks.size());
    }
  }

  void tarveloChoiceShowsTheChartWithTheDataItHolds() {
    Form10* w = open(
        [](Form10& f) {
          fillFixture(f);
          f.SSTab1()->setTabVisible(6, true);
          CurveArrays colonnes;
          colonnes.columns[0] = {{99.0, -1.0}};
          f.quantites().setColonnes(colonnes);
          f.graphe("MSChart4")->modele().setDonnees({{310.0, -1.5}, {295.0, -2.0}});
          f.quantites().chooser(0)->addItems({"Aucune", "q (kPa)"});
        },
        7);
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(6);
    w->quantites().chooser(0)->setCurrentIndex(1);
    QVERIFY(w->graphe("MSChart4")->isVisibleTo(w));
    QCOMPARE(w->graphe("MSChart4")->modele().texte(0, 0), std::string("310"));
    QCOMPARE(w->findChild<QLabel*>("Label8")->text(), QString("310.0"));
  }

  void curvesReloadByPathAndAMissingTableEmptiesTheCharts() {
    const std::filesystem::path table = folder_->root() / "essai.H02";
    gelva::testing::ScratchProgramFolder::writeAt(table,
                                                  "Titre\r\nSous-titre\r\n1 -1.0 10 20 30 40 50 60 70\r\n"
                                                  "1 -2.0 11 21 31 41 51 61 71\r\n#zembo###\r\n");
    Form10* w = open([&table](Form10& f) {
      fillFixture(f);
      f.quantites().Combo15()->addItem("Pieu 1");
      f.quantites().Combo16()->addItem("Pieu 1");
      f.quantites().chooser(0)->addItems({"Aucune", "Qp (kN)"});
      f.quantites().chooser(0)->setCurrentIndex(1);
      f.quantites().Charge_Colonnes_Resultats(table, 0);
    });
    QVERIFY(w);
    const charts::ModeleGraphe& g = w->graphe("MSChart4")->modele();
    QCOMPARE(g.texte(1, 0), std::string("11"));
    std::filesystem::remove(table);
    w->quantites().Charge_Colonnes_Resultats(table, 0);
    QVERIFY(!g.valeur(0, 0));
    QVERIFY(!g.valeur(1, 0));
  }

  // The minimum and maximum under a quantity chart are those of the curves it draws: after
  // ">>" brings in every curve, not the first curve's, and never a 0 the data do not hold.
  void extremesFollowTheCurvesDrawn() {
    const std::filesystem::path table = folder_->root() / "essai.B02";
    gelva::testing::ScratchProgramFolder::writeAt(table,
                                                  "Titre\r\nSous-titre\r\n1 1.0 120 0 0 0 0 0 0\r\n"
                                                  "1 2.0 150 0 0 0 0 0 0\r\n2 1.0 90 0 0 0 0 0 0\r\n"
                                                  "2 2.0 280 0 0 0 0 0 0\r\n#zembo###\r\n");
    auto load = [&table](Form10& f) { f.quantites().Charge_Colonnes_Resultats(table, 0); };
    routines().enregistre(kModule, {[&load](Form10& f) {
                                      fillFixture(f);
                                      f.quantites().remplitChoixQuantites({"Aucune", "Q (kN)"}, {"Pieu 1", "Pieu 2"}, {1, 0, 0, 0, 0});
                                      load(f);
                                    },
                                    {}, load, {}, {}});
    Form10* w = afficheResultats(kModule, nullptr);
    QVERIFY(w);
    auto label = [w](const char* name) { return w->findChild<QLabel*>(name)->text(); };
    QCOMPARE(label("Label7"), QString("120.0"));
    QCOMPARE(label("Label8"), QString("150.0"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command11"), Qt::LeftButton);
    QCOMPARE(w->quantites().Combo16()->count(), 2);
    QCOMPARE(label("Label7"), QString("90.0"));
    QCOMPARE(label("Label8"), QString("280.0"));
    QVERIFY(!w->findChild<QLabel*>("Label8")->isHidden());
    QVERIFY(w->findChild<QLabel*>("Label12")->isHidden());  // its chooser shows no quantity
  }

  void aMissingResultTableLeavesOnlyTheHeadings() {
    const std::filesystem::path table = folder_->root() / "essai.G01";
    gelva::testing::ScratchProgramFolder::writeAt(table,
                                                  "Cas 1\r\nDate\r\n1 0.0 803.85\r\n#zembo###\r\n"
                                                  "Cas 2\r\nDate\r\n2 -0.5 766.67\r\n2 -1.0 700.1\r\n#zembo###\r\n");
    folder_->write("modules/Francais/tete.txt", "Cas\r\nZ\r\nq\r\n");
    Session::instance().Dossier_Langue = "Francais";
    auto refill = [&table](Form10& f, size_t k) { f.ongletTableau().Remplit_Grille_Section(table, k, "tete.txt", 3); };
    routines().enregistre(kModule, {[&refill](Form10& f) {
                                      fillFixture(f);
                                      refill(f, 0);
                                    },
                                    refill, {}, {}, {}});
    Form10* w = afficheResultats(kModule, nullptr);
    QVERIFY(w);
    QTest::mouseClick(w->ongletListing().Command6(), Qt::LeftButton);
    const GridAdapter g(w->ongletTableau().Grid1());
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(g.TextMatrix(0, 1), QString("Z"));
    QCOMPARE(g.TextMatrix(2, 2), QString("700.1"));
    std::filesystem::remove(table);
    QTest::mouseClick(w->ongletListing().Command6(), Qt::LeftButton);
    QCOMPARE(g.Rows(), 1);
    QCOMPARE(g.TextMatrix(0, 2), QString("q"));
  }

  void tableSelectionBecomesCurvesForCalvorinOnly() {
    auto fill = [](Form10& f) {
      fillFixture(f);
      f.ongletTransfert().Grid2()->fill(ResultGrid({"", "", ""}, {{"1", "0.5", "12"}, {"1", "1", "13"}, {"2", "0.5", "20"}, {"2", "1", "x"}}));
    };
    struct Case {
      int module;
      int first, last;
      int curves;  // -1: the chart is left alone
    } cases[] = {{1, 1, 3, 2}, {1, 2, 2, 1}, {1, 3, 4, -1}, {3, 1, 3, -1}};
    for (const auto& c : cases) {
      Form10* w = open(fill, c.module);
      QVERIFY(w);
      GridAdapter(w->ongletTransfert().Grid2()).select(c.first, 0, c.last, 2);
      QTest::mouseClick(w->ongletTransfert().Command3(), Qt::LeftButton);
      const charts::ModeleGraphe& g = w->graphe("MSChart9")->modele();
      if (c.curves < 0) {
        QCOMPARE(g.nbLignes(), 0);
      } else {
        QCOMPARE(g.nbColonnes(), 2 * c.curves + 1);
        QCOMPARE(g.titre.texte, Session::instance().TabTXT(616).toStdString());
        QCOMPARE(g.texte(0, 0), std::string(c.first == 2 ? "1." : ".5"));
        QVERIFY(!g.legende.visible);
        QVERIFY(w->ongletTransfert().Command3()->isEnabled());
      }
      Form10::unload();
      settle();
    }
  }

  void layoutFollowsTheWindowAtTwoSizes() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(2, true);
      f.SSTab1()->setTabVisible(6, true);
    });
    QVERIFY(w);
    QWidget* frame = w->parentWidget();
    QVERIFY(frame);
    // Positions on a tab count from the tab control's corner.
    auto at = [w](const char* name) {
      QWidget* c = w->findChild<QWidget*>(name);
      return c->mapTo(w->SSTab1(), QPoint());
    };
    const QSize sizes[] = {{900, 600}, {1200, 760}};
    for (const QSize& size : sizes) {
      frame->resize(size);
      QCoreApplication::processEvents();
      const double W = w->SSTab1()->width(), H = w->SSTab1()->height();
      QVERIFY(qAbs(W - 0.99 * frame->width()) <= 1);
      QVERIFY(qAbs(H - (frame->height() - twips::px(900))) <= 1);
      for (const bool second : {true, false}) {
        routines().Grille2_Visible = second;
        w->SSTab1()->setCurrentIndex(0);
        w->SSTab1()->setCurrentIndex(2);
        QCOMPARE(w->ongletTransfert().Grid2()->isVisibleTo(w), second);
        QVERIFY(qAbs(at("MSChart9").x() - (second ? 0.4 : 0.2) * W) <= 1);
        QVERIFY(qAbs(at("Label1").x() - 0.04 * W) <= 1);
      }
      w->SSTab1()->setCurrentIndex(6);
      const double lefts[] = {0.01, 0.2, 0.4, 0.6, 0.8};
      for (int i = 0; i < 5; ++i) {
        const QString chart = QString("MSChart%1").arg(i + 4);
        QVERIFY2(qAbs(at(chart.toUtf8()).x() - lefts[i] * W) <= 1, qPrintable(chart));
        QVERIFY(qAbs(w->graphe(chart)->width() - 0.18 * W) <= 1);
        const QString chooser = QString("Combo%1").arg(i + 9);
        QVERIFY2(qAbs(at(chooser.toUtf8()).x() - lefts[i] * W) <= 1, qPrintable(chooser));
        QVERIFY(qAbs(at(chooser.toUtf8()).y() - 0.89 * H) <= 1);
      }
      QVERIFY(qAbs(at("Combo16").x() - (0.6 + 0.25 * 0.18) * W) <= 1);
      // The bottom row follows the outer size, not the tab control's.
      const int outerW = frame->width(), outerH = frame->height();
      QVERIFY(qAbs(w->Command2()->x() - 0.85 * outerW) <= 1);
      QVERIFY(qAbs(w->ongletListing().Command7()->x() - 0.5 * outerW) <= 1);
      QVERIFY(qAbs(w->Command2()->y() - (outerH - twips::px(795))) <= 1);
    }
  }

  void everyChartAnswersTheMouse() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(8, true);
      charts::ModeleGraphe& g = f.graphe("MSChart1")->modele();
      charts::Init_Graphique(g, 16, "Courbes", "X", "Y", false, 0);
      g.setDonnees({{1.5, 20.0}, {3.0, 40.0}});
    });
    QVERIFY(w);
    for (const char* name : {"Graphimprim", "MSChart1", "MSChart4", "MSChart5", "MSChart6", "MSChart7", "MSChart8",
                             "MSChart9", "MSChart10"})
      QVERIFY2(w->graphe(name)->findChild<ProtocoleGraphe*>(), name);
    w->SSTab1()->setCurrentIndex(8);
    VueGraphe* chart = w->graphe("MSChart1");
    chart->redessine();
    QCoreApplication::processEvents();
    Session& s = Session::instance();
    QMenu* menu = main_->findChild<QMenu*>("FlottantGraph");
    auto click = [chart](QPointF p, Qt::MouseButton b = Qt::LeftButton) {
      QTest::mouseClick(chart->viewport(), b, {}, p.toPoint());
    };
    auto middle = [](const charts::Rect& r) { return QPointF(r.x + r.largeur / 2, r.y + r.hauteur / 2); };
    const charts::Disposition d = chart->disposition();

    // A right press on the bare plot before any pick makes the chart current and opens nothing;
    // on the title it picks the title and offers its menu.
    click(QPointF(d.px(2.9), d.py(22)), Qt::RightButton);
    QCOMPARE(s.graphes().Graphe_Courant.data(), chart);
    QVERIFY(!menu->isVisible());
    click(middle(d.titre), Qt::RightButton);
    QVERIFY(menu->isVisible());
    QCOMPARE(int(s.graphes().Element_Graphe), 2);
    menu->hide();

    click(QPointF(d.px(1.5), d.py(20)));
    QCOMPARE(chart->toolTip(), QString("X=  1.5 Y=  20"));

    const struct {
      const char* name;
      QPointF at;
      int kind, format;
      bool colour;
    } kinds[] = {
        {"title", middle(d.titre), 2, 934, false},
        {"axis", middle(d.bandeX), 6, 936, false},
        {"curve", QPointF(d.px(2.25), d.py(30)), 7, 937, true},
        {"chart", QPointF(d.trace.largeur - 2, d.trace.y + 2), 1, 933, true},
    };
    for (const auto& k : kinds) {
      click(k.at);
      QVERIFY2(s.graphes().Element_Graphe == k.kind, k.name);
      QVERIFY2(chart->toolTip().isEmpty(), k.name);
      click(k.at, Qt::RightButton);
      QVERIFY2(menu->isVisible(), k.name);
      QCOMPARE(main_->action("varie")->text(), s.TabTXT(k.format));
      QCOMPARE(main_->action("varie2")->isVisible(), k.colour);
      QCOMPARE(main_->action("Copier1")->text(), s.TabTXT(623));
      menu->hide();
    }
  }

  void closedWindowsChartLeavesTheChartEntriesHarmless() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(8, true);
      f.graphe("MSChart1")->modele().setDonnees({{1.5, 20.0}, {3.0, 40.0}});
    });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(8);
    VueGraphe* chart = w->graphe("MSChart1");
    const charts::Disposition d = chart->disposition();
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, QPoint(int(d.trace.largeur - 2), int(d.trace.y + 2)));
    Session& s = Session::instance();
    QCOMPARE(s.graphes().Graphe_Courant.data(), chart);
    QCOMPARE(int(s.graphes().Element_Graphe), 1);
    w->Command2_Click();
    settle();
    QVERIFY(!s.graphes().Graphe_Courant);
    QGuiApplication::clipboard()->setText("à garder");
    dialogs().colours.push_back(QColor(Qt::red));
    for (const char* entry : {"Copier1", "varie", "varie2"}) main_->action(entry)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("à garder"));
    QVERIFY(!s.isLoaded("Mise_Forme"));
    QCOMPARE(dialogs().colours.size(), size_t{1});  // never asked
  }

  void doubleClickOnTheTableChartShowsItsTitleFrameWidth() {
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(2, true);
    });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(2);
    VueGraphe* chart = w->graphe("MSChart9");
    chart->modele().titre.largeurCadre = 1.5f;
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(Session::instance().graphes().Graphe_Courant.data(), chart);
    QVERIFY(!dialogs().messages.empty());
    const auto& m = dialogs().messages.back();
    QCOMPARE(m.text, QString("1.5"));
    QCOMPARE(m.icon, MsgIcon::Information);
    QCOMPARE(m.title, Session::instance().Nom_Produit);
  }

  void sketchShowsOnTheFoundationTabAndGoesToPrinting() {
    struct Croquis : printing::PainterPicture {
      std::string name() const override { return "Picture3"; }
      void paint(QPainter& p, const QRectF& r) const override { p.fillRect(r, Qt::black); }
    };
    Form10* w = open([](Form10& f) {
      fillFixture(f);
      f.SSTab1()->setTabVisible(3, true);
    });
    QVERIFY(w);
    QVERIFY(!w->sketch());
    auto croquis = std::make_unique<Croquis>();
    const printing::PainterPicture* drawn = croquis.get();
    w->ongletCroquis().setCroquis(std::move(croquis));
    QCOMPARE(w->sketch(), drawn);
    w->SSTab1()->setCurrentIndex(3);
    const QImage image = w->ongletCroquis().Picture3()->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black));
    const double W = w->SSTab1()->width();
    QVERIFY(qAbs(w->ongletCroquis().Picture3()->mapTo(w->SSTab1(), QPoint()).x() - 0.565 * W) <= 1);
    QVERIFY(qAbs(w->ongletCroquis().Picture3()->width() - 0.385 * W) <= 1);
  }

  void printDialogPrintsTheTarveloTableAndListingOfTheWindow() {
    using gelva::testing::ScratchProgramFolder;
    const fs::path fixtures = fs::path(GELVA_FIXTURES) / "calc" / "tarvelo";
    const fs::path data = GELVA_DATA_DIR;
    for (const char* t : {"tvqpres1.txt", "tvqres1.txt", "tvqgrid1.txt"})
      folder_->write(fs::path("modules") / "Francais" / t, ScratchProgramFolder::read(data / "modules" / "Francais" / t));
    folder_->write("prive/logo.svg", ScratchProgramFolder::read(data / "prive" / "logo.svg"));
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    Form10* w = open(
        [&fixtures](Form10& f) {
          f.SSTab1()->setTabText(0, "Tableau");
          f.SSTab1()->setTabText(1, "Listing");
          f.ongletListing().charge(fixtures / "calcul_detaille.Gli", nullptr);
          f.ongletListing().Affiche_Increment(0);
          f.ongletTableau().Remplit_Grille_Section(fixtures / "calcul_detaille.G01", 0, "tvqpres1.txt", 8);
        },
        7);
    QVERIFY(w);
    QCOMPARE(GridAdapter(w->ongletTableau().Grid1()).TextMatrix(0, 1), QString("ple* (kPa)"));
    QCOMPARE(GridAdapter(w->ongletTableau().Grid1()).TextMatrix(1, 1), QString("803.85"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    auto* dialog = s.windowAs<printing::frmImpression>("frmImpression");
    QVERIFY(dialog);
    QVERIFY(dialog->Check1(1)->isChecked());  // the tab shown
    QVERIFY(!dialog->Check1(3)->isVisibleTo(dialog));
    dialog->Check1(0)->setChecked(true);
    const fs::path pdf = folder_->root() / "resultats.pdf";
    dialogs().files.push_back(QString::fromStdString(pdf.string()));
    QTest::mouseClick(dialog->findChild<QPushButton*>("CmdValider"), Qt::LeftButton);
    const std::string bytes = ScratchProgramFolder::read(pdf);
    QVERIFY(bytes.rfind("%PDF-", 0) == 0);
    // The table, then the listing section: portrait pages only.
    const QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    const auto pages = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").globalMatch(text);
    int count = 0;
    for (auto it = pages; it.hasNext();) {
      const auto m = it.next();
      QVERIFY(m.captured(1).toDouble() < m.captured(2).toDouble());
      ++count;
    }
    QVERIFY(count >= 2);
    QVERIFY(dialogs().messages.empty());
  }

  // A damaged listing: titles of 99999 and 1e308 points, a line of 200,000 characters holding
  // the keyword. The box shows every character of it in paragraphs it lays out quickly, no
  // font above 72 points; the heading under the box is cut to what a label can show.
  void aListingWithAnEndlessLineAndHugeFontsShowsInPieces() {
    const std::string endless = " " + keyword().toStdString() + " " + std::string(200000, 'x');
    const std::string text = "RESULTATS @Arial@99999@1@0@1@\nCote du titre @Arial@1e308@1@0@0@\n" + endless +
                             " @Arial@10@0@0@0@\n   1      0.50     12.500\n";
    const printing::Listing listing = printing::parseListing(text);
    Form10* w = open([&listing](Form10& f) {
      f.ongletListing().setListing(listing);
      f.ongletListing().Affiche_Increment(0);
    });
    QVERIFY(w);
    QTextDocument* doc = w->ongletListing().RichTextBox1()->document();
    QString shown;
    int longest = 0;
    double largest = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      longest = std::max(longest, b.length());
      shown += b.text() + "\n";
      for (auto it = b.begin(); !it.atEnd(); ++it) largest = std::max(largest, it.fragment().charFormat().font().pointSizeF());
    }
    QVERIFY2(longest <= 1001, qPrintable(QString::number(longest)));
    QCOMPARE(largest, 72.0);
    // Every character in its order, the pieces' breaks aside.
    shown.remove(QChar::LineSeparator).remove('\n');
    QString expected;
    for (const auto& line : listing.sections[0].lines()) expected += QString::fromStdString(std::string(line.text));
    QCOMPARE(shown, expected);
    QLabel* heading = w->ongletListing().Label2();
    QVERIFY(!heading->text().isEmpty());
    QVERIFY(heading->toolTip().size() <= 1000);
  }

  // A large table and listing shown in the window, then changed on disk by another program:
  // written over in place with the same size (a digit changed), shifted by bytes put before
  // them, cut to nothing. The grid's cells, painted at its start, middle and end, and every
  // listing section stepped to with ">>" show what the files held when the window read them.
  void aLargeResultChangedUnderItsWindowShowsWhatItRead() {
    const fs::path table = folder_->root() / "pieu_1.B02", listing = folder_->root() / "pieu_1.Bli";
    constexpr size_t kLarge = size_t{5} << 20;
    std::string tableBytes = tableRows(kLarge);
    tableBytes += "  9  0.5  0.00075  -3.5  12.75\r\n";
    std::string listingBytes = "Tassement en t\xEAte : 0.1247 m @Arial@12@1@0@0@\r\n";
    while (listingBytes.size() < kLarge) listingBytes += "   1      0.50     12.500    -3.25\r\n";
    listingBytes += "#zembo###\r\nD\xE9placement : 0.1247 m\r\n";
    // One change of each file's bytes.
    enum class Change { SameSizeDigit, Shifted, CutToNothing };
    auto change = [](const fs::path& file, const std::string& bytes, std::string_view from, std::string_view to,
                     Change how) {
      switch (how) {
        case Change::SameSizeDigit: {
          const int fd = ::open(file.c_str(), O_WRONLY);
          QVERIFY(fd >= 0);
          const auto at = static_cast<off_t>(bytes.rfind(from));
          QCOMPARE(::pwrite(fd, to.data(), to.size(), at), static_cast<ssize_t>(to.size()));
          ::close(fd);
          break;
        }
        case Change::Shifted:
          writtenAnew(file, "  1  0.5  1.5  2.5  3.5\r\n" + bytes);
          break;
        case Change::CutToNothing:
          QCOMPARE(::truncate(file.c_str(), 0), 0);
          break;
      }
    };
    const struct {
      const char* what;
      Change how;
    } cases[] = {{"same size, a digit changed", Change::SameSizeDigit},
                 {"bytes put before", Change::Shifted},
                 {"cut to nothing", Change::CutToNothing}};
    for (const auto& c : cases) {
      QVERIFY(!writeFileBytes(table, tableBytes));
      QVERIFY(!writeFileBytes(listing, listingBytes));
      Form10* w = open([&](Form10& f) {
        f.ongletTableau().Remplit_Grille_Section(table, 0, "hlkres1.txt", 6);
        f.ongletListing().charge(listing, nullptr);
        f.ongletListing().Affiche_Increment(0);
      });
      QVERIFY(w);
      w->SSTab1()->setCurrentIndex(0);
      ResultGridView* grid = w->ongletTableau().Grid1();
      const QAbstractItemModel* model = grid->model();
      const int rows = model->rowCount();
      QVERIFY(rows > 50000);
      // What the tab shows: the box's text, or the lines in view of a section too long for it.
      auto shown = [w] {
        const LongSectionView* view = w->ongletListing().longSection();
        if (view->isHidden()) return w->ongletListing().RichTextBox1()->toPlainText();
        QString lines;
        for (const ListingLine& l : view->linesInView())
          lines += QString::fromUtf8(l.text.data(), static_cast<qsizetype>(l.text.size())) + '\n';
        return lines;
      };
      const QStringList sections = {shown(), QString::fromUtf8("\nDéplacement : 0.1247 m\n")};
      QVERIFY(sections[0].startsWith(QString::fromUtf8("Tassement en tête : 0.1247 m\n")));
      auto cellsAt = [&](int row) {
        QStringList cells;
        for (int col = 0; col < model->columnCount(); ++col) cells << model->index(row, col).data().toString();
        return cells;
      };
      const QStringList first = cellsAt(1), middle = cellsAt(rows / 2), last = cellsAt(rows - 1);
      QCOMPARE(last.mid(0, 3), (QStringList{"9", "0.5", "0.00075"}));

      change(table, tableBytes, "0.00075", "0.00085", c.how);
      change(listing, listingBytes, "0.1247", "0.1248", c.how);
      for (int at : {1, rows / 2, rows - 1}) {
        grid->scrollTo(model->index(at, 1));
        (void)w->grab();
      }
      QCOMPARE(model->rowCount(), rows);
      QVERIFY2(cellsAt(1) == first && cellsAt(rows / 2) == middle && cellsAt(rows - 1) == last, c.what);
      w->SSTab1()->setCurrentIndex(1);
      for (const QString& expected : {sections[1], sections[0]}) {
        QTest::mouseClick(w->ongletListing().Command6(), Qt::LeftButton);
        QVERIFY2(shown() == expected, c.what);
      }
      (void)w->grab();
    }
  }
};

QTEST_MAIN(Form10Test)
#include "form10_uitest.moc"
