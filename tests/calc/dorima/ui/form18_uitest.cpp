#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QPointer>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/text_writer.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/form18.h"
#include "calc/dorima/ui/form43.h"
#include "calc/dorima/ui/form57.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "modules/ui/coordinate_boxes.h"
#include "widgets/ui/grid_adapter.h"
#include "scene3d/scene_store.h"
#include "soildb/ui/database_links.h"
#include "message_numbers.h"
#include "app/ui/row_gestures.h"
#include "soildb/layer_references.h"
#include "soildb/regles_copie.h"

namespace msg = gelva::testing::msg;
namespace gestes = gelva::testing::gestes;

using namespace gelva;
using namespace gelva::dorima;
using gelva::testing::closeAsTheUser;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// The changes of the layer rows a model option is clicked over, and the ways out after it.
constexpr const char* kChangementsLignes[] = {"ligne 1 supprimee", "ligne inseree", "projet neuf, une couche tapee"};
constexpr const char* kSorties[] = {"Annuler", "Valider", "Enregistrer, Oui", "Enregistrer, Non", "Enregistrer, Annuler"};

// The DORIMA window driven as a user would, by the names of its controls.
class Form18Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  DonneesDorima& donnees() {
    return Session::instance().projet.sectionAs<SectionDorima>(ModuleId::Dorima)->donnees();
  }
  Form18* ouvre() {
    Session::instance().moduleWindows().affiche(2);
    return Form18::loaded();
  }
  // The window over the fixtures with three Argile layers, bases -1, -2 and -3, the stresses
  // taken from another module's results (null when it does not open).
  Form18* ouvreTroisCouches() {
    copieFixtures();
    Form18* f = ouvre();
    if (!f) return nullptr;
    f->Text5->setText("0");
    for (int i = 1; i <= 3; ++i) ligne(f->Grid1, i, {"Argile", QString::number(-i), "0.3", "18", "0.6"});
    f->Option4->click();
    return f;
  }
  void ferme() {
    Session::instance().moduleWindows().unload(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void clic(QWidget* w, const char* bouton) {
    auto* b = w->findChild<QPushButton*>(bouton);
    QVERIFY2(b, bouton);
    b->click();
  }
  static void ligne(QTableWidget* grid, int row, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
  }
  static QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  static void tape(QLineEdit* e, const QString& texte) {
    e->clear();
    QTest::keyClicks(e, texte);
  }

  // Two piles' mesh, reference 0, water -1, two oedometric layers, supplements typed.
  void remplit(Form18* f) {
    f->Text1->setText("Culée C1");
    f->Text2->setText("2");
    f->Text3->setText("3");
    f->Text5->setText("0");
    f->Text6->setText("-1");
    f->Text7->setText("10");
    ligne(f->Grid1, 1, {"Argile", "-4", "0.3", "18", "0.6", "0.02", "2", "0.2"});
    ligne(f->Grid1, 2, {"Sable", "-10", "0.25", "19", "0.6", "", "", ""});
    f->Option4->click();
    f->Text4->setText("10");
    f->Text8->setText("1");
    ligne(f->Grid2, 1, {"", "25"});
    ligne(f->Grid2, 2, {"", "12.5"});
    f->Option2->click();
  }

  void baseDeuxSols() {
    soildb::BaseSols& b = Session::instance().projet.Base;
    b.Nb_Sols = 2;
    b.Noms_Sols[1] = "Argile";
    b.Noms_Sols[2] = "Sable";
    b.Caract_Sols[soildb::kKTanDelta][1] = "0.3";
    b.Caract_Sols[soildb::kWetUnitWeight][1] = "18";
    b.Caract_Sols[soildb::kYoungModulus][1] = "5000";
    b.Caract_Sols[soildb::kPoissonRatio][1] = "0.33";
  }

  // The fixture files of the imports, in a study folder of the test.
  fs::path etudes() const { return folder_->root() / "etudes"; }
  void copieFixtures() {
    fs::create_directories(etudes());
    for (const char* f : {"remblai.cvr", "remblai.A01", "pieu.B02"})
      fs::copy_file(fs::path(GELVA_FIXTURES) / "calc/dorima" / f, etudes() / f);
  }
  // The CALVORIN data as their block holds them.
  static std::string bloc(const calvorin::DonneesCalvorin& d) {
    TextWriter w;
    calvorin::Ecrit_Calvorin(d, w, calvorin::FormeBloc::Projet);
    return w.content();
  }
  // The captions of `w` that the window cuts: a text wider than its control, a control that
  // leaves its parent.
  static QStringList captionsCut(QWidget* w) {
    QStringList cut;
    // A window laid out smaller than its contents need squeezes them.
    const QSize need = w->minimumSizeHint();
    if (need.width() > w->width() || need.height() > w->height())
      cut << QString("%1 needs %2 x %3").arg(w->objectName()).arg(need.width()).arg(need.height());
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->isVisibleTo(w) || !c->parentWidget()) continue;
      const QRect inParent = c->parentWidget()->rect();
      if (!inParent.contains(c->geometry()) && !qobject_cast<QTabWidget*>(c->parentWidget()->parentWidget()))
        if (!c->parentWidget()->inherits("QAbstractScrollArea") && !c->parentWidget()->inherits("QTabBar"))
          cut << c->objectName() + " leaves " + c->parentWidget()->objectName();
      QString text;
      int room = c->width();
      if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && l->pixmap().isNull()) {
        text = l->text();
        room = l->contentsRect().width();
      } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
        text = b->text();
        if (b->sizeHint().width() > b->width()) cut << b->objectName() + " \"" + text + "\"";
        continue;
      }
      if (!text.isEmpty() && c->fontMetrics().horizontalAdvance(text) > room)
        cut << c->objectName() + " \"" + text + "\"";
    }
    return cut;
  }

  static void choisit(QListWidget* liste, const QString& nom) {
    const auto items = liste->findItems(nom, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(nom));
    liste->setCurrentItem(items.first());
  }

  // --- the model option over rows changed and not validated

  // The database of the model option's cases: Limon and Marne, with the values their rows show.
  void baseLimonMarne() {
    soildb::BaseSols& b = Session::instance().projet.Base;
    b.Nb_Sols = 2;
    const std::array<std::pair<const char*, std::array<const char*, 7>>, 2> couches = {{
        {"Limon", {"0.3", "18", "0.02", "2", "0.2", "5000", "0.33"}},
        {"Marne", {"0.28", "19", "0.03", "3", "0.3", "20000", "0.3"}},
    }};
    const std::array<int, 7> caracteristiques = {soildb::kKTanDelta,       soildb::kWetUnitWeight,
                                                 soildb::kCompressibility, soildb::kOverconsolidation,
                                                 soildb::kVirginCompression, soildb::kYoungModulus,
                                                 soildb::kPoissonRatio};
    for (size_t i = 0; i < couches.size(); ++i) {
      b.Noms_Sols[i + 1] = couches[i].first;
      for (size_t k = 0; k < caracteristiques.size(); ++k)
        b.Caract_Sols[size_t(caracteristiques[k])][i + 1] = couches[i].second[k];
    }
  }
  // A layer row as the layer chooser names it (0: the independent layer), then its values
  // typed with the keys, and its supplement.
  static void coucheTapee(Form18* f, int row, int couche, const QStringList& valeurs, const QString& supplement) {
    GridAdapterTexts t{GridAdapter(f->Grid1)};
    soildb::Valide_Choix_Couche(t, 2, f->Option7->isChecked() ? 1 : 0, row, 1, couche, Session::instance().projet.Base);
    for (int k = 0; k < valeurs.size(); ++k) gestes::tape(f->Grid1, row, k + 2, valeurs[k]);
    if (!supplement.isEmpty()) gestes::tape(f->Grid2, row, 2, supplement);
  }
  // An option clicked on its round mark, which takes the click whatever the caption's length.
  static void coche(QRadioButton* o) {
    gestes::montrePage(o);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->height() / 2, o->height() / 2));
    QVERIFY2(o->isChecked(), qPrintable(o->objectName()));
  }
  // Rows 1 to 5 of the layer grid as shown: name, values, link, then the row's supplement.
  static QStringList lignesAffichees(Form18* f) {
    GridAdapterTexts t{GridAdapter(f->Grid1)};
    QStringList lignes;
    for (int r = 1; r <= 5; ++r) {
      QStringList l;
      for (int c = 1; c <= 8; ++c) l << cell(f->Grid1, r, c);
      l << QString::number(soildb::lienPorte(t, r)) << cell(f->Grid2, r, 2);
      if (!l.join("").remove("-1").isEmpty()) lignes << l.join(" | ");
    }
    return lignes;
  }
  // The DORIMA block of a project file, from its heading to the next module's: the heading,
  // the presence, the title, the mesh, the levels, the counts, the layers, Q1, the supplements.
  static QStringList blocDorima(const fs::path& fichier) {
    QFile file(QString::fromStdString(fichier.string()));
    if (!file.open(QIODevice::ReadOnly)) return {"illisible"};
    const QStringList lignes = QString::fromLatin1(file.readAll()).split("\r\n");
    QStringList bloc;
    bool dedans = false;
    for (const QString& l : lignes) {
      if (l.startsWith("DONNEES ")) dedans = l.startsWith("DONNEES DORIMA");
      if (dedans) bloc << l;
    }
    return bloc;
  }
  static QByteArray octets(const fs::path& fichier) {
    QFile file(QString::fromStdString(fichier.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"drmgrid1.txt", "drmgrid2.txt"});
    Session::instance().Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
  }

  void cleanup() {
    for (const char* d : {"Form43", "Form57"}) Session::instance().unload(d);
    ferme();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void filledWindowValidatesSavesAndReopens() {
    Form18* f = ouvre();
    QVERIFY(f);
    QCOMPARE(Session::instance().Module_Courant, 2);
    QCOMPARE(cell(f->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(cell(f->Grid1, 0, 6), QString("Cse0"));
    QCOMPARE(cell(f->Grid1, 3, 0), QString(" 3"));
    QCOMPARE(cell(f->Grid2, 0, 2), QString::fromUtf8("Supplément (kPa)"));
    QCOMPARE(f->Text7->text(), QString(" 10"));
    QVERIFY(f->Option3->isChecked());
    QVERIFY(f->Frame4->isHidden());
    remplit(f);
    clic(f, "Command15");
    QCOMPARE(messages().join("|"), QString());
    const DonneesDorima& d = donnees();
    QCOMPARE(d.Nb_Couches_Dorima, 2);
    QCOMPARE(d.Maille_D2_Dorima, 3.0);
    QCOMPARE(d.Option_Hc_Dorima, int(kHcSigmaZero));
    QCOMPARE(d.Supplements_Dorima[2], std::string("12.5"));
    QCOMPARE(d.Couches[2].col[kCoteBase], std::string("-10"));
    // Nine piles of two layers: the scene of the validated data.
    QCOMPARE(Session::instance().scene3D().Scene_Nb_Polylignes(), 170 + 6);
    const DonneesDorima avant = d;

    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "culee").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const QString chemin = QString::fromStdString(Session::instance().projet.Chemin_Projet);
    ferme();
    donnees() = DonneesDorima{};
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(chemin, QFileInfo(chemin).absolutePath()));
    QCOMPARE(donnees(), avant);
    f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->Text1->text(), QString::fromUtf8("Culée C1"));
    QCOMPARE(f->Text3->text(), QString(" 3"));
    QCOMPARE(f->Text6->text(), QString("-1"));
    QVERIFY(f->Option2->isChecked());
    QVERIFY(f->Option4->isChecked());
    QVERIFY(!f->Frame4->isHidden());
    QCOMPARE(cell(f->Grid2, 2, 2), QString("12.5"));
    QCOMPARE(cell(f->Grid2, 2, 1), QString("-10"));
    // No database: both layers show as the independent layer.
    QCOMPARE(cell(f->Grid1, 1, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QCOMPARE(cell(f->Grid1, 1, 8), QString("0.2"));
  }

  void gridFaultsShowTheirMessageAndTab() {
    Form18* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command15");
    const DonneesDorima valide = donnees();
    struct Cas {
      const char* nom;
      std::function<void()> prepare;
      QString message;
      int onglet;
      int code;
    };
    const Cas cases[] = {
        {"a named row after an empty one", [&] { ligne(f->Grid1, 4, {"Limon", "-12", "0.2", "18", "0.6"}); },
         err(55), 1, 1},
        {"a required value left empty, named", [&] { ligne(f->Grid1, 2, {"Sable", "-10", "0.25", ""}); },
         err(55) + "\n2 : " + GridAdapter(f->Grid1).TextMatrix(0, 4).trimmed(), 1, 1},
        {"a supplement after an empty row", [&] { ligne(f->Grid2, 4, {"", "3"}); }, err(56), 2, 2},
        // A field is judged before anything is stored: the record, the saved file and the 3D
        // view keep the values that passed.
        {"a field beyond the doubles", [&] { f->Text2->setText("1e400"); }, err(180) + "d suivant X", 0,
         kValeurInvalide},
        {"a field that is not wholly a number", [&] { f->Text3->setText("2,5x"); }, err(179) + "d' suivant Y", 0,
         kValeurInvalide},
    };
    for (const Cas& c : cases) {
      clic(f, "Command17");  // "Annuler": the validated data again
      c.prepare();
      dialogs_->messages.clear();
      f->SSTab1->setCurrentIndex(3);
      clic(f, "Command2");
      QCOMPARE(messages(), QStringList{c.message});
      QCOMPARE(f->SSTab1->currentIndex(), c.onglet);
      QCOMPARE(Session::instance().Code_Erreur_Saisie, c.code);
      QCOMPARE(donnees(), valide);
    }
    // The empty cell is the current one.
    clic(f, "Command17");
    ligne(f->Grid1, 2, {"Sable", "-10", "0.25", ""});
    clic(f, "Command2");
    QCOMPARE(GridAdapter(f->Grid1).Row(), 2);
    QCOMPARE(GridAdapter(f->Grid1).Col(), 4);

    // A faulty field is the only fault said; the range checks run on data that passed, and
    // their refusal stores nothing either.
    clic(f, "Command17");
    dialogs_->messages.clear();
    f->Text2->setText("2,5x");
    f->Text7->setText("0");
    clic(f, "Command2");
    QCOMPARE(messages(), QStringList{err(179) + "d suivant X"});
    QCOMPARE(donnees(), valide);
    f->Text2->setText("2");
    dialogs_->messages.clear();
    clic(f, "Command2");
    QCOMPARE(messages(), QStringList{err(57)});
    QCOMPARE(Session::instance().Code_Erreur_Saisie, int(kPoidsEauNul));
    QCOMPARE(donnees(), valide);
    QCOMPARE(f->Text7->text(), QString("0"));
  }

  // One refusal, one box naming every fault: two range checks failing together; and with no
  // layer at all, the box says so and names the module (the layer base the reference level is
  // measured against does not exist), for Valider and for both imports, which then open nothing.
  void aRefusalIsOneBoxNamingEveryFault() {
    Form18* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Text5->setText("-4");  // at the base of layer 1
    f->Text7->setText("0");
    dialogs_->messages.clear();
    clic(f, "Command2");
    QCOMPARE(messages(), QStringList{err(15) + "\n\n" + err(57)});
    QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
    QCOMPARE(Session::instance().Code_Erreur_Saisie, int(kPoidsEauNul));

    ferme();
    f = ouvre();
    f->Option4->click();  // supplements by layer: the imports shown
    const QString sansCouche = err(msg::kSansCoucheModule) + "DORIMA.";
    for (const char* bouton : {"Command2", "Command22", "Command26"}) {
      dialogs_->messages.clear();
      clic(f, bouton);
      QCOMPARE(messages(), QStringList{sansCouche});
      QVERIFY(!Form43::loaded() && !Form57::loaded());
    }
  }

  // A grid template that cannot be read is said when the window first fills, naming the file,
  // and not again when it fills anew; the other grid keeps its headings.
  void aMissingHeadingTemplateIsSaidOncePerWindow() {
    fs::remove(folder_->program() / "modules" / "Francais" / "drmgrid2.txt");
    Form18* f = ouvre();
    QVERIFY(f);
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages()[0].contains("drmgrid2.txt"), qPrintable(messages()[0]));
    QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Critical);
    QVERIFY(!cell(f->Grid1, 0, 1).isEmpty());
    dialogs_->messages.clear();
    clic(f, "Command17");  // "Annuler" fills the window again
    QCOMPARE(messages(), QStringList{});
  }

  void tabValiderShowsTheLayerBasesBesideTheSupplements() {
    Form18* f = ouvre();
    QVERIFY(f);
    remplit(f);
    ligne(f->Grid2, 5, {"-99", ""});
    clic(f, "Command12");
    QCOMPARE(cell(f->Grid2, 1, 1), QString("-4"));
    QCOMPARE(cell(f->Grid2, 2, 1), QString("-10"));
    QCOMPARE(cell(f->Grid2, 5, 1), QString());
    QCOMPARE(cell(f->Grid2, 2, 2), QString("12.5"));
  }

  void optionsAndNavigation() {
    Form18* f = ouvre();
    QVERIFY(f);
    f->Option4->click();
    for (const char* nom : {"Frame4", "Command13", "Command22", "Command26", "Label14", "Text8"})
      QVERIFY2(!f->findChild<QWidget*>(nom)->isHidden(), nom);
    f->Option3->click();
    for (const char* nom : {"Frame4", "Command13", "Command22", "Command26", "Label14", "Text8"})
      QVERIFY2(f->findChild<QWidget*>(nom)->isHidden(), nom);

    struct Pas {
      int depuis;
      const char* bouton;
      int vers;
    };
    for (const Pas& p : {Pas{0, "Command3", 1}, Pas{1, "Command5", 2}, Pas{2, "Command10", 3}, Pas{3, "Command14", 0},
                         Pas{0, "Command18", 3}, Pas{1, "Command6", 0}, Pas{2, "Command11", 1}, Pas{3, "Command16", 2}}) {
      f->SSTab1->setCurrentIndex(p.depuis);
      clic(f, p.bouton);
      QCOMPARE(f->SSTab1->currentIndex(), p.vers);
    }

    // A negative spacing is told at once; a lone minus sign is not.
    dialogs_->messages.clear();
    tape(f->Text2, "-");
    QVERIFY(messages().isEmpty());
    tape(f->Text3, "-1");
    QCOMPARE(messages(), QStringList{err(65)});
    // A typed comma is a decimal point.
    tape(f->Text4, "12,5");
    QCOMPARE(f->Text4->text(), QString("12.5"));

    // Hints: messages for the frames, interface texts for the buttons.
    QString aide;
    Session::instance().statusHelpSink = [&aide](const QString& t) { aide = t; };
    // The HALIKO import beside the CALVORIN one says its own, not the CALVORIN one's.
    for (auto [nom, texte] : {std::pair{"Frame2", err(59)}, std::pair{"Grid1", err(63)},
                              std::pair{"Command19", Session::instance().TabTXT(696)},
                              std::pair{"Command22", Session::instance().TabTXT(697)},
                              std::pair{"Command26", QString::fromUtf8("Importer les contraintes depuis les résultats Haliko.")}}) {
      QMouseEvent survol(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(f->findChild<QWidget*>(nom), &survol);
      QCOMPARE(aide, texte);
    }
    Session::instance().statusHelpSink = nullptr;
  }

  void modelSwitchTakesTheDatabaseValues() {
    baseDeuxSols();
    Form18* f = ouvre();
    QVERIFY(f);
    ligne(f->Grid1, 1, {"Argile", "-4", "0.3", "18", "0.6", "0.02", "2", "0.2"});
    f->Option7->click();
    // Shown only: the module data take the model and the layer at Valider.
    QCOMPARE(donnees().Modele_Dorima, int16_t(kOedometrique));
    QCOMPARE(donnees().Nb_Couches_Dorima, 0);
    QCOMPARE(cell(f->Grid1, 0, 6), QString("E"));
    QCOMPARE(cell(f->Grid1, 0, 8), QString());
    QVERIFY(GridAdapter(f->Grid1).ColWidth(8) <= 1);
    QCOMPARE(cell(f->Grid1, 1, 6), QString("5000"));
    QCOMPARE(cell(f->Grid1, 1, 7), QString("0.33"));
    f->Option6->click();
    QVERIFY(GridAdapter(f->Grid1).ColWidth(8) > 1);
    QCOMPARE(cell(f->Grid1, 0, 8), QString("Cce0"));
    QCOMPARE(cell(f->Grid1, 1, 8), QString("0.2"));
    // The database has no oedometric values: those shown stay.
    QCOMPARE(cell(f->Grid1, 1, 6), QString("5000"));

    // The coherence check at the validation compares the values the database holds.
    int questions = 0;
    class Compte final : public CoherenceQuestion {
     public:
      explicit Compte(int& n) : n_(n) {}
      int choose(QWidget*, int module, int, int) override {
        ++n_;
        return module == 2 ? 1 : 3;
      }

     private:
      int& n_;
    };
    Session::instance().soilDatabase().setCoherenceQuestion(std::make_unique<Compte>(questions));
    ligne(f->Grid1, 1, {"Argile", "-4", "0.4", "18", "0.6"});
    clic(f, "Command7");
    QCOMPARE(questions, 1);
  }

  // A model option clicked over layer rows deleted, inserted or typed and not validated shows
  // the model's headings and values; the module data keep the stored layers, their links and
  // supplements until Valider or the Oui of a save stores what is shown; Annuler shows the
  // stored data again whole, and a save then writes the stored data byte for byte.
  void modelOptionStoresNothingBeforeValider_data() {
    QTest::addColumn<int>("changement");
    QTest::addColumn<int>("sortie");
    for (int c = 0; c < int(std::size(kChangementsLignes)); ++c)
      for (int s = 0; s < int(std::size(kSorties)); ++s)
        QTest::newRow(qPrintable(QString("%1, %2").arg(kChangementsLignes[c], kSorties[s]))) << c << s;
  }
  void modelOptionStoresNothingBeforeValider() {
    QFETCH(int, changement);
    QFETCH(int, sortie);
    const QStringList A = {"-4", "0.3", "18", "0.6", "0.02", "2", "0.2"};
    const QStringList B = {"-7", "0.28", "19", "0.5", "0.03", "3", "0.3"};
    const QStringList C = {"-10", "0.25", "20", "0.4", "0.01", "1.5", "0.1"};
    const QStringList N = {"-5", "0.3", "18", "0.7", "0.02", "2", "0.2"};
    struct Changement {
      bool stockees;  // Limon, Marne and an independent layer validated and saved first
      std::function<void(Form18*)> fait;
    };
    const Changement changements[] = {
        {true,
         [](Form18* f) {
           gestes::choisitLigne(f->Grid1, 1);
           QVERIFY(gestes::commande(f->Grid1, 1, 1, "Supprimer"));
         }},
        {true,
         [&N](Form18* f) {
           gestes::choisitLigne(f->Grid1, 2);
           QVERIFY(gestes::commande(f->Grid1, 2, 1, "Insérer"));
           coucheTapee(f, 2, 1, N, "15");
         }},
        {false, [&A](Form18* f) { coucheTapee(f, 1, 1, A, {}); }},
    };
    enum class Fin { Annuler, Valider, EnregistrerOui, EnregistrerNon, EnregistrerAnnuler };
    struct Action {
      Fin fin;
      bool stocke;  // what is shown reaches the data and the file
    };
    const Action actions[] = {{Fin::Annuler, false},
                              {Fin::Valider, true},
                              {Fin::EnregistrerOui, true},
                              {Fin::EnregistrerNon, false},
                              {Fin::EnregistrerAnnuler, false}};
    static_assert(std::size(changements) == std::size(kChangementsLignes) && std::size(actions) == std::size(kSorties));
    const Changement& ch = changements[changement];
    const Action& a = actions[sortie];
    const QString cas = QTest::currentDataTag();
    baseLimonMarne();
    Form18* f = ouvre();
    QVERIFY(f);
    if (ch.stockees) {
      f->Text5->setText("0");
      coche(f->Option4);
      coucheTapee(f, 1, 1, A, "10");
      coucheTapee(f, 2, 2, B, "20");
      coucheTapee(f, 3, 0, C, "30");
      QVERIFY(gestes::appuie(f->Command7));
      QVERIFY2(messages().isEmpty(), qPrintable(cas + ": " + messages().join("|")));
      QCOMPARE(donnees().Nb_Couches_Dorima, 3);
    }
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "modele").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const fs::path chemin = Session::instance().projet.Chemin_Projet;
    const QByteArray avant = octets(chemin);
    const QStringList stockees = lignesAffichees(f);

    ch.fait(f);
    coche(f->Option7);
    QCOMPARE(cell(f->Grid1, 0, 6), QString("E"));
    const QStringList montrees = lignesAffichees(f);
    QVERIFY2(montrees != stockees, qPrintable(cas));

    dialogs_->messages.clear();
    const std::map<Fin, MsgAnswer> reponses = {{Fin::EnregistrerOui, MsgAnswer::Yes},
                                               {Fin::EnregistrerNon, MsgAnswer::No},
                                               {Fin::EnregistrerAnnuler, MsgAnswer::Cancel}};
    if (a.fin == Fin::Annuler) QVERIFY(gestes::appuie(f->Command25));
    if (a.fin == Fin::Valider) QVERIFY(gestes::appuie(f->Command7));
    if (reponses.count(a.fin)) dialogs_->answers.push_back(reponses.at(a.fin));
    const bool ecrit = main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Click();
    QCOMPARE(ecrit, a.fin != Fin::EnregistrerAnnuler);
    // Only a save over edits not validated asks, once.
    const QString question = err(msg::kNonValidees).section("%1", 0, 0);
    QCOMPARE(int(std::count_if(dialogs_->messages.begin(), dialogs_->messages.end(),
                               [&](const auto& m) { return m.text.startsWith(question); })),
             int(reponses.count(a.fin)));

    // The window: the stored layers back after Annuler, what was shown otherwise.
    QVERIFY2(lignesAffichees(f) == (a.fin == Fin::Annuler ? stockees : montrees),
             qPrintable(cas + ":\n" + lignesAffichees(f).join("\n") + "\n/\n" + stockees.join("\n") + "\n/\n" + montrees.join("\n")));
    QCOMPARE(f->Option7->isChecked(), a.fin != Fin::Annuler);

    // The file: as it was, or holding the rows shown, their links and supplements.
    if (!a.stocke) {
      QVERIFY2(octets(chemin) == avant, qPrintable(cas + ":\n" + blocDorima(chemin).join("\n")));
      return;
    }
    const QStringList bloc = blocDorima(chemin);
    QVERIFY2(bloc.size() > 7 + montrees.size(), qPrintable(cas + ":\n" + bloc.join("\n")));
    const auto mots = [](const QString& l) { return l.split(' ', Qt::SkipEmptyParts); };
    QCOMPARE(mots(bloc[5]), (QStringList{QString::number(montrees.size()), "0", "1"}));
    QStringList supplements;
    for (int r = 0; r < montrees.size(); ++r) {
      const QStringList champs = montrees[r].split(" | ");
      QStringList attendu = champs.mid(1, 7);
      for (QString& v : attendu)
        if (v.isEmpty()) v = "/";
      attendu << champs[8];
      QVERIFY2(mots(bloc[6 + r]) == attendu, qPrintable(cas + ": " + bloc[6 + r] + " / " + attendu.join(" ")));
      supplements << (champs[9].isEmpty() ? "/" : champs[9]);
    }
    if (ch.stockees) QCOMPARE(mots(bloc[7 + montrees.size()]), supplements);
  }

  // The third model value typed under the oedometric model stays hidden under the linear
  // elastic one, in the file and through its reading: the oedometric model shows it again
  // after the project is opened again, as it does within the session.
  void hiddenThirdValueComesBackAfterReopening() {
    Form18* f = ouvre();
    QVERIFY(f);
    remplit(f);
    coche(f->Option7);
    QVERIFY(gestes::appuie(f->Command7));
    QCOMPARE(messages().join("|"), QString());
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "cache").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const QString chemin = QString::fromStdString(Session::instance().projet.Chemin_Projet);
    QVERIFY(blocDorima(chemin.toStdString()).join("\n").contains("-4 0.3 18 0.6 0.02 2 0.2 "));
    ferme();
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(chemin, QFileInfo(chemin).absolutePath()));
    f = ouvre();
    QVERIFY(f);
    QVERIFY(f->Option7->isChecked());
    coche(f->Option6);
    QCOMPARE(cell(f->Grid1, 0, 8), QString("Cce0"));
    QCOMPARE(cell(f->Grid1, 1, 8), QString("0.2"));
  }

  void calvorinImportFillsQ1AndTheSupplementsAndLeavesTheProjectsData() {
    copieFixtures();
    auto& calvorin = Session::instance().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
    calvorin.Titre_Calvorin = "Projet";
    calvorin.Nb_Points_Calvorin = 1;
    const std::string projet = bloc(calvorin);
    Form18* f = ouvre();
    QVERIFY(f);
    f->Text5->setText("0");
    ligne(f->Grid1, 1, {"Argile", "-1", "0.3", "18", "0.6"});
    ligne(f->Grid1, 2, {"Argile", "-2", "0.3", "18", "0.6"});
    ligne(f->Grid1, 3, {"Argile", "-3", "0.3", "18", "0.6"});
    f->Option4->click();
    ligne(f->Grid2, 1, {"", "7"});
    clic(f, "Command22");
    Form43* d = Form43::loaded();
    QVERIFY(d);
    QVERIFY(d->isWindow());
    // Opened before any file is read, the boxes already hold a coordinate whole.
    const QStringList cut = gelva::testing::boxesCutting(*d, "-5.00E+00");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    QCOMPARE(donnees().Nb_Couches_Dorima, 3);  // validated first
    QVERIFY(!d->Command1->isEnabled());
    // Quitter before a file is chosen changes nothing.
    QVERIFY(d->setDossier(QString::fromStdString(etudes().string())));
    QCOMPARE(d->File1->count(), 1);
    choisit(d->File1, "remblai.cvr");
    QCOMPARE(d->Label8->text(), QString::fromUtf8("Remblai d'accès"));
    QCOMPARE(d->Combo1->count(), 2);
    QCOMPARE(d->Label7->text(), QString("0"));
    QCOMPARE(d->lignes().size(), size_t(6));
    QCOMPARE(cell(d->Grid1, 6, 2), QString("60"));
    QCOMPARE(bloc(calvorin), projet);
    d->Combo1->setCurrentIndex(1);
    emit d->Combo1->activated(1);
    QCOMPARE(d->Label5->text(), QString("-2.5"));
    QCOMPARE(d->lignes().size(), size_t(2));
    d->Combo1->setCurrentIndex(0);
    emit d->Combo1->activated(0);
    clic(d, "Command1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form43::loaded());
    QCOMPARE(f->Text4->text(), QString("100"));
    QCOMPARE(cell(f->Grid2, 1, 2), QString("80"));
    QCOMPARE(cell(f->Grid2, 2, 2), QString("65"));
    QCOMPARE(cell(f->Grid2, 3, 1), QString("-3"));
    QCOMPARE(cell(f->Grid2, 3, 2), QString("60"));
    QCOMPARE(bloc(calvorin), projet);
    // The data take them at the next validation.
    QCOMPARE(donnees().Q1_Dorima, 0.0);
    clic(f, "Command12");
    QCOMPARE(donnees().Q1_Dorima, 100.0);
    QCOMPARE(donnees().Supplements_Dorima[2], std::string("65"));

    // "Quitter" after reading another file leaves the project's CALVORIN data too.
    clic(f, "Command22");
    d = Form43::loaded();
    QVERIFY(d->setDossier(QString::fromStdString(etudes().string())));
    choisit(d->File1, "remblai.cvr");
    clic(d, "Command2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form43::loaded());
    QCOMPARE(bloc(calvorin), projet);
  }

  // Point 2's profile stops at -1.5: no base of -1, -2 and -3 receives a stress, and the
  // dialog names them rather than giving the deepest one the stress of -1.5.
  void basesWithoutAStressStayEmptyAndAreNamed() {
    Form18* f = ouvreTroisCouches();
    QVERIFY(f);
    clic(f, "Command22");
    Form43* d = Form43::loaded();
    QVERIFY(d && d->setDossier(QString::fromStdString(etudes().string())));
    choisit(d->File1, "remblai.cvr");
    d->Combo1->setCurrentIndex(1);
    emit d->Combo1->activated(1);
    QCOMPARE(d->lignes().size(), size_t(2));
    dialogs_->messages.clear();
    clic(d, "Command1");
    QCOMPARE(messages(), QStringList{err(211) + "-1, -2, -3"});
    for (int r = 1; r <= 3; ++r) QCOMPARE(cell(f->Grid2, r, 2), QString());
    QCOMPARE(f->Text4->text(), QString("50"));
  }

  void unreadableFilesAreReportedAndTransferNothing() {
    copieFixtures();
    fs::remove(etudes() / "remblai.A01");
    ScratchProgramFolder::writeAt(etudes() / "vide.cvr", "titre seul\r\n");
    Form18* f = ouvre();
    QVERIFY(f);
    // A layer for the supplement: data the window accepts, as an import needs.
    f->Text5->setText("0");
    ligne(f->Grid1, 1, {"Argile", "-1", "0.3", "18", "0.6"});
    f->Option4->click();
    ligne(f->Grid2, 1, {"", "7"});
    clic(f, "Command22");
    Form43* d = Form43::loaded();
    QVERIFY2(d, qPrintable(messages().join("|")));
    QVERIFY(d->setDossier(QString::fromStdString(etudes().string())));
    for (const char* nom : {"remblai.cvr", "vide.cvr"}) {
      dialogs_->messages.clear();
      choisit(d->File1, nom);
      QCOMPARE(messages().size(), 1);
      QVERIFY(d->lignes().empty());
      QCOMPARE(d->Label8->text(), QString());
      QVERIFY(!d->Command1->isEnabled());
    }
    clic(d, "Command1");
    QCOMPARE(cell(f->Grid2, 1, 2), QString("7"));
  }

  void halikoImportGivesEachBaseItsOwnStress() {
    Form18* f = ouvreTroisCouches();
    QVERIFY(f);
    f->Text4->setText("20");  // Q1 typed, lying on another tab
    clic(f, "Command26");
    Form57* d = Form57::loaded();
    QVERIFY(d);
    QVERIFY(d->setDossier(QString::fromStdString(etudes().string())));
    QCOMPARE(d->File1->count(), 1);
    choisit(d->File1, "pieu.B02");
    QCOMPARE(d->Label8->text(), QString::fromUtf8("Pieu isolé, essai"));
    QCOMPARE(d->Combo1->count(), 3);
    QCOMPARE(cell(d->Grid1, 2, 1), QString("-1.000"));
    QCOMPARE(d->lignes().size(), size_t(6));
    // A case without rows lists nothing and transfers nothing.
    d->Combo1->setCurrentIndex(2);
    emit d->Combo1->activated(2);
    QCOMPARE(d->lignes().size(), size_t(1));
    d->Combo1->setCurrentIndex(0);
    emit d->Combo1->activated(0);
    dialogs_->messages.clear();
    clic(d, "Command1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form57::loaded());
    // The stress typed is replaced, and said.
    QCOMPARE(messages(), QStringList{err(msg::kQ1Remplacee).arg("20", "100")});
    QCOMPARE(f->Text4->text(), QString("100"));
    QCOMPARE(cell(f->Grid2, 1, 2), QString("90"));
    QCOMPARE(cell(f->Grid2, 2, 2), QString("70"));
    QCOMPARE(cell(f->Grid2, 3, 2), QString("60"));
  }

  // Each import writes into the DORIMA window: that window closed by the user, its transfer
  // says so, writes nothing and stays for the window opened again; the table it read replaced
  // by another program meanwhile, its transfer says that instead, transfers nothing and goes.
  void aTransferSaysWhenItsWindowOrItsFileWent() {
    for (const char* import : {"Command22", "Command26"}) {
      cleanup();
      init();
      Form18* f = ouvreTroisCouches();
      QVERIFY(f);
      clic(f, import);
      const bool calvorin = std::string(import) == "Command22";
      QPointer<DialogueImport> d = calvorin ? static_cast<DialogueImport*>(Form43::loaded()) : Form57::loaded();
      QVERIFY(d && d->setDossier(QString::fromStdString(etudes().string())));
      choisit(d->File1, calvorin ? "remblai.cvr" : "pieu.B02");
      QVERIFY(!d->lignes().empty());

      QVERIFY(gelva::testing::closeAsTheUser(f));
      dialogs_->messages.clear();
      clic(d, "Command1");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(messages(), QStringList{err(msg::kCibleFermee)});
      QVERIFY(d);

      f = ouvre();
      QVERIFY(f);
      const QString q1 = f->Text4->text();
      const fs::path lu = etudes() / (calvorin ? "remblai.A01" : "pieu.B02");
      ScratchProgramFolder::replaceByHand(lu);
      dialogs_->messages.clear();
      clic(d, "Command1");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(messages(), QStringList{err(msg::kFichiersLusChanges)});
      QVERIFY(!d);
      QCOMPARE(f->Text4->text(), q1);
    }
  }

  // Every caption of the window, on each tab, and of the two import dialogs shows whole.
  void everyCaptionShowsWhole() {
    Form18* f = ouvre();
    QVERIFY(f);
    for (int tab = 0; tab < f->SSTab1->count(); ++tab) {
      f->SSTab1->setCurrentIndex(tab);
      const QStringList cut = captionsCut(f);
      QVERIFY2(cut.isEmpty(), qPrintable(QString("tab %1: ").arg(tab) + cut.join(", ")));
    }
    for (QWidget* d : std::initializer_list<QWidget*>{Form43::load(), Form57::load()}) {
      QVERIFY(d);
      d->show();
      const QStringList cut = captionsCut(d);
      QVERIFY2(cut.isEmpty(), qPrintable(d->objectName() + ": " + cut.join(", ")));
    }
  }

  // The user's close asks about what was typed, and its Oui validates; while a project opens,
  // nothing is asked or stored.
  void closingAsksExceptWhileAProjectOpens() {
    Form18* f = ouvre();
    QVERIFY(f);
    remplit(f);
    dialogs_->messages.clear();
    QVERIFY(closeAsTheUser(f));
    QCOMPARE(int(dialogs_->messages.size()), 1);
    QCOMPARE(donnees().Nb_Couches_Dorima, 2);
    f = ouvre();
    ligne(f->Grid1, 3, {"Argile", "-12", "0.3", "18", "0.6"});
    Session::instance().Ouverture_Projet_En_Cours = 1;
    QVERIFY(closeAsTheUser(f));
    QCOMPARE(int(dialogs_->messages.size()), 1);
    Session::instance().Ouverture_Projet_En_Cours = 0;
    QCOMPARE(donnees().Nb_Couches_Dorima, 2);
  }
};

QTEST_MAIN(Form18Test)
#include "form18_uitest.moc"
