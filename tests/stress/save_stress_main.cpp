// Saves of one project under attack, as a program of its own:
//   save_stress concurrent N   two processes save the project N times each, while this one
//                              keeps opening it;
//   save_stress kill N         N times, a process saving in a loop is killed (SIGKILL) at a
//                              random moment and the files it leaves are opened;
//   save_stress both N         the two, N rounds each.
// Every file on disk must always be one of the saves whole; a project and database that were
// not saved together must never open without a report; no save may report a success it did not
// have; no temporary file may be left that a later save trips over. Prints its figures and
// ends with 1 when any of these fails.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/text_writer.h"
#include "base/windows1252.h"
#include "project/projet_fichier.h"

using namespace gelva;
namespace fs = std::filesystem;

namespace {

constexpr int kVersions = 4;

// A fresh folder of its own, removed afterwards.
class Folder {
 public:
  Folder() {
    std::string name = (fs::temp_directory_path() / "gelva-stress-XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    path_ = name;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Version {
  Projet projet;
  std::string projectBytes;
  std::string databaseBytes;
};

// Version v: its own title and its own database, so that each file tells its save.
std::vector<Version> makeVersions(const std::string& path) {
  std::vector<Version> versions(kVersions);
  for (int v = 0; v < kVersions; ++v) {
    Projet& p = versions[static_cast<size_t>(v)].projet;
    p.setPath(path);
    p.Titre_Projet = "Version " + std::to_string(v);
    p.Commentaire1 = std::string(static_cast<size_t>(200 * v), 'c');
    for (int i = 1; i <= 3 + 10 * v; ++i) {
      const int k = ++p.Base.Nb_Sols;
      p.Base.Noms_Sols[k] = "Couche " + std::to_string(v) + "." + std::to_string(i);
      for (int c = 1; c <= 12; ++c) p.Base.Caract_Sols[c][k] = std::to_string(v * 100 + i + c);
    }
    TextWriter project, database;
    writeProjectText(p, project);
    soildb::writeDatabaseText(database, p.Base, p.Unites_Projet);
    versions[static_cast<size_t>(v)].projectBytes = project.bytes();
    versions[static_cast<size_t>(v)].databaseBytes = database.bytes();
  }
  return versions;
}

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The version whose file this is, -1 when it is none of them.
int versionOf(const std::vector<Version>& versions, const std::string& bytes, bool database) {
  for (size_t v = 0; v < versions.size(); ++v)
    if ((database ? versions[v].databaseBytes : versions[v].projectBytes) == bytes) return static_cast<int>(v);
  return -1;
}

int temporariesIn(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp~") != std::string::npos) ++n;
  return n;
}

struct Figures {
  int rounds = 0;
  int failedSaves = 0;       // saves that reported an error (none expected)
  int wrongFiles = 0;        // a file that is none of the saves: cut, mixed or empty
  int silentPairs = 0;       // a project and database of different saves opened without a report
  int reportedPairs = 0;     // the same, reported
  int cautiousReports = 0;   // a pair of one save's contents reported as possibly out of step
  int unopened = 0;          // an opening that failed
  int noProjectYet = 0;      // killed before the first save was in place
  int mostTemporaries = 0;   // temporaries beside the project after a kill
  int temporariesAfter = 0;  // left once a later save has run
  double seconds = 0;
};

// Opens the pair on disk and counts what it finds.
void checkPair(const std::vector<Version>& versions, const fs::path& project, Figures& f, bool mayBeAbsent) {
  std::error_code ec;
  if (!fs::exists(project, ec)) {
    if (mayBeAbsent) ++f.noProjectYet;
    else ++f.wrongFiles;
    return;
  }
  fs::path database = project;
  database.replace_extension(".gvb");
  const int vp = versionOf(versions, bytesOf(project), false);
  const int vd = versionOf(versions, bytesOf(database), true);
  if (vp < 0 || vd < 0) {
    ++f.wrongFiles;
    std::fprintf(stderr, "  a file that is no save: project %d, database %d\n", vp, vd);
    return;
  }
  Projet opened;
  const OpeningReport report = iniGenerale(opened, project.string());
  if (report.error) {
    ++f.unopened;
    std::fprintf(stderr, "  not opened: %s\n", report.error.description.c_str());
    return;
  }
  if (vp != vd) (report.outOfStep ? f.reportedPairs : f.silentPairs)++;
  else if (report.outOfStep) ++f.cautiousReports;
}

[[noreturn]] void saveForEver(std::vector<Version>& versions, size_t first) {
  for (size_t i = first;; ++i) (void)Sauvegarde(versions[i % versions.size()].projet);
}

Figures killRounds(int rounds) {
  Figures f;
  Folder dir;
  const fs::path project = dir / "projet.gvx";
  std::vector<Version> versions = makeVersions(project.string());
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delay(0, 40000);  // microseconds
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    const pid_t child = ::fork();
    if (child == 0) saveForEver(versions, static_cast<size_t>(r));
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ++f.rounds;
    f.mostTemporaries = std::max(f.mostTemporaries, temporariesIn(dir.path()));
    checkPair(versions, project, f, true);
  }
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Temporaries a crash left are removed by a later save once they are no longer new.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  if (Sauvegarde(versions[0].projet)) ++f.failedSaves;
  checkPair(versions, project, f, false);
  f.temporariesAfter = temporariesIn(dir.path());
  return f;
}

// Each of two processes saves its own version `rounds` times and checks after each save that
// the files are one of the two saves whole; meanwhile this process opens the project.
Figures concurrentRounds(int rounds) {
  Figures f;
  Folder dir;
  const fs::path project = dir / "projet.gvx";
  std::vector<Version> versions = makeVersions(project.string());
  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> savers;
  for (int who = 0; who < 2; ++who) {
    const pid_t child = ::fork();
    if (child == 0) {
      Projet& p = versions[static_cast<size_t>(who)].projet;
      int failures = 0, wrong = 0;
      for (int r = 0; r < rounds; ++r) {
        if (Sauvegarde(p)) {
          ++failures;
          continue;
        }
        const int vp = versionOf(versions, bytesOf(project), false);
        if (vp != 0 && vp != 1) ++wrong;
      }
      std::_Exit((failures > 0 ? 1 : 0) | (wrong > 0 ? 2 : 0));
    }
    savers.push_back(child);
  }
  int done = 0;
  while (done < 2) {
    for (pid_t& s : savers) {
      int status = 0;
      if (s > 0 && ::waitpid(s, &status, WNOHANG) == s) {
        s = 0;
        ++done;
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 3;
        if (code & 1) ++f.failedSaves;
        if (code & 2) ++f.wrongFiles;
      }
    }
    std::error_code ec;
    if (!fs::exists(project, ec)) continue;
    const int vp = versionOf(versions, bytesOf(project), false);
    if (vp != 0 && vp != 1) ++f.wrongFiles;
    Projet opened;
    if (iniGenerale(opened, project.string()).error) ++f.unopened;
    ++f.rounds;
  }
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Both are done: the pair on disk is one save's, in step.
  checkPair(versions, project, f, false);
  if (f.silentPairs + f.reportedPairs + f.cautiousReports > 0) ++f.wrongFiles;
  f.temporariesAfter = temporariesIn(dir.path());
  return f;
}

bool report(const char* what, const Figures& f, int rounds) {
  std::printf(
      "%s: %d rounds in %.1f s (%d openings); saves failed %d, files not a whole save %d, openings failed %d, "
      "pairs of two saves opened silently %d, reported %d, one save's pair reported %d, killed before the first "
      "save %d, most temporaries after a kill %d, temporaries after a later save %d\n",
      what, rounds, f.seconds, f.rounds, f.failedSaves, f.wrongFiles, f.unopened, f.silentPairs, f.reportedPairs,
      f.cautiousReports, f.noProjectYet, f.mostTemporaries, f.temporariesAfter);
  return f.failedSaves == 0 && f.wrongFiles == 0 && f.unopened == 0 && f.silentPairs == 0 && f.temporariesAfter == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 0;
  if ((mode != "concurrent" && mode != "kill" && mode != "both") || rounds <= 0) {
    std::fprintf(stderr, "usage: %s concurrent|kill|both ROUNDS\n", argv[0]);
    return 2;
  }
  bool ok = true;
  if (mode != "kill") ok = report("two processes saving", concurrentRounds(rounds), rounds) && ok;
  if (mode != "concurrent") ok = report("saves killed", killRounds(rounds), rounds) && ok;
  return ok ? 0 : 1;
}
