// The results window on result files that are damaged or change under it: a listing holding a
// line of 200,000 characters and font sizes no writer gives, and large files cut or written
// anew while the window shows them.
#include <fcntl.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <filesystem>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "base/mapped_file.h"
#include "base/speed_measures.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "printing/font_tag.h"
#include "printing/listing.h"
#include "results/ui/form10.h"
#include "results/ui/result_grid_view.h"
#include "results/ui/result_table_tab.h"
#include "results/ui/results_routines.h"

using namespace gelva;
using namespace gelva::results;
namespace fs = std::filesystem;

namespace {

constexpr int kModule = 3;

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

class DamagedResultsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  MDIForm1* main_ = nullptr;

  Form10* open(std::function<void(Form10&)> fill) {
    Session::instance().routinesResultats().enregistre(kModule, {std::move(fill), {}, {}, {}, {}});
    Form10* w = afficheResultats(kModule, nullptr);
    QCoreApplication::processEvents();
    return w;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = gelva::testing::startedMainWindow();
    main_->resize(1200, 800);
    QCoreApplication::processEvents();
  }

  void cleanup() {
    Form10::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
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
    for (const auto& line : listing.sections[0].lines) expected += QString::fromStdString(std::string(line.text));
    QCOMPARE(shown, expected);
    QLabel* heading = w->ongletListing().Label2();
    QVERIFY(!heading->text().isEmpty());
    QVERIFY(heading->toolTip().size() <= 1000);
  }

  // A large result table shown in Grid1, its file cut to nothing and then written anew while the
  // window shows it: the grid still paints every row it had, and the next reading of the table
  // shows the new file. The window was holding the file's own pages.
  void aLargeTableCutUnderItsWindowNeverEndsTheProgram() {
    const fs::path file = folder_->root() / "pieu_1.B02";
    QVERIFY(!writeFileBytes(file, tableRows(MappedFile::kSmallestMapped + 4096)));
    Form10* w = open([&file](Form10& f) { f.ongletTableau().Remplit_Grille_Section(file, 0, "hlkres1.txt", 6); });
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(0);
    QCOMPARE(w->table(file)->text->mapped(), speedMeasureOn(SpeedMeasure::MappedFiles));
    ResultGridView* grid = w->ongletTableau().Grid1();
    const QAbstractItemModel* model = grid->model();
    const int rows = model->rowCount();
    QVERIFY(rows > 50000);

    QCOMPARE(::truncate(file.c_str(), 0), 0);
    // Rows at the start, the middle and the end painted: their lines lie on pages the file lost.
    for (int at : {1, rows / 2, rows - 1}) {
      grid->scrollTo(model->index(at, 1));
      (void)w->grab();
    }
    QCOMPARE(model->rowCount(), rows);

    writtenAnew(file, "Pieu 1\r\nIncrements\r\n  7  0.5  1.5  2.5  3.5\r\n");
    w->ongletTableau().Remplit_Grille_Section(file, 0, "hlkres1.txt", 6);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->index(1, 0).data().toString(), QString("7"));
    (void)w->grab();
  }

  // A large listing written anew by a solver while a section of it is shown: stepping through
  // it goes on without a fault, and the next opening reads the new listing.
  void aLargeListingWrittenAnewUnderItsWindowNeverEndsTheProgram() {
    const fs::path file = folder_->root() / "pieu_1.Bli";
    std::string text = "Section un @Arial@12@1@0@0@\r\n";
    while (text.size() < MappedFile::kSmallestMapped + 1000) text += "   1      0.50     12.500    -3.25\r\n";
    text += "#zembo###\r\nSection deux\r\n   2      0.75\r\n";
    QVERIFY(!writeFileBytes(file, text));
    Form10* w = open([&file](Form10& f) {
      f.ongletListing().charge(file, nullptr);
      f.ongletListing().Affiche_Increment(0);
    });
    QVERIFY(w);
    writtenAnew(file, "Autre calcul\r\n");
    for (int i = 0; i < 3; ++i) QTest::mouseClick(w->ongletListing().Command6(), Qt::LeftButton);
    QCOMPARE(w->ongletListing().Text1()->text(), QString("2"));
    (void)w->grab();

    w = open([&file](Form10& f) {
      f.ongletListing().charge(file, nullptr);
      f.ongletListing().Affiche_Increment(0);
    });
    QVERIFY(w);
    QCOMPARE(w->ongletListing().RichTextBox1()->toPlainText(), QString("Autre calcul\n"));
  }
};

QTEST_MAIN(DamagedResultsTest)
#include "damaged_results_uitest.moc"
