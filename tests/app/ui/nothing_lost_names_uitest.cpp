// The matrix of a project's files: every way that writes the project under a name (Save As,
// the save questions of Open, of a history entry, of "Nouveau projet complet" and of the quit)
// x the names a user types (an existing project without ".gvx", the same in capitals, a name
// whose database and side files stand, the project's own name when it is a copy under another
// extension) x the answer to the question about that name's files; a module removed, then the
// project left without saving (Open, a history entry, the quit) or saved; and a database that
// could not be read, at every save. Each cell compares every file of the folder, byte for byte,
// with what the way should leave there.
#include <QAction>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "base/ui/utf8_text.h"
#include "base/windows1252.h"
#include "frame/history_file.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "other_user.h"
#include "scratch_folder.h"
#include "project/project_names.h"
#include "project/projet_fichier.h"
#include "soildb/fichier_base.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::folderFiles;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }
std::string fixture(const char* name) { return bytesOf(fs::path(GELVA_FIXTURES) / "calc" / name); }


// What a save of the project as it stands writes: its file and its database.
std::pair<std::string, std::string> projectBytes() {
  const Projet& p = Session::instance().projet;
  TextWriter project, database;
  writeProjectText(p, project);
  soildb::writeDatabaseText(database, p.Base, p.Unites_Projet);
  return {toWindows1252(project.content()), toWindows1252(database.content())};
}

// The differences between two folders, named.
QString differences(const Files& expected, const Files& found) {
  QStringList d;
  for (const auto& [name, bytes] : expected)
    if (!found.count(name))
      d << QString::fromStdString(name) + " missing";
    else if (found.at(name) != bytes)
      d << QString::fromStdString(name) + " other bytes";
  for (const auto& [name, bytes] : found)
    if (!expected.count(name)) d << QString::fromStdString(name) + " written";
  return d.join(", ");
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Module m's window brought forward, on pile k (a mouse button released over its tab).
void choisitPieu(ProgramBench& b, ModuleId id, int k) {
  b.main->trigger(q(moduleInfo(id).show.name));
  QWidget* w = b.s().moduleWindows().window(moduleNumber(id));
  QVERIFY(w);
  auto* strip = w->findChild<QTabBar*>("SSTab2");
  strip->setCurrentIndex(tabOfPile(k));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(k)).center());
  settle();
}

