#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form37.h"
#include "calc/haliko/ui/form47.h"
#include "calc/haliko/ui/form62.h"
#include "calc/haliko/ui/messages_haliko.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "modules/ui/coordinate_boxes.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::haliko;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// The settlement imports of the HALIKO window from files beside a project: CALVORIN, DORIMA and
// HALIKO results into the imposed-settlement grid, DORIMA skin friction into the layer grid.
class ImportsHalikoTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  Form16* f_ = nullptr;

  fs::path dossier() const { return folder_->root() / "Etudes"; }
  void ecrit(const std::string& nom, const std::string& texte) { ScratchProgramFolder::writeAt(dossier() / nom, texte); }
  DonneesHaliko& haliko() { return Session::instance().projet.sectionAs<SectionHaliko>(ModuleId::Haliko)->donnees(); }
  calvorin::DonneesCalvorin& calvorinProjet() {
    return Session::instance().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
  }
  static std::string bloc(const calvorin::DonneesCalvorin& d) {
    TextWriter w;
    calvorin::Ecrit_Calvorin(d, w, calvorin::FormeBloc::Projet);
    return w.content();
  }
  static QString cell(QTableWidget* g, int r, int c) { return GridAdapter(g).TextMatrix(r, c); }
  static void choisit(QListWidget* liste, const QString& nom) {
    const auto items = liste->findItems(nom, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(nom));
    liste->setCurrentItem(items.first());
  }
  template <typename D>
  D* ouvre(int source) {
    f_->Combo2->setCurrentIndex(source);
    f_->Command30->click();
    D* d = D::loaded();
    if (d) d->setDossier(QString::fromStdString(dossier().string()));
    return d;
  }
  // Column 2 of the settlement grid, rows 1 to 4 (the head and three layer bases).
  QStringList tassements() const {
    QStringList t;
    for (int r = 1; r <= 4; ++r) t << cell(f_->Grid5, r, 2);
    return t;
  }
  void ferme() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"hlkgrid1.txt", "hlkgrid2.txt", "hlkgrid3.txt", "hlkgrid4.txt",
                                               "hlkgrid5.txt"});
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
    fs::create_directories(dossier());
    s.projet.setPath((dossier() / "quai.gvx").string());
    calvorinProjet() = gelva::testing::exempleCalvorin();
    DonneesHaliko& d = haliko();
    d.Cote_Tete_Haliko = "0";
    d.Nb_Couches_Haliko = 3;
    d.Loi_Frottement_Haliko = kPressiometrique;
    d.Avec_Tassement_Impose_Haliko = 1;
    d.Couches[1].Cote_Base_Haliko = "-5";
    d.Couches[2].Cote_Base_Haliko = "-8";
    d.Couches[3].Cote_Base_Haliko = "-12";
    s.moduleWindows().affiche(3);
    f_ = Form16::loaded();
    QVERIFY(f_);
    GridAdapter(f_->Grid5).setTextMatrix(2, 2, "garde");
  }

  void cleanup() {
    for (const char* n : {"Form37", "Form47", "Form62"}) Session::instance().unload(n);
    Session::instance().moduleWindows().unload(3);
    ferme();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void calvorinImportLeavesTheProjectsCalvorinData() {
    // A CALVORIN study of two points beside its point table: point 1 at -5.0, -5.001, -8 twice.
    calvorin::DonneesCalvorin etude = gelva::testing::exempleCalvorin();
    etude.Titre_Calvorin = "Remblai";
    TextWriter w;
    calvorin::Ecrit_Calvorin(etude, w, calvorin::FormeBloc::Projet);
    QVERIFY(!saveText(dossier() / "remblai.cvr", w, false));
    ecrit("remblai.A01", "t\r\nt\r\n1 -5.001 0 9 9 9\r\n1 -5.0 0 0.01 0.02 0.03\r\n2 -5 0 7 7 7\r\n"
                         "1 -8 0 0.04 0.05 0.06\r\n1 -8 0 1 1 1\r\n");
    const std::string avant = bloc(calvorinProjet());

    Form37* d = ouvre<Form37>(0);
    QVERIFY(d && d->isWindow());
    QVERIFY(d->Option2->isChecked());
    // Opened before any file is read, the boxes already hold a coordinate whole.
    const QStringList cut = gelva::testing::boxesCutting(*d, "-5.00E+00");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    QCOMPARE(cell(d->Grid1, 0, 2), QString("T3D"));
    choisit(d->File1, "remblai.cvr");
    QCOMPARE(d->Label8->text(), QString("Remblai"));
    QCOMPARE(d->Combo1->count(), 2);
    QCOMPARE(d->Label5->text(), QString("5.00E+00"));
    QCOMPARE(d->Label6->text(), QString("2.50E+00"));
    QCOMPARE(d->lignes().size(), size_t(4));
    QCOMPARE(cell(d->Grid1, 2, 2), QString("0.02"));
    d->Option3->click();
    QCOMPARE(cell(d->Grid1, 0, 2), QString("Toed"));
    QCOMPARE(cell(d->Grid1, 2, 2), QString("0.03"));
    QCOMPARE(bloc(calvorinProjet()), avant);
    d->Command2->click();  // Quitter
    ferme();
    QVERIFY(!Form37::loaded());
    QCOMPARE(bloc(calvorinProjet()), avant);
    QCOMPARE(tassements(), (QStringList{"", "garde", "", ""}));

    d = ouvre<Form37>(0);
    choisit(d->File1, "remblai.cvr");
    d->Command1->click();
    ferme();
    QVERIFY(!Form37::loaded());
    // -5.0 matches -5, -5.001 does not; -8's first line wins; the head and -12 get no
    // settlement from these results, and are said.
    QCOMPARE(tassements(), (QStringList{"", "0.02", "0.05", ""}));
    QCOMPARE(dialogs_->messages.back().text, Session::instance().TabERR(msg::kTassementsVides) + "0, -12");
    QCOMPARE(bloc(calvorinProjet()), avant);
    // Only the window's grid changed.
    QCOMPARE(haliko().Tassement_Impose_Haliko[2], std::string());
  }

  void dorimaAndHalikoImports() {
    ecrit("pont.drm", "x\r\n");
    ecrit("pont.E02", "Pont nord\r\nz s\r\n1 -5 9\r\n2 -5.001 0.009\r\n2 -8.0 0.007\r\n2 -3.127 0.004\r\n");
    Form47* d = ouvre<Form47>(1);
    QVERIFY(d);
    QCOMPARE(cell(d->Grid1, 0, 1), Session::instance().TabTXT(766));
    choisit(d->File1, "pont.drm");
    QCOMPARE(d->Label8->text(), QString("Pont nord"));
    QCOMPARE(cell(d->Grid1, 1, 1), QString("-5.0"));
    QCOMPARE(cell(d->Grid1, 3, 1), QString("-3.13"));
    // Pressed again while open: the same dialog, as it was.
    f_->Command30->click();
    QCOMPARE(Form47::loaded(), d);
    QCOMPARE(d->lignes().size(), size_t(3));
    // The head's settlement from another source is not kept beside these.
    GridAdapter(f_->Grid5).setTextMatrix(1, 2, ".0190909");
    dialogs_->messages.clear();
    d->Command1->click();
    ferme();
    // -5.001 is shown -5.0 and goes to -5.
    QCOMPARE(tassements(), (QStringList{"", "0.009", "0.007", ""}));
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages.front().text, Session::instance().TabERR(msg::kTassementsVides) + "0, -12");

    // HALIKO results with the head at 2 (depth 7 is -5, depth 10 is -8), listed by level as
    // DORIMA's import lists them; steps out of order; 120 lines of step 1 all shown. The head
    // is the one the window shows.
    f_->Text8->setText("2");
    std::string b02 = "\"Quai, nord\", pieu 1\r\nInc Prof\r\n12 0 9 0 0 0 0 2\r\n";
    for (int k = 0; k < 120; ++k) b02 += "1 " + std::to_string(20 + k) + " 0.5 0 0 0 0 " + std::to_string(-18 - k) + "\r\n";
    b02 += "3 0 0.03 0 0 0 0 2\r\n3 7 0.02 0 0 0 0 -5\r\n3 7 0.025 0 0 0 0 -5\r\n3 10 0.01 0 0 0 0 -8\r\n";
    ecrit("ancien_1.B02", b02);
    Form62* h = ouvre<Form62>(2);
    QVERIFY(h);
    QCoreApplication::processEvents();
    const int width = h->window()->width();
    choisit(h->File1, "ancien_1.B02");
    QCOMPARE(h->Label8->text(), QString("Quai"));
    QCOMPARE(h->Combo1->count(), 12);
    QCOMPARE(h->lignes().size(), size_t(120));
    QCOMPARE(cell(h->Grid1, 120, 0), QString("120"));
    // The rows scroll in the room the dialog kept for them: it does not widen once a file is
    // chosen, and shows every column whole.
    QCoreApplication::processEvents();
    QCOMPARE(h->window()->width(), width);
    QVERIFY(h->Grid1->horizontalScrollBar()->maximum() == 0);
    h->Combo1->setCurrentIndex(2);
    emit h->Combo1->activated(2);
    QCOMPARE(h->lignes().size(), size_t(4));
    QCOMPARE(cell(h->Grid1, 2, 1), QString("-5.000"));
    h->Command1->click();
    ferme();
    QCOMPARE(tassements(), (QStringList{"0.03", "0.02", "0.01", ""}));
  }

  void skinFrictionFromTheProjectsDorimaTable() {
    GridAdapter g(f_->Grid1);
    const QStringList bases{"-5", "-8", "-12"};
    for (int r = 1; r <= 3; ++r) {
      g.setTextMatrix(r, 2, bases[r - 1]);
      g.setTextMatrix(r, 5, "1");
    }
    // Missing table, then a project never saved: message 36 titled 37, nothing written.
    for (const bool enregistre : {true, false}) {
      dialogs_->messages.clear();
      if (!enregistre) Session::instance().projet.Chemin_Projet = "";
      f_->Command50->click();
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(dialogs_->messages[0].text, Session::instance().TabERR(36));
      QCOMPARE(dialogs_->messages[0].title, Session::instance().TabERR(37));
      QCOMPARE(cell(f_->Grid1, 1, 5), QString("1"));
    }
    Session::instance().projet.setPath((dossier() / "quai.gvx").string());
    ecrit("quai.E01", "2 -5 0 0 0 0 0 0 45\r\n2 -8 0 0 0 0 0 0 -2.5\r\n1 -12 0 0 0 0 0 0 7\r\n");
    dialogs_->messages.clear();
    f_->Command50->click();
    QVERIFY(dialogs_->messages.empty());
    // -5 is the first record (kept), -8 takes the qs of -5, -12 is on no kind-2 record.
    QCOMPARE(cell(f_->Grid1, 1, 5), QString("1"));
    QCOMPARE(cell(f_->Grid1, 2, 5), QString(" 45"));
    QCOMPARE(cell(f_->Grid1, 3, 5), QString("1"));
  }

  // The import works on the layers the window shows, validated or not: a layer typed below the
  // stored ones takes the qs of its base level. Rows whose levels cannot be told (a layer after
  // an empty row, a base that is not a number) are refused with the transfer's message, and
  // nothing is written.
  void skinFrictionReachesTheLayersShown() {
    ecrit("quai.E01", "2 -5 0 0 0 0 0 0 45\r\n2 -8 0 0 0 0 0 0 -2.5\r\n1 -12 0 0 0 0 0 0 7\r\n"
                      "2 -15 0 0 0 0 0 0 3\r\n");
    const struct {
      const char* nom;
      int ligne;         // the row typed below the three stored layers
      const char* base;
      QStringList qs;    // column 5 of rows 1 to 5 after the import; empty: refused
    } cas[] = {
        {"a layer typed at row 4", 4, "-15", {"1", " 45", "1", "-2.5", ""}},
        {"a layer typed after an empty row", 5, "-15", {}},
        {"a base that is not a number", 4, "-15e", {}},
    };
    for (const auto& c : cas) {
      GridAdapter g(f_->Grid1);
      for (int r = 1; r < g.Rows(); ++r)
        for (int k = 1; k < g.Cols(); ++k) g.setTextMatrix(r, k, "");
      const QStringList bases{"-5", "-8", "-12"};
      for (int r = 1; r <= 3; ++r) {
        g.setTextMatrix(r, 1, "Limon");
        g.setTextMatrix(r, 2, bases[r - 1]);
        g.setTextMatrix(r, 5, "1");
      }
      g.setTextMatrix(c.ligne, 1, "Marne");
      g.setTextMatrix(c.ligne, 2, c.base);
      dialogs_->messages.clear();
      f_->Command50->click();
      QStringList apres;
      for (int r = 1; r <= 5; ++r) apres << cell(f_->Grid1, r, 5);
      if (c.qs.isEmpty()) {
        QVERIFY2(dialogs_->messages.size() == 1, c.nom);
        QCOMPARE(dialogs_->messages[0].text, Session::instance().TabERR(msg::kLignesIllisibles));
        QCOMPARE(apres, (QStringList{"1", "1", "1", "", ""}));
      } else {
        QVERIFY2(dialogs_->messages.empty(), c.nom);
        QCOMPARE(apres, c.qs);
      }
      QCOMPARE(haliko().Nb_Couches_Haliko, 3);
    }
  }
};

QTEST_MAIN(ImportsHalikoTest)
#include "imports_haliko_uitest.moc"
