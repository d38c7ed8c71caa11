// An option clicked in a module window (TARVELO's DTU 13.12 rule, WINDAXEL's design code,
// JORAVEN's foot condition) changes what the window shows, never the module data: Valider, or
// the Oui of a save's question, stores it; Annuler shows the stored data again; a save answered
// Non writes the stored data byte for byte.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "message_numbers.h"
#include "scene3d/scene_store.h"
#include "widgets/ui/grid_adapter.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string("<absent>")); }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (const char c : text) {
    line += c;
    if (c == '\n') out.push_back(std::exchange(line, {}));
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// "" when `after` is `before` with one number of one line turned from `from` into `to`.
std::string oneNumberTurned(const std::string& before, const std::string& after, const std::string& from,
                            const std::string& to) {
  const std::vector<std::string> b = lines(before), a = lines(after);
  if (a.size() != b.size()) return "the file has " + std::to_string(a.size()) + " lines, not " + std::to_string(b.size());
  int changed = 0;
  for (size_t k = 0; k < b.size(); ++k) {
    if (a[k] == b[k]) continue;
    if (++changed > 1) return "more than one line changed";
    const std::vector<std::string> wb = words(b[k]), wa = words(a[k]);
    if (wa.size() != wb.size()) return "line " + std::to_string(k + 1) + " changed its shape";
    int turned = 0;
    for (size_t i = 0; i < wb.size(); ++i)
      if (wa[i] != wb[i]) {
        if (wb[i] != from || wa[i] != to) return "line " + std::to_string(k + 1) + ": " + wb[i] + " became " + wa[i];
        ++turned;
      }
    if (turned != 1) return "line " + std::to_string(k + 1) + " changed in its spaces";
  }
  return changed == 1 ? std::string() : "no line changed";
}

bool sceneLabelled(const std::string& label) {
  const scene3d::Scene3D& scene = Session::instance().scene3D();
  for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k)
    if (scene.Scene_Libelle(k) == label) return true;
  return false;
}

void clickMark(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

tarvelo::FrmTarvelo* footing(ModuleWindow* w) { return qobject_cast<tarvelo::FrmTarvelo*>(w); }
windaxel::Form49* pile(ModuleWindow* w) { return qobject_cast<windaxel::Form49*>(w); }
Form20* lateralPile(ModuleWindow* w) { return qobject_cast<Form20*>(w); }

joraven::DonneesJoraven& jorData() {
  return Session::instance().projet.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven)->donnees();
}

// A module window filled so that its Valider takes it, the option the test clicks (on the tab
// that shows it), the buttons at hand there, the option as the module data hold it, and what
// the window shows from the option.
struct Option {
  const char* name;
  std::function<ModuleWindow*(const ProgramBench&)> filled;
  std::function<QAbstractButton*(ModuleWindow*)> shown;  // the option, its tab made current
  std::function<QPushButton*(ModuleWindow*)> valider;
  std::function<QPushButton*(ModuleWindow*)> annuler;
  std::function<int()> stored;
  int from, to;            // the option's value in the data before and after the click
  bool annulerShowsStored;  // TARVELO's "Annuler" leaves the window as it is
  std::function<bool(ModuleWindow*, int)> showsValue;
};

const std::vector<Option>& options() {
  static const std::vector<Option> all = {
      {"TARVELO DTU",
       [](const ProgramBench& b) -> ModuleWindow* { return b.footing(); },
       [](ModuleWindow* w) -> QAbstractButton* {
         footing(w)->SSTab1->setCurrentIndex(0);
         return footing(w)->Check1;
       },
       [](ModuleWindow* w) { return footing(w)->Command2; }, [](ModuleWindow* w) { return footing(w)->Command4; },
       [] {
         return int(Session::instance().projet.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees().Calcul_DTU_Tarvelo);
       },
       0, 1, false,
       // The rule takes the slope off: its frame follows the box.
       [](ModuleWindow* w, int dtu) {
         return footing(w)->Check1->isChecked() == (dtu == 1) && footing(w)->Frame2->isEnabled() == (dtu == 0);
       }},
      {"WINDAXEL code",
       [](const ProgramBench& b) -> ModuleWindow* { return b.pile(); },
       [](ModuleWindow* w) -> QAbstractButton* {
         pile(w)->SSTab1->setCurrentIndex(2);
         return pile(w)->Option15;
       },
       [](ModuleWindow* w) { return pile(w)->Command11; }, [](ModuleWindow* w) { return pile(w)->Command9; },
       [] { return Session::instance().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees().Code_Calcul; },
       0, 1, true,
       // The combinations offered are those of the code shown.
       [](ModuleWindow* w, int code) {
         const windaxel::Form49* f = pile(w);
         return f->Option15->isChecked() == (code == 1) && f->Option14->isChecked() == (code == 0) &&
                !f->Frame11->isHidden() == (code == 1) && !f->Frame8->isHidden() == (code == 0);
       }},
      {"JORAVEN foot condition",
       [](const ProgramBench& b) -> ModuleWindow* {
         Form20* f = b.show<Form20>("Afficher_joraven", "Form20");
         if (!f) return nullptr;
         f->Text9->setText("Quai");
         f->Text10->setText("2");
         f->Text1->setText("0.6");
         f->Text2->setText("0");
         f->Combo1->setCurrentIndex(1);
         GridAdapter g(f->Grid1);
         const char* rows[][9] = {{"Argile limoneuse grise", "-3", "10", "0", "12000", "", "", "1", "0"},
                                  {"Sable et graviers", "-10", "10", "0", "30000", "", "", "1", "0"}};
         for (int r = 1; r <= 2; ++r)
           for (int c = 0; c < 9; ++c) g.setTextMatrix(r, c + 1, QString::fromUtf8(rows[r - 1][c]));
         return f;
       },
       [](ModuleWindow* w) -> QAbstractButton* {
         lateralPile(w)->SSTab1->setCurrentIndex(0);
         return w->findChild<QRadioButton*>("Option5");  // "Encastré"
       },
       // Tab 0 has its "Suivant" only: Valider and Annuler are those of tab 1.
       [](ModuleWindow* w) {
         lateralPile(w)->SSTab1->setCurrentIndex(1);
         return w->findChild<QPushButton*>("Command5");
       },
       [](ModuleWindow* w) {
         lateralPile(w)->SSTab1->setCurrentIndex(1);
         return w->findChild<QPushButton*>("Command3");
       },
       [] { return jorData().Condition_Pied_Joraven; }, 0, 2, true,
       // The 3D view writes the condition shown at the pile's foot.
       [](ModuleWindow* w, int condition) {
         const char* names[] = {"Option3", "Option4", "Option5"};
         const int texts[] = {404, 405, 406};
         return w->findChild<QRadioButton*>(names[condition])->isChecked() &&
                sceneLabelled(" " + Session::instance().TabTXT(texts[condition]).toStdString());
       }},
  };
  return all;
}