// The files a message names under one of its headings, each on its line.
QStringList namedUnder(const QString& text, const QString& heading) {
  QStringList out;
  const QStringList lines = text.split('\n');
  const qsizetype at = lines.indexOf(heading);
  for (qsizetype i = at + 1; at >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
    out << QString::fromStdString(fs::path(lines[i].toStdString()).filename().string());
  return out;
}

// The ways that write the project under a name, each from its command to the name typed; the
// questions before it answered Oui.
enum class Way { SaveAs, Open, History, New, Quit };
struct WayRow {
  Way way;
  const char* name;
};
const WayRow kWays[] = {
    {Way::SaveAs, "Enregistrer sous"}, {Way::Open, "Ouvrir, Oui"}, {Way::History, "historique, Oui"},
    {Way::New, "Nouveau projet complet, Oui"}, {Way::Quit, "Quitter, Oui"},
};

// Runs `way` with the names question answered `answer`; `typed` goes to the save dialog, none
// where the way saves under the project's own name.
void runWay(ProgramBench& b, Way way, const QString& typed, MsgAnswer answer) {
  auto& d = *b.dialogs;
  d.messages.clear();
  if (way != Way::SaveAs) d.answers.push_back(MsgAnswer::Yes);  // save first
  if (!typed.isEmpty()) d.files.push_back(typed);
  d.answers.push_back(answer);
  switch (way) {
    case Way::SaveAs:
      b.main->trigger(typed.isEmpty() ? "Enregistrer_Projet" : "Enregistrer_sous");
      break;
    case Way::Open:
      b.main->trigger("Ouvrir_Projet");  // then the open dialog, cancelled
      break;
    case Way::History:
      b.main->trigger("hist1");
      break;
    case Way::New:
      b.main->trigger("Nouveau_Projet");
      b.s().unload("Form30");
      break;
    case Way::Quit:
      b.main->close();
      break;
  }
  settle();
}

// The folder of a cell: project Pont (HALIKO pile 1 in its file, pile 2 in its side file) with
// a CALVORIN file opened since its save (the plain save greyed, so every way asks for a name);
// project B with its database and piles 1 and 2; a database exported as Ref.gvb beside a module
// file named Ref_1.hlo; project A with its piles and its copy A.bak.
void folderOfACell(ProgramBench& b) {
  b.layers();
  b.main->trigger(q(moduleInfo(ModuleId::Haliko).show.name));
  b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/haliko/pieu_pressio.hlo");
  b.main->trigger(q(moduleInfo(ModuleId::Haliko).open.name));
  b.saveAs("Pont.gvx");
  const Files more = {
      {"Pont_2.hlo", fixture("haliko/pieu_point.hlo")},
      {"B.gvx", bytesOf(b.project("Pont.gvx"))},
      {"B.gvb", bytesOf(fs::path(GELVA_FIXTURES) / "soildb/base_trois_couches.gvb")},
      {"B_1.hlo", fixture("haliko/calcul_3.hlo")},
      {"B_2.hlo", fixture("haliko/pieu_vide.hlo")},
      {"Ref.gvb", bytesOf(fs::path(GELVA_FIXTURES) / "soildb/base_trois_couches.gvb")},
      {"Ref_1.hlo", fixture("haliko/calcul_3.hlo")},
      {"A.gvx", bytesOf(b.project("Pont.gvx"))},
      {"A.bak", bytesOf(b.project("Pont.gvx"))},
      {"A.gvb", bytesOf(fs::path(GELVA_FIXTURES) / "soildb/base_trois_couches.gvb")},
      {"A_1.hlo", fixture("haliko/calcul_3.hlo")},
      {"A_2.hlo", fixture("haliko/pieu_point.hlo")},
  };
  for (const auto& [name, bytes] : more) ScratchProgramFolder::writeAt(b.project(name), bytes);
}

// A name typed, and what a save under it replaces, removes and writes. "=gvx", "=gvb": the
// project's file and database as the save writes them; another name: that file's bytes as they
// stood; "": removed.
struct NameRow {
  const char* what;
  const char* typed;  // "": the project's own name (the copy A.bak opened, HALIKO removed)
  QStringList replaced, removed;
  std::map<std::string, std::string> written;
};
const NameRow kNames[] = {
    {"projet existant sans .gvx", "B", {"B.gvx", "B.gvb", "B_2.hlo"}, {"B_1.hlo"},
     {{"B.gvx", "=gvx"}, {"B.gvb", "=gvb"}, {"B_1.hlo", ""}, {"B_2.hlo", "Pont_2.hlo"}}},
    {"projet existant en capitales", "B.GVX", {"B.gvx", "B.gvb", "B_2.hlo"}, {"B_1.hlo"},
     {{"B.gvx", "=gvx"}, {"B.gvb", "=gvb"}, {"B_1.hlo", ""}, {"B_2.hlo", "Pont_2.hlo"}}},
    {"base et pieu deja la", "Ref", {"Ref.gvb"}, {"Ref_1.hlo"},
     {{"Ref.gvx", "=gvx"}, {"Ref.gvb", "=gvb"}, {"Ref_1.hlo", ""}, {"Ref_2.hlo", "Pont_2.hlo"}}},
    {"copie sous une autre extension", "", {"A.gvb"}, {"A_1.hlo", "A_2.hlo"},
     {{"A.bak", "=gvx"}, {"A.gvb", "=gvb"}, {"A_1.hlo", ""}, {"A_2.hlo", ""}}},
};

// Project Quai with module `id` and its piles: what a module removal then leaves.
struct RemovalRow {
  ModuleId id;
  const char* file;   // the module's test file, read into pile 1
  const char* pile2;  // pile 2's side file ("" none)
};
const RemovalRow kRemovals[] = {
    {ModuleId::Haliko, "haliko/pieu_pressio.hlo", "haliko/pieu_point.hlo"},
    {ModuleId::Joraven, "joraven/charges_k_donne.jrv", "joraven/sans_options_k_calcule.jrv"},
    {ModuleId::Windaxel, "windaxel/bloc_complet.wdx", ""},
};
enum class Leave { Open, History, Quit, Save };
const std::pair<Leave, const char*> kLeaves[] = {
    {Leave::Open, "Ouvrir, Non"}, {Leave::History, "historique, Non"}, {Leave::Quit, "Quitter, Non"},
    {Leave::Save, "Enregistrer"},
};

}  // namespace

class NothingLostNamesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each way adds ".gvx" alike and asks once, before anything is written, naming the files of
  // the name that stand and are not the project's own: Non writes nothing and keeps the
  // project; Oui writes the project and its database there, carries its piles and removes the
  // others, and leaves every other file as it was.
  void nomsTapes_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("name");
    QTest::addColumn<bool>("oui");
    for (const WayRow& w : kWays)
      for (size_t n = 0; n < std::size(kNames); ++n)
        for (bool oui : {true, false})
          QTest::newRow(qPrintable(QString("%1 x %2, %3").arg(w.name, kNames[n].what, oui ? "Oui" : "Non")))
              << int(w.way) << int(n) << oui;
  }
  void nomsTapes() {
    QFETCH(int, way);
    QFETCH(int, name);
    QFETCH(bool, oui);
    const NameRow& row = kNames[size_t(name)];
    ProgramBench b;
    folderOfACell(b);
    const bool copy = !*row.typed;
    if (copy) {
      // The copy opened, HALIKO removed: the save under its own name asks about A's files.
      QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(b.project("A.bak").string()),
                                                                   QString::fromStdString(b.project("").string())));
      b.dialogs->answers.push_back(MsgAnswer::Yes);
      b.main->trigger(q(moduleInfo(ModuleId::Haliko).remove.name));
      settle();
    } else {
      b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/calvorin/remblai_solveur.cvr");
      b.main->trigger(q(moduleInfo(ModuleId::Calvorin).open.name));
      QVERIFY(!b.main->action("Enregistrer_Projet")->isEnabled());
    }
    const std::string before = b.s().projet.Chemin_Projet;
    const Files avant = folderFiles(b.project(""));
    const auto [gvx, gvb] = projectBytes();
    runWay(b, Way(way), copy ? QString() : QString::fromStdString(b.project(row.typed).string()),
           oui ? MsgAnswer::Yes : MsgAnswer::No);

    // One question about the name's files, naming them.
    const QString start = b.s().TabERR(msg::kNomsDUnAutre);
    int asked = 0;
    for (const auto& m : b.dialogs->messages)
      if (m.text.startsWith(start)) {
        ++asked;
        QCOMPARE(namedUnder(m.text, b.s().TabERR(msg::kRemplaces)), row.replaced);
        QCOMPARE(namedUnder(m.text, b.s().TabERR(msg::kSupprimes)), row.removed);
        QVERIFY(m.defaultButton == MsgAnswer::No);
      }
    QCOMPARE(asked, 1);

    Files expected = avant;
    if (oui)
      for (const auto& [file, what] : row.written) {
        if (what.empty())
          expected.erase(file);
        else
          expected[file] = what == "=gvx" ? gvx : what == "=gvb" ? gvb : avant.at(what);
      }
    const QString d = differences(expected, folderFiles(b.project("")));
    QVERIFY2(d.isEmpty(), qPrintable(d));
    if (!oui) QCOMPARE(b.s().projet.Chemin_Projet, before);  // the project stays as it is
  }

  // A module removed changes nothing on disk; left without saving (Open, a history entry, the
  // quit, each answered Non), the project is on disk exactly as it was and opens with the module
  // and its piles; saved, its file holds the module no more and its piles' files are gone.
  void moduleRetire_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("leave");
    for (const RemovalRow& r : kRemovals)
      for (const auto& [leave, name] : kLeaves)
        QTest::newRow(qPrintable(QString("%1, %2").arg(q(moduleInfo(r.id).name), name))) << moduleNumber(r.id) << int(leave);
  }
  void moduleRetire() {
    QFETCH(int, module);
    QFETCH(int, leave);
    const RemovalRow& row = *std::find_if(std::begin(kRemovals), std::end(kRemovals),
                                          [module](const RemovalRow& r) { return moduleNumber(r.id) == module; });
    const ModuleDescriptor& m = moduleInfo(row.id);
    ProgramBench b;
    b.layers();
    if (row.id == ModuleId::Windaxel) {
      QVERIFY(b.pile());
    } else {
      b.main->trigger(q(m.show.name));
      b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + row.file);
      b.main->trigger(q(m.open.name));
    }
    b.saveAs("Quai.gvx");
    QVERIFY(b.s().projet.isPresent(row.id));
    if (*row.pile2) ScratchProgramFolder::writeAt(b.project("Quai_2." + std::string(m.extension)), fixture(row.pile2));
    ScratchProgramFolder::writeAt(b.folder().root() / "autre" / "Autre.gvx", bytesOf(b.project("Quai.gvx")));
    const Files avant = folderFiles(b.project(""));
    const QString quai = QString::fromStdString(b.project("Quai.gvx").string());
    const QString autre = QString::fromStdString((b.folder().root() / "autre" / "Autre.gvx").string());

    b.dialogs->messages.clear();
    b.dialogs->answers.push_back(MsgAnswer::Yes);
    b.main->trigger(q(m.remove.name));
    settle();
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QCOMPARE(b.dialogs->messages[0].text.contains(b.s().TabERR(msg::kPieuxAuProchainEnregistrement)), *row.pile2 != 0);
    QVERIFY(!b.s().projet.isPresent(row.id));
    QVERIFY(differences(avant, folderFiles(b.project(""))).isEmpty());

    b.dialogs->messages.clear();
    switch (Leave(leave)) {
      case Leave::Open:
        b.dialogs->answers = {MsgAnswer::No};
        b.dialogs->files.push_back(autre);
        b.main->trigger("Ouvrir_Projet");
        break;
      case Leave::History:
        app::Mise_A_Jour_Historique(b.s().programFiles(), (b.folder().root() / "autre").string(), autre.toStdString());
        b.main->findChild<ProjectCommands*>()->refreshHistory();
        b.dialogs->answers = {MsgAnswer::No};
        b.main->trigger("hist1");
        break;
      case Leave::Quit:
        b.dialogs->answers = {MsgAnswer::No};
        b.main->close();
        break;
      case Leave::Save:
        b.main->trigger("Enregistrer_Projet");
        break;
    }
    settle();
    if (Leave(leave) != Leave::Save) {
      // Asked, as there was work to lose; Non: nothing written.
      QVERIFY(!b.dialogs->messages.empty());
      QVERIFY(b.dialogs->answers.empty());
      const QString d = differences(avant, folderFiles(b.project("")));
      QVERIFY2(d.isEmpty(), qPrintable(d));
      if (Leave(leave) == Leave::Quit) return;
      // Opened again: the module is there, and its pile 2 as its file holds it.
      QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(quai, QString::fromStdString(b.project("").string())));
      QVERIFY(b.s().projet.isPresent(row.id));
      if (*row.pile2) {
        b.dialogs->messages.clear();
        choisitPieu(b, row.id, 2);
        for (const auto& message : b.dialogs->messages)
          QVERIFY2(message.text != b.s().TabERR(msg::kPieuSansFichier), "pile 2 lost its file");
        QCOMPARE(b.s().projet.section(row.id).currentPile(), 2);
        QVERIFY(bytesOf(b.project("Quai_2." + std::string(m.extension))) == fixture(row.pile2));
      }
      return;
    }
    // Saved: the module's section absent, its piles' files gone, every other file as it was.
    Files expected = avant;
    expected.erase("Quai_2." + std::string(m.extension));
    expected["Quai.gvx"] = projectBytes().first;
    QVERIFY(bytesOf(b.project("Quai.gvx")).find(std::string(m.header) + "\r\n0\r\n") != std::string::npos);
    const QString d = differences(expected, folderFiles(b.project("")));
    QVERIFY2(d.isEmpty(), qPrintable(d));
  }

  // A calculation saves the project first: after a module's removal that save removes the
  // removed piles' files, so it names them first. Non: no file changes and nothing is run; Oui:
  // they go, the project is written without the module, and the run is made.
  void runAfterRemoval_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("oui");
    for (const RemovalRow& r : kRemovals)
      if (*r.pile2)
        for (bool oui : {true, false})
          QTest::newRow(qPrintable(QString("%1, %2").arg(q(moduleInfo(r.id).name), oui ? "Oui" : "Non")))
              << moduleNumber(r.id) << oui;
  }
  void runAfterRemoval() {
    QFETCH(int, module);
    QFETCH(bool, oui);
    const RemovalRow& row = *std::find_if(std::begin(kRemovals), std::end(kRemovals),
                                          [module](const RemovalRow& r) { return moduleNumber(r.id) == module; });
    const ModuleDescriptor& m = moduleInfo(row.id);
    const std::string pile2 = "Quai_2." + std::string(m.extension);
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = b.pile();
    QVERIFY(w);
    b.main->trigger(q(m.show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + row.file);
    b.main->trigger(q(m.open.name));
    b.saveAs("Quai.gvx");
    ScratchProgramFolder::writeAt(b.project(pile2), fixture(row.pile2));
    b.dialogs->answers = {MsgAnswer::Yes};
    b.main->trigger(q(m.remove.name));
    settle();
    const Files avant = folderFiles(b.project(""));

    b.dialogs->messages.clear();
    b.dialogs->answers = {oui ? MsgAnswer::Yes : MsgAnswer::No};
    QTest::mouseClick(w->Command19, Qt::LeftButton);
    settle();
    QVERIFY(b.dialogs->answers.empty());
    const QString start = b.s().TabERR(msg::kEnregistreSansLeModule);
    const auto asked = std::find_if(b.dialogs->messages.begin(), b.dialogs->messages.end(),
                                    [&start](const auto& message) { return message.text.startsWith(start); });
    QVERIFY(asked != b.dialogs->messages.end());
    QCOMPARE(namedUnder(asked->text, b.s().TabERR(msg::kSupprimes)), QStringList{QString::fromStdString(pile2)});
    QVERIFY(!asked->text.contains(b.s().TabERR(msg::kRemplaces)));  // the project's own files are no news
    QVERIFY(asked->defaultButton == MsgAnswer::No);

    const Files apres = folderFiles(b.project(""));
    if (!oui) {
      const QString d = differences(avant, apres);
      QVERIFY2(d.isEmpty(), qPrintable(d));
      QVERIFY(!b.s().projet.removedPiles.empty());  // still to go at the save
      return;
    }
    QVERIFY(!apres.count(pile2));
    QVERIFY(bytesOf(b.project("Quai.gvx")).find(std::string(m.header) + "\r\n0\r\n") != std::string::npos);
    // The run was made: WINDAXEL's input and results stand beside the project.
    QVERIFY(apres.size() > avant.size());
  }

  // A database that stands but could not be read: every save under the project's name asks, as
  // for a project read in part, before it replaces it; Non writes nothing and keeps the project,
  // Oui writes the database the project holds.
  void baseIlliseEnregistree_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("oui");
    for (const auto& [way, name] : {std::pair{Way::SaveAs, "Enregistrer"}, std::pair{Way::Open, "Ouvrir, Oui"},
                                    std::pair{Way::History, "historique, Oui"},
                                    std::pair{Way::New, "Nouveau projet complet, Oui"}, std::pair{Way::Quit, "Quitter, Oui"}})
      for (bool oui : {true, false})
        QTest::newRow(qPrintable(QString("%1, %2").arg(name, oui ? "Oui" : "Non"))) << int(way) << oui;
  }
  void baseIlliseEnregistree() {
    QFETCH(int, way);
    QFETCH(bool, oui);
    ProgramBench b;
    b.layers();
    QVERIFY(b.pile());
    b.saveAs("Illisible.gvx");
    const fs::path gvb = b.project("Illisible.gvb");
    ScratchProgramFolder::writeAt(gvb, bytesOf(fs::path(GELVA_FIXTURES) / "soildb/base_trois_couches.gvb"));
    fs::permissions(gvb, fs::perms::none);
    // The folder open to the user the opening runs as, for its lock.
    fs::permissions(b.project(""), fs::perms::all);
    const QString path = QString::fromStdString(b.project("Illisible.gvx").string());
    {
      const gelva::testing::AsOtherUser other;
      QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(path, QString::fromStdString(b.project("").string()), false));
    }
    fs::permissions(b.project(""), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    QCOMPARE(b.s().projet.Base.Nb_Sols, 0);
    b.s().projet.Commentaire2 = "modifie";  // work to save
    app::Mise_A_Jour_Historique(b.s().programFiles(), b.project("").string(), path.toStdString());
    b.main->findChild<ProjectCommands*>()->refreshHistory();
    const Files avant = folderFiles(b.project(""));
    const auto [gvx, base] = projectBytes();

    auto& d = *b.dialogs;
    d.messages.clear();
    if (Way(way) != Way::SaveAs) d.answers.push_back(MsgAnswer::Yes);  // save first
    d.answers.push_back(oui ? MsgAnswer::Yes : MsgAnswer::No);
    switch (Way(way)) {
      case Way::SaveAs: b.main->trigger("Enregistrer_Projet"); break;
      case Way::Open: b.main->trigger("Ouvrir_Projet"); break;
      case Way::History: b.main->trigger("hist1"); break;
      case Way::New: b.main->trigger("Nouveau_Projet"); b.s().unload("Form30"); break;
      case Way::Quit: b.main->close(); break;
    }
    settle();
    int asked = 0;
    for (const auto& m : d.messages) asked += m.text.startsWith(b.s().TabERR(msg::kLuEnPartie));
    QCOMPARE(asked, 1);
    Files expected = avant;
    if (oui) {
      expected["Illisible.gvx"] = gvx;
      expected["Illisible.gvb"] = base;
    }
    const QString diff = differences(expected, folderFiles(b.project("")));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    if (!oui) QCOMPARE(b.s().projet.Commentaire2, std::string("modifie"));
  }
};

QTEST_MAIN(NothingLostNamesTest)
#include "nothing_lost_names_uitest.moc"
