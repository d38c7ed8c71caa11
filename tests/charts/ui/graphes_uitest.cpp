/*
 * Exercises the chart window from picks on the drawing to the formatting dialog, colour choice,
 * copy, print and profile menu entries, inside a real main window. Each test starts with the
 * friction chart of two soil layers on screen; the layout computed by the view turns data values
 * into pixels to click. A pick records the current chart, element kind and series in the session,
 * and the menu entries act on that shared record, so the order of clicks matters. Dialog answers
 * are queued beforehand and messages read back afterwards. Where hooks stand in for the results
 * window or the printer, the test removes them at its end.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/scratch_program_folder.h"
#include "app/ui/frame_setup.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "charts/graphes_saisie.h"
#include "charts/ui/commandes_graphe.h"
#include "charts/ui/fenetre_enfant.h"
#include "charts/ui/frm_graphique_general.h"
#include "project/module_descriptors.h"
#include "charts/ui/mise_forme.h"
#include "charts/ui/vue_graphe.h"
#include "translation/language_files.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::charts;

namespace {

// Two HALIKO layers of Frank-Zhao law on a pile of diameter 0.5.
SaisieHaliko twoLayers() {
  // The points clicked in the tests follow from these figures. Half of 40 is 20, reached at 20 /
  // (0.8 * 5000 / 0.5) = 0.0025; half of 90 is 45, reached at 45 / (2 * 12000 / 0.5) = 0.0009375.
  // Changing a value here moves the curves away from those clicks.
  SaisieHaliko h;
  // Row 0 and column 0 are left blank, so the layers start at row 1 and their fields at column 1.
  h.grid1.cellules = {{}, {"", "Argile", "", "", "5000", "40", "2"}, {"", "Sable", "", "", "12000", "90", "1"}};
  h.diametre = "0.5";
  return h;
}

}  // namespace

class GraphesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  // Owned by the test and deleted in cleanup. The menu and its actions are looked up by object
  // name beneath it.
  MDIForm1* main_ = nullptr;
  // Belongs to the session. A test that installs other dialogs must use its own pointer from then
  // on.
  ScriptedDialogs* dialogs_ = nullptr;

  Session& s() { return Session::instance(); }
  frmGraphique_general* fenetre() { return frmGraphique_general::ouverte(); }
  VueGraphe* chart() { return fenetre()->MSChart1; }
  QAction* action(const char* name) { return main_->findChild<QAction*>(QString::fromUtf8(name)); }
  QMenu* flottant() { return main_->findChild<QMenu*>("FlottantGraph"); }

  // Takes viewport pixels, the same coordinates the layout gives, so a rectangle's middle or a
  // px/py pair can be passed directly. The event goes to the viewport, not to the view around it.
  void click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(chart()->viewport(), button, {}, at.toPoint());
  }
  QPointF middle(const Rect& r) { return QPointF(r.x + r.largeur / 2, r.y + r.hauteur / 2); }
  void unloaded(const char* name) { QTRY_VERIFY(!s().isLoaded(QString::fromUtf8(name))); }

  Mise_Forme* formatDialog() { return s().windowAs<Mise_Forme>("Mise_Forme"); }
  // Finds a control by object name and stops the whole run when it is absent, as the returned
  // pointer is used at once. QVERIFY cannot serve here: on failure it returns without a value,
  // which a function returning a pointer does not allow.
  template <typename W>
  W* control(QWidget* in, const char* name) {
    W* w = in->findChild<W*>(QString::fromUtf8(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }

  // A pick of the X axis labels, then the "varie" entry.
  Mise_Forme* openOnAxis() {
    // This pick sets both the element kind and the axis, so the dialog opens on the X page. Fields
    // of the Y axis are on the next page.
    click(middle(chart()->disposition().bandeX));
    action("varie")->trigger();
    return formatDialog();
  }

 private slots:
  // Builds the whole setting before each test: session first, then the main window, then the
  // chart. The window is sized, shown and its events processed before drawing, because the tests
  // click at positions that depend on the real layout.
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    Session::reset();
    s().setProgramFolder(folder_->program());
    s().setLanguage(gelva::testing::frenchTables());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    s().setDialogs(std::move(dialogs));
    s().arguments = QStringList{"absent.gvx"};
    main_ = createMainWindow();
    // Replaced by a function that does nothing before the load runs, so a start-up project cannot
    // interfere with the chart under test.
    main_->startWithProject = [](const QString&) {};
    main_->resize(1100, 800);
    main_->show();
    main_->MDIForm_Load(1280);
    QCoreApplication::processEvents();
    afficheGrapheSaisie(Voir_Frottement(twoLayers()), moduleNumber(ModuleId::Haliko));
    QVERIFY(fenetre());
  }

  // The main window goes before the session it was built on, and the folder goes last.
  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void frictionFillsTheGeneralChartWindow() {
    QCOMPARE(fenetre()->windowTitle(), s().TabTXT(1003));
    const ModeleGraphe& g = chart()->modele();
    QCOMPARE(g.titre.texte, s().TabTXT(1004).toStdString());
    QCOMPARE(g.axes[kAxeY].titre, std::string("Tau(y) (kPa)"));
    QCOMPARE(g.nbColonnes(), 5);
    QCOMPARE(g.texte(1, 0), std::string("0.0025"));
    QVERIFY(g.serie(3)->marquesVisibles);
    // After drawing, the current series stands at 6, one past the five columns; picking a curve
    // later gives it a real series.
    QCOMPARE(int(s().graphes().Serie_Courante), 6);
    // Reused in place by a second friction chart; a refusal shows its box and draws nothing.
    const auto before = fenetre();
    afficheGrapheSaisie(Voir_Frottement(twoLayers()), moduleNumber(ModuleId::Haliko));
    // The same pointer shows that the second chart was drawn into the existing window rather than
    // a new one.
    QCOMPARE(fenetre(), before);
    SaisieHaliko noLayer;
    noLayer.diametre = "0.5";
    afficheGrapheSaisie(Voir_Frottement(noLayer), moduleNumber(ModuleId::Haliko));
    QCOMPARE(dialogs_->messages.back().text, QString::fromUtf8("Pas de Données"));
    QCOMPARE(dialogs_->messages.back().title, s().Nom_Produit);
    // A refusal also unloads the window left by the two earlier charts, so no old drawing stays
    // behind the message.
    unloaded("frmGraphique_général");
  }

  void picksKeepTheSelectionAndPressesOpenTheMenu() {
    // One layout serves the whole test, since nothing here changes the chart or its size.
    const Disposition d = chart()->disposition();
    QCOMPARE(action("Copier1")->text(), s().TabTXT(603));
    // A right press on the bare plot before any pick: the chart is current, no menu.
    click(QPointF(d.px(0.025), d.py(5)), Qt::RightButton);
    QCOMPARE(s().graphes().Graphe_Courant.data(), chart());
    QVERIFY(!flottant()->isVisible());

    // The kinds recorded by a pick: 0 plot, 1 whole chart, 2 title, 6 axis, 7 curve. The curve is
    // hit at (0.00125, 10), halfway along the first segment from the origin to (0.0025, 20), far
    // enough from the point itself.
    const struct {
      const char* name;
      QPointF at;
      int kind;
    } picks[] = {
        {"title", middle(d.titre), 2},
        {"axis", middle(d.bandeY), 6},
        {"curve", QPointF(d.px(0.00125), d.py(10)), 7},
        {"plot", QPointF(d.px(0.025), d.py(5)), 0},
        {"chart", QPointF(d.trace.largeur - 2, d.trace.y + 2), 1},
    };
    for (const auto& p : picks) {
      click(p.at);
      QVERIFY2(s().graphes().Element_Graphe == p.kind, p.name);
      QVERIFY2(chart()->toolTip().isEmpty(), p.name);
    }
    QCOMPARE(action("Copier1")->text(), s().TabTXT(623));
    // The plot and chart picks that came after the curve did not clear the series: it is still the
    // one picked third in the table.
    QCOMPARE(int(s().graphes().Serie_Courante), 1);

    // A point shows its coordinates and keeps the kind.
    click(QPointF(d.px(0.0025), d.py(20)));
    QCOMPARE(chart()->toolTip(), QString("X=  0.0025 Y=  20.0000"));
    // The kind is still 1 from the chart pick at the end of the loop. A left click on a point is
    // thus a query, whereas a right click on one selects its curve.
    QCOMPARE(int(s().graphes().Element_Graphe), 1);

    // A right press offers the entries of the kind picked last, without waiting.
    click(QPointF(d.px(0.00125), d.py(10)));
    click(QPointF(d.px(0.00125), d.py(10)), Qt::RightButton);
    // Checked with no retry: the menu must be up when the click returns. A menu that ran its own
    // event loop would hold the test inside the click.
    QVERIFY(flottant()->isVisible());
    QCOMPARE(action("varie")->text(), s().TabTXT(937));
    QVERIFY(action("varie2")->isVisible());
    QCOMPARE(action("varie2")->text(), s().TabTXT(939));
    // Hidden before the next press, so that the next visibility check proves a new menu was
    // opened.
    flottant()->hide();
    click(middle(d.bandeX));
    click(middle(d.bandeX), Qt::RightButton);
    QCOMPARE(action("varie")->text(), s().TabTXT(936));
    QVERIFY(!action("varie2")->isVisible());
    flottant()->hide();
  }

  // The right button picks what it is on, as the left one does, and offers that element's menu
  // whatever was picked before, nothing included; the entry opens the formatting dialog on the
  // axis pressed, on its own page.
  void rightPressOnAnAxisOrTheTitleOffersItsMenu() {
    const Disposition d = chart()->disposition();
    const struct {
      const char* name;
      QPointF at;
      int kind;
      int format;  // the caption of "varie"
      const char* pageField;  // a field of the page the dialog opens on
    } presses[] = {
        {"the Y axis, nothing picked", middle(d.bandeY), 6, 936, "TxtMaxY"},
        {"the X axis, the Y axis picked", middle(d.bandeX), 6, 936, "TxtMaxX"},
        {"the Y axis, the X axis picked", middle(d.bandeY), 6, 936, "TxtMaxY"},
        {"the title, an axis picked", middle(d.titre), 2, 934, "TxtTitreGraph"},
    };
    // The rows depend on their order: each press leaves its element picked for the next, which is
    // what the row names describe.
    for (const auto& p : presses) {
      click(p.at, Qt::RightButton);
      QVERIFY2(flottant()->isVisible(), p.name);
      QCOMPARE(int(s().graphes().Element_Graphe), p.kind);
      QCOMPARE(action("varie")->text(), s().TabTXT(p.format));
      flottant()->hide();
      // The entry is triggered after the menu is hidden, so it must work from the recorded pick
      // and not from the menu being open.
      action("varie")->trigger();
      Mise_Forme* f = formatDialog();
      QVERIFY2(f, p.name);
      // The caption is the same for both axes, so the field's page is what tells them apart:
      // TxtMaxX and TxtMaxY are on different pages.
      QVERIFY2(control<QTabWidget>(f, "SSTab1")->currentWidget()->isAncestorOf(control<QWidget>(f, p.pageField)), p.name);
      // The dialog must be gone before the next row, because choosing the entry while it is open
      // brings back the same dialog.
      QTest::mouseClick(control<QPushButton>(f, "CmdAnnuler"), Qt::LeftButton);
      unloaded("Mise_Forme");
    }
  }

  // The right button on a curve, or on one of its points, offers the curve's menu, whatever was
  // picked before, nothing included.
  void rightPressOnACurveOrItsPointOffersTheCurveMenu() {
    const Disposition d = chart()->disposition();
    // Confirms the starting state that the first row relies on: nothing has been picked yet.
    QCOMPARE(int(s().graphes().Element_Graphe), 0);
    const struct {
      const char* name;
      QPointF before;  // picked first; none for (-1, -1)
      QPointF at;
      int serie;
    } presses[] = {
        {"a line, nothing picked", {-1, -1}, QPointF(d.px(0.00125), d.py(10)), 1},
        {"a point, the title picked", middle(d.titre), QPointF(d.px(0.0025), d.py(20)), 1},
        {"a point of the second curve, an axis picked", middle(d.bandeY), QPointF(d.px(0.0009375), d.py(45)), 3},
    };
    for (const auto& p : presses) {
      if (p.before.x() >= 0) click(p.before);
      click(p.at, Qt::RightButton);
      QVERIFY2(flottant()->isVisible(), p.name);
      QCOMPARE(action("varie")->text(), s().TabTXT(937));
      QVERIFY2(action("varie2")->isVisible(), p.name);
      // On a point too, the right button records the curve kind 7 and its series.
      QCOMPARE(int(s().graphes().Element_Graphe), 7);
      QCOMPARE(int(s().graphes().Serie_Courante), p.serie);
      flottant()->hide();
    }
    // The entry opens the curve's page on that curve.
    action("varie")->trigger();
    Mise_Forme* f = formatDialog();
    QVERIFY(f);
    // The last row picked series 3, so the dialog opened here is that curve's; its page is number
    // 7.
    QVERIFY(control<QTabWidget>(f, "SSTab1")->isTabVisible(7));
    QCOMPARE(f->windowTitle(), QString::fromUtf8("Format de la courbe"));
    QTest::mouseClick(control<QPushButton>(f, "CmdAnnuler"), Qt::LeftButton);
    unloaded("Mise_Forme");
    // Elsewhere the right button keeps what was picked: the plot picked, no menu.
    click(QPointF(d.px(0.025), d.py(5)));
    click(QPointF(d.px(0.025), d.py(5)), Qt::RightButton);
    QVERIFY(!flottant()->isVisible());
  }

  // Only what is typed is written: the Y scale of levels typed from -2 to -1 in five divisions
  // is labelled in tenths, the X axis keeps its automatic scale and its labels their own form.
  void okWritesOnlyTheTypedScale() {
    Mise_Forme* f = openOnAxis();
    QCOMPARE(f->windowTitle(), QString::fromUtf8("Format de l'axe"));
    // The dialog opened on the X page; the Y fields are on page 1, which is brought forward before
    // typing.
    control<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
    const struct {
      const char* box;
      const char* typed;
    } typing[] = {{"TxtMaxY", "40"}, {"TxtMinY", "39"}, {"TxtPrincY", "5"}};
    for (const auto& t : typing) {
      auto* box = control<QLineEdit>(f, t.box);
      // Selecting first makes the typed characters replace the text already in the box instead of
      // joining it. Real key presses are sent here, unlike the tests that set the text directly.
      box->selectAll();
      QTest::keyClicks(box, t.typed);
    }
    QTest::mouseClick(control<QPushButton>(f, "CmdOK"), Qt::LeftButton);
    unloaded("Mise_Forme");
    const ModeleGraphe& g = chart()->modele();
    QVERIFY(g.axes[kAxeX].echelle.automatique);
    QVERIFY(!g.axes[kAxeY].echelle.automatique);
    // The label formats stay empty on both axes, so the decimals checked below come from the scale
    // and not from a stored format.
    for (const Axe& a : g.axes) QCOMPARE(a.format, std::string());
    const Disposition d = chart()->disposition();
    // From 39 to 40 in five divisions the step is 0.2, so one decimal is enough and the whole
    // bounds are written 39.0 and 40.0 to match.
    QCOMPARE(d.graduationsY.textes, (std::vector<std::string>{"39.0", "39.2", "39.4", "39.6", "39.8", "40.0"}));
  }

  void copyPutsTheChartOnWhiteOnePerCentLarger() {
    // Copying works on the current chart, and this pick is what makes it current.
    click(middle(chart()->disposition().titre));
    action("Copier1")->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    const QSize chartSize = chart()->viewport()->size();
    // A viewport 500 pixels wide gives an image of 505: the extra one per cent is a margin, so the
    // bottom right pixel lies outside the chart and must be white.
    QCOMPARE(image.size(), QSize(qRound(chartSize.width() * 1.01), qRound(chartSize.height() * 1.01)));
    QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(Qt::white));
    // The chart itself, not a blank: its title frame is drawn in black somewhere.
    bool dark = false;
    // The search is limited to the top quarter, where the title is, and stops at the first dark
    // pixel.
    for (int x = 0; x < chartSize.width() && !dark; ++x)
      for (int y = 0; y < chartSize.height() / 4 && !dark; ++y) dark = qGray(image.pixel(x, y)) < 60;
    QVERIFY(dark);
  }

  void formatAnAxisAndReopen() {
    Mise_Forme* f = openOnAxis();
    QVERIFY(f);
    auto* tabs = control<QTabWidget>(f, "SSTab1");
    // For an axis, pages 0, 1, 3 and 6 are shown and the other four hidden.
    for (int page = 0; page < 8; ++page) QCOMPARE(tabs->isTabVisible(page), page == 0 || page == 1 || page == 3 || page == 6);
    QCOMPARE(tabs->tabText(0), s().TabTXT(237));
    QCOMPARE(control<QPushButton>(f, "CmdAnnuler")->text(), s().TabTXT(34));
    // Choosing the entry again brings the same dialog forward.
    action("varie")->trigger();
    QCOMPARE(formatDialog(), f);

    // The spaces around the number are deliberate: they must be dropped before it is read, and
    // reopening shows 0.05 without them.
    control<QLineEdit>(f, "TxtMaxX")->setText(" 0.05 ");
    control<QLineEdit>(f, "TxtDecimalLabel")->setText("3");
    auto* styles = control<QListWidget>(f, "ListStyleX");
    styles->item(0)->setCheckState(Qt::Checked);
    styles->item(1)->setCheckState(Qt::Checked);
    QTest::mouseClick(control<QPushButton>(f, "CmdOK"), Qt::LeftButton);
    unloaded("Mise_Forme");
    const Axe& x = chart()->modele().axes[kAxeX];
    QCOMPARE(x.echelle.maximum, 0.05);
    QVERIFY(!x.echelle.automatique);
    // Three decimals are stored as the format "0.000"; reopening counts them back to 3.
    QCOMPARE(x.format, std::string("0.000"));
    // The first two items of the style list stand for bold and italic, and both can be on
    // together.
    QVERIFY(x.policeTitre.gras && x.policeTitre.italique);

    // A new dialog fills its fields from the chart, so this checks the way back from the model to
    // the controls.
    Mise_Forme* again = openOnAxis();
    QVERIFY(again);
    QCOMPARE(control<QLineEdit>(again, "TxtMaxX")->text(), QString("0.05"));
    QCOMPARE(control<QLineEdit>(again, "TxtDecimalLabel")->text(), QString("3"));
    QCOMPARE(control<QListWidget>(again, "ListStyleX")->item(0)->checkState(), Qt::Checked);
    QCOMPARE(control<QListWidget>(again, "ListStyleX")->item(1)->checkState(), Qt::Checked);
    QTest::mouseClick(control<QPushButton>(again, "CmdAnnuler"), Qt::LeftButton);
    unloaded("Mise_Forme");
  }

  void aScaleOfLettersIsRefusedAndTheDialogStays() {
    Mise_Forme* f = openOnAxis();
    // A full copy of the model, taken before OK, to show that a refused entry changed nothing.
    const ModeleGraphe before = chart()->modele();
    control<QLineEdit>(f, "TxtMinY")->setText("abc");
    // A valid value on the other axis, next to the bad one. It must not be applied alone: the
    // dialog writes to the chart after its checks have passed.
    control<QLineEdit>(f, "TxtMaxX")->setText("  7 ");
    QTest::mouseClick(control<QPushButton>(f, "CmdOK"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, s().TabERR(158));
    QCOMPARE(dialogs_->messages[0].title, s().messageTitle());
    QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
    QCOMPARE(formatDialog(), f);
    // The field is tidied to "7" although the entry was refused, so trimming happens before the
    // checks end.
    QCOMPARE(control<QLineEdit>(f, "TxtMaxX")->text(), QString("7"));
    QCOMPARE(chart()->modele().axes[kAxeX].echelle.automatique, before.axes[kAxeX].echelle.automatique);
    // A scale that does not run upward is refused for that reason, naming its axis.
    const struct {
      QString minimum;
      const char* why;
    } scales[] = {
        {"1000", "Le minimum de l'échelle de l'axe Y est supérieur à son maximum."},
        {control<QLineEdit>(f, "TxtMaxY")->text(),
         "Le minimum et le maximum de l'échelle de l'axe Y sont égaux : une échelle va d'une valeur à une valeur plus "
         "grande."},
    };
    for (const auto& k : scales) {
      control<QLineEdit>(f, "TxtMinY")->setText(k.minimum);
      QTest::mouseClick(control<QPushButton>(f, "CmdOK"), Qt::LeftButton);
      QCOMPARE(dialogs_->messages.back().text, QString::fromUtf8(k.why));
      QCOMPARE(dialogs_->messages.back().title, s().messageTitle());
      QCOMPARE(formatDialog(), f);
    }
    // One message for the letters and one for each of the two bad scales: a refusal gives a single
    // message.
    QCOMPARE(dialogs_->messages.size(), size_t(3));
    // Corrected, it applies and closes.
    control<QLineEdit>(f, "TxtMinY")->setText("-10");
    QTest::mouseClick(control<QPushButton>(f, "CmdOK"), Qt::LeftButton);
    unloaded("Mise_Forme");
    QCOMPARE(chart()->modele().axes[kAxeY].echelle.minimum, -10.0);
  }

  // The dialog must remember its own chart. Picks change the session's current chart and kind
  // while it is open, and following those would write an axis scale into the wrong chart.
  void okWritesIntoTheChartItWasOpenedOn() {
    Mise_Forme* f = openOnAxis();
    // The user picks a curve of another chart while the dialog is open.
    VueGraphe* other = new VueGraphe;
    other->setObjectName("Autre");
    other->modele().setDonnees({{1.0, 2.0}, {3.0, 4.0}});
    const ModeleGraphe otherBefore = other->modele();
    s().graphes().Graphe_Courant = other;
    s().graphes().Element_Graphe = 7;
    control<QLineEdit>(f, "TxtMaxX")->setText("0.5");
    QTest::mouseClick(control<QPushButton>(f, "CmdOK"), Qt::LeftButton);
    unloaded("Mise_Forme");
    QCOMPARE(chart()->modele().axes[kAxeX].echelle.maximum, 0.5);
    QVERIFY(other->modele().axes[kAxeX].echelle.automatique);
    // Applying puts back the kind the dialog was opened on, 6 for an axis, over the 7 set
    // meanwhile.
    QCOMPARE(int(s().graphes().Element_Graphe), 6);

    // The dialog closes with its chart.
    s().graphes().Graphe_Courant = chart();
    // The current chart was put back just before, and a new dialog is opened to see it follow the
    // window that closes next.
    QVERIFY(openOnAxis());
    fenetre()->CmdQuitter_Click();
    unloaded("Mise_Forme");
    delete other;
  }

  void colourEntryColoursTheSeriesOrCancels() {
    const Disposition d = chart()->disposition();
    click(QPointF(d.px(0.00125), d.py(10)));
    dialogs_->colours.push_back(QColor(255, 0, 0));
    action("varie2")->trigger();
    QCOMPARE(chart()->modele().serie(1)->couleurPoints, std::optional<Couleur>(RGB(255, 0, 0)));
    // Cancelled: nothing changes.
    action("varie2")->trigger();
    QCOMPARE(chart()->modele().serie(1)->couleurPoints, std::optional<Couleur>(RGB(255, 0, 0)));
    // A series the chart no longer holds: no dialog at all.
    s().graphes().Serie_Courante = 41;
    dialogs_->colours.push_back(QColor(0, 255, 0));
    action("varie2")->trigger();
    // The green is still queued, which proves the colour dialog was not asked. The count is a
    // stricter check than an unchanged chart.
    QCOMPARE(dialogs_->colours.size(), size_t(1));
    action("varie")->trigger();
    QVERIFY(!formatDialog());
    // The chart itself takes a backdrop colour.
    click(QPointF(d.trace.largeur - 2, d.trace.y + 2));
    // Uses the green left over from the missing series, so nothing new is queued here.
    action("varie2")->trigger();
    QCOMPARE(chart()->modele().fond.couleur, RGB(0, 255, 0));

    // Once the chart's window is closed, neither entry does anything.
    fenetre()->CmdQuitter_Click();
    unloaded("frmGraphique_général");
    // The session's reference to the chart clears itself when the view is destroyed, which may
    // need the event loop to run. The entries rely on that null to do nothing.
    QTRY_VERIFY(!s().graphes().Graphe_Courant);
    dialogs_->colours.push_back(QColor(0, 0, 255));
    action("varie2")->trigger();
    action("varie")->trigger();
    action("Copier1")->trigger();
    // The blue is still in the queue: the colour entry returned before asking.
    QCOMPARE(dialogs_->colours.size(), size_t(1));
    QVERIFY(!formatDialog());
  }

  // The chart's window closed while the colour dialog waits: the answer goes nowhere.
  void colourEntryOutlivedByItsChart() {
    // Runs a given action inside the colour request, then answers as usual. This reproduces a
    // window closed during the wait, which a queued answer alone cannot do.
    struct ClosingColour : ScriptedDialogs {
      std::function<void()> meanwhile;
      std::optional<QColor> colour(QWidget* parent, const QColor& initial) override {
        if (meanwhile) meanwhile();
        return ScriptedDialogs::colour(parent, initial);
      }
    };
    auto dialogs = std::make_unique<ClosingColour>();
    ClosingColour* closing = dialogs.get();
    // Replaces the dialogs installed by init, so this test goes through its own pointer and leaves
    // dialogs_ alone.
    s().setDialogs(std::move(dialogs));
    const Disposition d = chart()->disposition();
    click(QPointF(d.trace.largeur - 2, d.trace.y + 2));
    QPointer<VueGraphe> vue = chart();
    // A real colour is queued so that the code goes on to apply it; a cancel would stop earlier
    // and prove nothing.
    closing->colours.push_back(QColor(0, 0, 255));
    // Deleting the frame destroys the chart window and its view at once, before the colour is
    // returned.
    closing->meanwhile = [this] { delete cadreDe(fenetre()); };
    action("varie2")->trigger();
    QVERIFY(!vue);
    QVERIFY(!s().graphes().Graphe_Courant);
  }

  void resizeBringsBackTheCaptionAndPlacesTheChart() {
    QWidget* frame = cadreDe(fenetre());
    frame->resize(600, 500);
    QCOMPARE(fenetre()->windowTitle(), s().TabTXT(205));
    // The sizes are shares of the frame: 0.88 * 600 = 528 wide and 0.72 * 500 = 360 high.
    QCOMPARE(chart()->size(), QSize(qRound(0.88 * 600), qRound(0.72 * 500)));
    // For this frame, 60 is a tenth of the width and 425 is 0.85 of the height; the other button
    // is on the same line at 0.64 * 600 = 384.
    QCOMPARE(fenetre()->Cmdimprimer->pos(), QPoint(60, 425));
    QCOMPARE(fenetre()->CmdQuitter->pos(), QPoint(qRound(0.64 * 600), 425));
    QCOMPARE(fenetre()->Cmdimprimer->text(), s().TabTXT(75));
  }

  void profileMenuEntriesRedrawThroughTheResultsWindow() {
    int redraws = 0, clears = 0;
    // These hooks are shared by the whole program and capture local counters, so they are emptied
    // at the end of the test, before the counters disappear.
    crochetsProfils() = {[&] { ++redraws; }, [&] { ++clears; }};
    action("Quadrillage")->trigger();
    QVERIFY(action("Quadrillage")->isChecked());
    QCOMPARE(redraws, 1);
    action("Quadrillage")->trigger();
    QVERIFY(!action("Quadrillage")->isChecked());
    // Neither colour mode carries a mark at start: neither entry moves one.
    action("Courbes_couleurs")->trigger();
    action("Courbes_Mono")->trigger();
    QVERIFY(!action("Courbes_couleurs")->isChecked());
    QVERIFY(!action("Courbes_Mono")->isChecked());
    // The count rose from 1 to 2 with the second grid toggle. The two colour entries added
    // nothing, as no mark moved.
    QCOMPARE(redraws, 2);
    // With one marked, the other takes the mark over.
    action("Courbes_Mono")->setChecked(true);
    action("Courbes_couleurs")->trigger();
    QVERIFY(action("Courbes_couleurs")->isChecked());
    QVERIFY(!action("Courbes_Mono")->isChecked());
    QCOMPARE(redraws, 3);
    action("Effacer_Points")->trigger();
    QCOMPARE(clears, 1);
    // Clearing the points calls both hooks: one clear, then a fourth redraw to show the result.
    QCOMPARE(redraws, 4);
    action("Couleur_Courbes")->trigger();
    QVERIFY(s().isLoaded("Form2"));
    crochetsProfils() = {};
  }

  void printGoesToTheHookWithTheButtonDisabled() {
    int calls = 0;
    // Starts as true so that the hook itself has to record the disabled state.
    bool enabledDuring = true;
    // The print hook is static and captures locals by reference, so it is set back to null right
    // after the click.
    frmGraphique_general::imprimeGraphe() = [&](const ModeleGraphe& g) {
      ++calls;
      enabledDuring = fenetre()->Cmdimprimer->isEnabled();
      QCOMPARE(g.nbColonnes(), 5);
    };
    QTest::mouseClick(fenetre()->Cmdimprimer, Qt::LeftButton);
    frmGraphique_general::imprimeGraphe() = nullptr;
    QCOMPARE(calls, 1);
    QVERIFY(!enabledDuring);
    // The button is disabled only while printing, which keeps a second click from starting another
    // print, and it must come back afterwards.
    QVERIFY(fenetre()->Cmdimprimer->isEnabled());
  }
};

// Supplies the program's main and runs the private slots. The moc file included after it is needed
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(GraphesTest)
#include "graphes_uitest.moc"