enum class Exit { Annuler, Valider, EnregistrerOui, EnregistrerNon };
const char* const kExits[] = {"Annuler", "Valider", "Enregistrer Oui", "Enregistrer Non"};

}  // namespace

class OptionsWaitForValiderTest : public QObject {
  Q_OBJECT

 private slots:
  void anOptionClickedIsStoredByValiderOnly_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("exit");
    for (size_t o = 0; o < options().size(); ++o)
      for (int e = 0; e < int(std::size(kExits)); ++e)
        QTest::newRow(QString("%1, %2").arg(options()[o].name, kExits[e]).toUtf8().constData()) << int(o) << e;
  }
  void anOptionClickedIsStoredByValiderOnly() {
    QFETCH(int, option);
    QFETCH(int, exit);
    const Option& o = options()[size_t(option)];
    const Exit x = Exit(exit);
    ProgramBench b;
    b.layers();
    ModuleWindow* w = o.filled(b);
    QVERIFY(w);
    b.dialogs->messages.clear();
    QTest::mouseClick(o.valider(w), Qt::LeftButton);
    QVERIFY2(!w->pending(), qPrintable(b.dialogs->messages.empty() ? QString() : b.dialogs->messages.front().text));
    b.saveAs("Options.gvx");
    const std::string before = bytesOf(b.project("Options.gvx"));
    QVERIFY(before.size() > 100);
    QCOMPARE(o.stored(), o.from);

    // The click shows the option and what follows from it; the data keep theirs.
    QAbstractButton* choice = o.shown(w);
    clickMark(choice);
    QVERIFY(o.showsValue(w, o.to));
    QCOMPARE(o.stored(), o.from);
    QVERIFY(w->pending());

    b.dialogs->messages.clear();
    if (x == Exit::Annuler) QTest::mouseClick(o.annuler(w), Qt::LeftButton);
    if (x == Exit::Valider) QTest::mouseClick(o.valider(w), Qt::LeftButton);
    const bool asked = x == Exit::EnregistrerOui || x == Exit::EnregistrerNon || (x == Exit::Annuler && !o.annulerShowsStored);
    b.dialogs->answers = {x == Exit::EnregistrerOui ? MsgAnswer::Yes : MsgAnswer::No};
    b.main->trigger("Enregistrer_Projet");
    const QString question = Session::instance().TabERR(msg::kNonValidees).section("%1", 0, 0);
    QCOMPARE(int(std::count_if(b.dialogs->messages.begin(), b.dialogs->messages.end(),
                               [&](const auto& m) { return m.text.startsWith(question); })),
             asked ? 1 : 0);

    const bool stores = x == Exit::Valider || x == Exit::EnregistrerOui;
    QCOMPARE(o.stored(), stores ? o.to : o.from);
    const bool showsStored = x == Exit::Annuler && o.annulerShowsStored;
    QVERIFY(o.showsValue(w, showsStored ? o.from : o.to));
    QCOMPARE(w->pending(), !stores && !showsStored);
    const std::string after = bytesOf(b.project("Options.gvx"));
    if (stores) {
      const std::string turned = oneNumberTurned(before, after, std::to_string(o.from), std::to_string(o.to));
      QVERIFY2(turned.empty(), turned.c_str());
    } else {
      QVERIFY(after == before);
    }
  }
};

QTEST_MAIN(OptionsWaitForValiderTest)
#include "options_wait_for_valider_uitest.moc"
