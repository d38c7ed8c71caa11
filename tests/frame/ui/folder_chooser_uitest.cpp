#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QtTest>
#include <filesystem>
#include <unistd.h>

#include "app/scratch_program_folder.h"
#include "base/file_io.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"

using namespace gelva;
namespace fs = std::filesystem;

// The chooser on a dialog's own controls, over a folder of result files and a sub-folder.
class FolderChooserTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  std::unique_ptr<QWidget> dialog_;
  QComboBox* volumes_ = nullptr;
  QListWidget* folders_ = nullptr;
  QListWidget* files_ = nullptr;
  FolderChooser* chooser_ = nullptr;
  ScriptedDialogs* dialogs_ = nullptr;

  QString projects() const { return QString::fromStdString((folder_->root() / "Projets").string()); }
  static QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  void doubleClick(const QString& name) {
    const auto found = folders_->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    QCoreApplication::processEvents();  // the list lays out its items
    const QRect place = folders_->visualItemRect(found.first());
    // A double click as the desktop delivers it: a click, then the double click.
    QTest::mouseClick(folders_->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(folders_->viewport(), Qt::LeftButton, {}, place.center());
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "Projets" / "Quai");
    for (const char* name : {"x.a01", "Y.A01", "y.Ali", "notes.txt", "Quai/p.A01"})
      QVERIFY(!writeFileBytes(folder_->root() / "Projets" / name, "x"));
    Session::reset();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    Session::instance().setDialogs(std::move(dialogs));
    dialog_ = std::make_unique<QWidget>();
    volumes_ = new QComboBox(dialog_.get());
    folders_ = new QListWidget(dialog_.get());
    folders_->setGeometry(0, 30, 300, 300);
    files_ = new QListWidget(dialog_.get());
    files_->setGeometry(310, 30, 300, 300);
    chooser_ = new FolderChooser(volumes_, folders_, files_);
    dialog_->resize(620, 340);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    QVERIFY(chooser_->setFolder(projects()));
  }

  void cleanup() {
    dialog_.reset();
    Session::reset();
    folder_.reset();
  }

  void patternsMatchWhateverTheLetterCase() {
    struct Case {
      QStringList patterns;
      QStringList listed;
    } cases[] = {
        {{"*.A01"}, {"Y.A01", "x.a01"}},
        {{"*.?li", "*.?01"}, {"Y.A01", "x.a01", "y.Ali"}},
        {{"*.txt"}, {"notes.txt"}},
        {{}, {"Y.A01", "notes.txt", "x.a01", "y.Ali"}},
    };
    for (const Case& c : cases) {
      chooser_->setPatterns(c.patterns);
      QCOMPARE(texts(files_), c.listed);
    }
    QVERIFY(texts(folders_).contains("Quai"));
    QVERIFY(!texts(files_).contains("Quai"));
    QVERIFY(volumes_->findData("/") >= 0);
    QCOMPARE(volumes_->currentIndex() >= 0, true);  // the volume of the folder shown
  }

  void doubleClickEntersAFolderAndGoesUp() {
    chooser_->setPatterns({"*.a01"});
    QSignalSpy changes(chooser_, &FolderChooser::folderChanged);
    doubleClick("Quai");
    QCOMPARE(chooser_->folder(), QDir(projects() + "/Quai").canonicalPath());
    QCOMPARE(texts(files_), QStringList{"p.A01"});
    QCOMPARE(changes.size(), 1);
    files_->setCurrentRow(0);
    QCOMPARE(chooser_->selectedFile(), QDir(projects() + "/Quai").canonicalPath() + "/p.A01");
    doubleClick("..");
    QCOMPARE(chooser_->folder(), QDir(projects()).canonicalPath());
    QVERIFY(chooser_->selectedFile().isEmpty());  // the new list has nothing chosen
    QVERIFY(dialogs_->messages.empty());
  }

  // A folder that cannot be listed when the user enters it is reported, and the folder shown,
  // its lists and its volume stay as they were.
  void anUnreadableFolderIsReportedAndTheListsStay() {
    fs::create_directories(folder_->root() / "Projets" / "Ferme");
    fs::create_directories(folder_->root() / "Projets" / "Parti");
    chooser_->setPatterns({"*.a01"});
    QVERIFY(chooser_->setFolder(projects()));  // lists the two new folders
    fs::permissions(folder_->root() / "Projets" / "Ferme", fs::perms::none);
    fs::remove(folder_->root() / "Projets" / "Parti");
    struct Case {
      const char* folder;
      const char* error;
    } cases[] = {{"Parti", "76"}, {"Ferme", "70"}};
    for (const Case& c : cases) {
      if (QString(c.folder) == "Ferme" && ::geteuid() == 0) continue;  // root reads every folder
      dialogs_->messages.clear();
      const QStringList folders = texts(folders_), files = texts(files_);
      const int volume = volumes_->currentIndex();
      doubleClick(c.folder);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY2(dialogs_->messages[0].text.contains(c.error), qPrintable(dialogs_->messages[0].text));
      QVERIFY(dialogs_->messages[0].text.contains(c.folder));
      QCOMPARE(chooser_->folder(), QDir(projects()).canonicalPath());
      QCOMPARE(texts(folders_), folders);
      QCOMPARE(texts(files_), files);
      QCOMPARE(volumes_->currentIndex(), volume);
    }
    fs::permissions(folder_->root() / "Projets" / "Ferme", fs::perms::owner_all);
    // Set from code, a folder that is not there changes nothing and tells nobody.
    dialogs_->messages.clear();
    QVERIFY(!chooser_->setFolder(projects() + "/absent"));
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(chooser_->folder(), QDir(projects()).canonicalPath());
  }

  void theRootComesFirstInTheVolumeList() {
    struct Case {
      QStringList mounted;
      QString home;
      QStringList roots;
    } cases[] = {
        {{"/home", "/", "/mnt/cle usb"}, "/home/ana", {"/", "/home", "/mnt/cle usb", "/home/ana"}},
        {{"/", "/home"}, "/home", {"/", "/home"}},
        {{}, "/", {"/"}},
    };
    for (const Case& c : cases) QCOMPARE(volumeRoots(c.mounted, c.home), c.roots);
    QCOMPARE(volumes_->itemData(0).toString(), QString("/"));
  }

  // A volume chosen in the list shows its root; one that cannot be read is reported in the
  // "Erreur lecture" box and the list goes back to its first entry, whose root is then shown.
  void anUnreadableVolumeIsReportedAndTheListGoesBackToTheRoot() {
    const fs::path closed = folder_->root() / "ferme";
    fs::create_directories(closed);
    fs::permissions(closed, fs::perms::none);
    struct Case {
      QString root;
      const char* error;  // none: the volume is shown
    } cases[] = {
        {QString::fromStdString(folder_->root().string()), nullptr},
        {QString::fromStdString((folder_->root() / "disparu").string()), "68"},
        {QString::fromStdString(closed.string()), "70"},
    };
    QSignalSpy changes(chooser_, &FolderChooser::folderChanged);
    for (const Case& c : cases) {
      if (c.error && QString(c.error) == "70" && ::geteuid() == 0) continue;  // root reads every folder
      QVERIFY(chooser_->setFolder(projects()));
      dialogs_->messages.clear();
      changes.clear();
      volumes_->addItem(c.root, c.root);
      volumes_->setCurrentIndex(volumes_->count() - 1);
      emit volumes_->activated(volumes_->count() - 1);
      if (!c.error) {
        QCOMPARE(chooser_->folder(), QDir(c.root).canonicalPath());
        QVERIFY(dialogs_->messages.empty());
        continue;
      }
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(dialogs_->messages[0].text,
               QString::fromUtf8("Erreur d'exécution No  %1  Vérifier le lecteur").arg(c.error));
      QCOMPARE(dialogs_->messages[0].title, QString("Erreur lecture"));
      QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
      QCOMPARE(volumes_->currentIndex(), 0);
      QCOMPARE(chooser_->folder(), QString("/"));
      QCOMPARE(changes.size(), 1);  // the dialog follows the folder it now shows
      QVERIFY(texts(folders_).contains("tmp"));
    }
    fs::permissions(closed, fs::perms::owner_all);
  }
};

QTEST_MAIN(FolderChooserTest)
#include "folder_chooser_uitest.moc"
