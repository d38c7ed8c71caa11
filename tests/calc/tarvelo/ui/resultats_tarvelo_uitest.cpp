#include <QAction>
#include <QImage>
#include <QPainter>
#include <QComboBox>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <variant>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "charts/couleurs_graphe.h"
#include "charts/curve_colours.h"
#include "charts/ui/etat_graphes.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/painter_canvas.h"
#include "results/ui/form10.h"
#include "results/ui/picture_box.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

using namespace gelva;
using namespace gelva::tarvelo;

// The results window opened from the TARVELO window after a calculation of three load cases
// at level Zd.
class ResultatsTarveloTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  void tape(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
  }
  void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  // Three cases on slots 9, 8 and 7 with different inclinations, calculated at Zd.
  FrmTarvelo* calcule() {
    main_->findChild<QAction*>("Afficher_TarVelo")->trigger();
    FrmTarvelo* w = Session::instance().windowAs<FrmTarvelo>("frmTarvelo");
    if (!w) return nullptr;
    Session::instance().projet.setPath((folder_->root() / "calc.gvx").string());
    GridAdapter g(w->Grid1);
    const QString nom = QString::fromStdString(Session::instance().projet.Base.Noms_Sols[0]);
    const char* profil[][3] = {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}, {"-6", "1600", "16000"}};
    for (int r = 1; r <= 4; ++r) {
      g.setTextMatrix(r, 1, nom);
      for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c + 2, profil[r - 1][c]);
    }
    w->Text2->setText("-0.5");
    w->Text6->setText("Etude T1");
    const char* cas[][2] = {{"300", "20"}, {"500", "0"}, {"400", "10"}};
    for (int i = 0; i < 3; ++i) {
      w->setOngletCas(9 - i);
      tape(w->Text16, cas[i][0]);
      tape(w->Text24, cas[i][1]);
    }
    w->setOngletCas(9);
    clic(w->Command10);
    return w;
  }
  static std::vector<std::pair<double, double>> points(const results::Form10* r, const char* nom) {
    std::vector<std::pair<double, double>> p;
    for (const auto& ligne : r->graphe(nom)->modele().donnees()) {
      const double* x = ligne.size() > 1 ? std::get_if<double>(&ligne[0]) : nullptr;
      const double* y = ligne.size() > 1 ? std::get_if<double>(&ligne[1]) : nullptr;
      if (x && y) p.emplace_back(*x, *y);
    }
    return p;
  }
  // Each chart holds exactly the grid's points of its column, against column 0.
  static void verifieGraphes(const results::Form10* r) {
    const GridAdapter g(r->ongletTableau().Grid1());
    QVERIFY(g.Rows() > 1);
    for (auto [nom, colonne] : {std::pair{"MSChart4", 5}, {"MSChart5", 6}, {"MSChart6", 7}}) {
      const auto p = points(r, nom);
      QCOMPARE(static_cast<int>(p.size()), g.Rows() - 1);
      for (int l = 1; l < g.Rows(); ++l) {
        QCOMPARE(p[static_cast<size_t>(l - 1)].first, Val(g.TextMatrix(l, colonne).toStdString()));
        QCOMPARE(p[static_cast<size_t>(l - 1)].second, Val(g.TextMatrix(l, 0).toStdString()));
      }
    }
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"tvqgrid1.txt", "tvqpres1.txt", "tvqres1.txt"});
    Session::instance().Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
    main_->resize(1200, 900);
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void tableListingAndChartsFollowTheCases() {
    // The program's own curve colours, whose first is the red ple* is drawn in.
    Session::instance().graphes().Couleurs_Courbes = readCurveColours(std::string(GELVA_DATA_DIR) + "/couleurs.dat");
    FrmTarvelo* w = calcule();
    QVERIFY(w);
    QVERIFY(w->Command38->isEnabled());
    dialogs_->messages.clear();
    clic(w->Command38);
    results::Form10* r = results::Form10::loaded();
    QVERIFY(r);
    QVERIFY(dialogs_->messages.empty());
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
    for (int t = 0; t < results::Form10::kTabs; ++t)
      QCOMPARE(r->SSTab1()->isTabVisible(t), t == 0 || t == 1 || t == 3 || t == 6);
    QCOMPARE(r->SSTab1()->tabText(0), Session::instance().TabTXT(960));

    // First case: one row at Zd, no row for the separator's extra "1".
    QCOMPARE(r->ongletListing().Text1()->text(), QString("1"));
    QCOMPARE(GridAdapter(r->ongletTableau().Grid1()).Rows(), 2);
    QCOMPARE(Val(GridAdapter(r->ongletTableau().Grid1()).TextMatrix(1, 0).toStdString()), -0.5);
    const QString premier = GridAdapter(r->ongletTableau().Grid1()).TextMatrix(1, 5);
    const QString listing = r->ongletListing().RichTextBox1()->toPlainText();
    QVERIFY(!listing.isEmpty());
    verifieGraphes(r);
    QCOMPARE(r->graphe("MSChart4")->modele().axes[0].titre, Session::instance().TabTXT(963).toStdString());
    QCOMPARE(r->graphe("MSChart6")->modele().axes[1].titre, Session::instance().TabTXT(944).toStdString());
    QVERIFY(!r->findChild<QLabel*>("Label7")->isHidden());
    QVERIFY(!r->findChild<QLabel*>("Label7")->text().isEmpty());
    QVERIFY(r->graphe("MSChart7")->isHidden());
    QVERIFY(r->quantites().Combo15()->isHidden());

    // The pressuremeter chart and the sketch of the window. "Calculer" alone, without
    // "Evaluer", drew the chart: the profile and the zone at ple*, each level named once.
    const charts::ModeleGraphe& pressio = w->tvqChart->modele();
    QVERIFY(pressio.valeur(4, 0));
    QCOMPARE(pressio.valeur(1, 2), std::optional<double>(w->resultats().Ple_Etoile_Tarvelo));
    QCOMPARE(QString::fromStdString(pressio.etiquettePoint(6, 4)), Session::instance().TabTXT(869));
    QCOMPARE(r->graphe("Graphimprim")->modele().donnees(), pressio.donnees());
    QCOMPARE(r->graphe("Graphimprim")->modele().etiquettePoint(6, 4), pressio.etiquettePoint(6, 4));
    // Each curve in the colour the window draws it, the profile and ple* not swapped.
    const CouleursCourbes& table = Session::instance().graphes().Couleurs_Courbes;
    const std::vector<charts::Couleur> couleurs = charts::couleursDesCourbes(pressio, table);
    QCOMPARE(charts::couleursDesCourbes(r->graphe("Graphimprim")->modele(), table), couleurs);
    QCOMPARE(couleurs.at(1), charts::RGB(255, 0, 0));
    QVERIFY(couleurs.at(0) != couleurs.at(1));
    // At the window's scales, whatever the copy's size, and with the profile's markers.
    const charts::Disposition fenetre = w->tvqChart->disposition();
    const charts::Disposition copie = r->graphe("Graphimprim")->disposition();
    QVERIFY(r->graphe("Graphimprim")->size() != w->tvqChart->size());
    QCOMPARE(copie.echelleX.minimum, fenetre.echelleX.minimum);
    QCOMPARE(copie.echelleX.maximum, fenetre.echelleX.maximum);
    QCOMPARE(copie.echelleY.minimum, fenetre.echelleY.minimum);
    QCOMPARE(copie.echelleY.maximum, fenetre.echelleY.maximum);
    QVERIFY(pressio.serie(1)->marquesVisibles);
    QVERIFY(r->graphe("Graphimprim")->modele().serie(1)->marquesVisibles);
    QCOMPARE(r->graphe("Graphimprim")->modele().serie(1)->styleMarque, pressio.serie(1)->styleMarque);
    QVERIFY(r->ongletCroquis().Picture3()->picture());
    QVERIFY(r->sketch());
    // On the window's scale, 500 twips taller (3015 x 3275 twips in 201 x 185 pixels), the sketch
    // stands 500 twips lower than on the window: the slab base (y = 2280) at row 129, its last
    // line of text above the picture's bottom; the study title alone above row 30.
    QImage image(201, 185, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      r->sketch()->paint(p, QRectF(image.rect()));
    }
    const auto sombres = [&](int y0, int y1, int x0, int x1) {
      int n = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += qGray(image.pixel(x, y)) < 128;
      return n;
    };
    int base = 0;
    for (int y = 127; y <= 131; ++y) base = std::max(base, sombres(y, y, 85, 165));
    QVERIFY(base >= 70);
    QVERIFY(sombres(0, 30, 0, 200) > 0);
    QVERIFY(sombres(176, 184, 0, 200) == 0);

    // ">>": the second case everywhere.
    clic(r->ongletListing().Command6());
    QCOMPARE(r->ongletListing().Text1()->text(), QString("2"));
    QCOMPARE(GridAdapter(r->ongletTableau().Grid1()).Rows(), 2);
    QVERIFY(GridAdapter(r->ongletTableau().Grid1()).TextMatrix(1, 5) != premier);
    QVERIFY(r->ongletListing().RichTextBox1()->toPlainText() != listing);
    verifieGraphes(r);
  }

  // A result file deleted since the run: the box a replaced one shows, and no results window
  // half filled or left from before.
  void aMissingResultFileIsNamedAndNothingShown() {
    for (const char* deleted : {"calc.Gli", "calc.G01"}) {
      cleanup();
      init();
      FrmTarvelo* w = calcule();
      QVERIFY(w && w->Command38->isEnabled());
      std::filesystem::remove(folder_->root() / deleted);
      dialogs_->messages.clear();
      clic(w->Command38);
      QCOMPARE(dialogs_->messages.size(), size_t{1});
      QCOMPARE(dialogs_->messages[0].text,
               Session::instance().TabERR(gelva::testing::msg::kResultatsPerimes).arg("TARVELO"));
      QVERIFY2(!w->Command38->isEnabled(), deleted);
      QVERIFY(!results::Form10::loaded());
      QVERIFY(!Session::instance().isLoaded("frmAttend"));
      QVERIFY(w->isEnabled());
    }
  }
};

QTEST_MAIN(ResultatsTarveloTest)
#include "resultats_tarvelo_uitest.moc"
