#include "project/projet_fichier.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

#include "base/file_identity.h"
#include "base/file_io.h"
#include "base/file_replacement.h"
#include "base/number_forms.h"
#include "base/text_excerpt.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "project/block_reading.h"
#include "project/current_pile.h"
#include "project/project_form.h"
#include "project/project_names.h"
#include "soildb/coherence.h"

namespace gelva {

namespace {
std::size_t digestOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// A file just written with `bytes`.
Projet::SeenFile seenAs(const std::string& path, std::string_view bytes) { return {FileIdentity::of(path), digestOf(bytes)}; }
// A file as it stands: the identity first, so that a change made while the bytes are read shows
// as one later.
Projet::SeenFile seenNow(const std::string& path) {
  auto identity = FileIdentity::of(path);
  const auto bytes = readFileBytes(path, nullptr);
  return {identity, bytes ? std::optional(digestOf(*bytes)) : std::nullopt};
}

void note(OpeningReport& report, ReadNote::Kind kind, std::optional<ModuleId> module, size_t line,
          std::string text, bool losesData) {
  report.notes.push_back({kind, module, line, std::move(text)});
  if (losesData) report.partial = true;
}
}  // namespace

void writeProjectText(const Projet& projet, TextWriter& w) {
  const BlockWriteContext context{projet.Base, projet.Unites_Projet, BlockForm::Project};
  for (const auto& m : kModules) {
    const ModuleSection& section = projet.section(m.id);
    w.line(m.header);
    if (blockInProjectFile(section)) {
      w.line("1");
      section.write(w, context);
    } else {
      w.line("0");
    }
  }
  w.line(projet.Numero_Affaire);
  w.line(projet.Titre_Projet);
  w.line(projet.Commentaire1);
  w.line(projet.Commentaire2);
  for (const auto& m : kModules)
    if (projet.isPresent(m.id)) projet.section(m.id).writeProjectTail(w);
}

FileError Sauvegarde(Projet& projet) {
  if (projet.Chemin_Projet.empty()) return {};
  TextWriter projectText;
  writeProjectText(projet, projectText);
  TextWriter databaseText;
  soildb::writeDatabaseText(databaseText, projet.Base, projet.Unites_Projet);
  const std::string Fichier_Base = databaseFileOf(projet.Chemin_Projet);

  // Both files are written before either is put in place.
  const std::string projectBytes = toWindows1252(projectText.content());
  const std::string databaseBytes = toWindows1252(databaseText.content());
  const auto bytes = [](const std::string& b) { return [&b](std::ostream& out) { out.write(b.data(), std::streamsize(b.size())); }; };
  FileReplacement project(projet.Chemin_Projet);
  FileReplacement database(Fichier_Base);
  if (FileError e = project.write(bytes(projectBytes))) return e;
  if (FileError e = database.write(bytes(databaseBytes))) return e;
  // The project goes first over a project that is there; a first save puts the database first,
  // so that no project stands without its database. A save stopped between the renames leaves
  // its marker, which the opening reports.
  std::error_code ec;
  const bool projectThere = std::filesystem::exists(project.target(), ec);
  const std::filesystem::path marker = saveMarkerOf(projet.Chemin_Projet);
  if (FileError e = projectThere ? commitTogether({&project, &database}, marker)
                                 : commitTogether({&database, &project}, marker))
    return e;

  projet.Fichier_Base = Fichier_Base;
  projet.seen = {projet.Chemin_Projet, seenAs(projet.Chemin_Projet, projectBytes), seenAs(Fichier_Base, databaseBytes)};
  projet.savedContent = projectText.content() + databaseText.content();
  // The project's own folder: the history records it and makes it current on reopening, and
  // module files and solver runs land there.
  projet.Repertoire_Courant = projet.Repertoire_Projet;
  projet.partlyRead = false;
  return {};
}

std::string saveMarkerOf(const std::string& chemin) { return chemin + ".saving"; }

std::vector<std::string> changedSinceSeen(const Projet& projet) {
  std::vector<std::string> changed;
  if (projet.Chemin_Projet.empty() || projet.seen.chemin != projet.Chemin_Projet) return changed;
  // Another content: another file put in its place, or the file written in place. Rights
  // changed on it (its change time alone) change nothing of what a save would replace, nor
  // does a file put in place again with the bytes it held.
  const auto differs = [](const std::string& path, const Projet::SeenFile& seen) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto now = FileIdentity::of(path);
    if (!now) return false;
    const auto& was = seen.identity;
    if (was && now->device == was->device && now->inode == was->inode && now->size == was->size &&
        now->modified == was->modified)
      return false;
    const auto bytes = readFileBytes(path, nullptr);
    return !bytes || !seen.digest || digestOf(*bytes) != *seen.digest;
  };
  if (differs(projet.Chemin_Projet, projet.seen.project)) changed.push_back(projet.Chemin_Projet);
  const std::string database = databaseFileOf(projet.Chemin_Projet);
  if (differs(database, projet.seen.database)) changed.push_back(database);
  return changed;
}

void noteDatabaseWritten(Projet& projet, const std::string& path) {
  if (projet.Chemin_Projet.empty() || projet.seen.chemin != projet.Chemin_Projet) return;
  const std::string database = databaseFileOf(projet.Chemin_Projet);
  if (samePlace(path, database)) projet.seen.database = seenNow(database);
}

std::string contentToSave(const Projet& projet) {
  TextWriter projectText;
  writeProjectText(projet, projectText);
  TextWriter databaseText;
  soildb::writeDatabaseText(databaseText, projet.Base, projet.Unites_Projet);
  return projectText.content() + databaseText.content();
}

bool hasUnsavedChanges(const Projet& projet) {
  return contentToSave(projet) != projet.savedContent || !pilesOutsideProject(projet).empty() ||
         !projet.pendingPiles.empty();
}

void markSaved(Projet& projet) { projet.savedContent = contentToSave(projet); }

namespace {
// A line a block holds rather than a title: numbers alone (an empty value written "/").
bool numbersOnly(const std::string& line) {
  bool number = false;
  const Champs fields = Champs::split(Trim(line));
  for (const std::string& field : fields.all()) {
    if (field == kValeurVide) continue;
    if (!isNumber(field)) return false;
    number = true;
  }
  return number;
}
// A line a module keeps after the title block (a CALVORIN sub-layer count): empty or digits.
bool countLine(const std::string& line) {
  const std::string t = Trim(line);
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

void readProjectText(Projet& projet, TextReader& r, OpeningReport& report) {
  size_t tailLines = 0;
  // Sections whose lines follow the title block: those read, and those stepped over that
  // know how many lines they left there.
  std::vector<ModuleSection*> withTail;
  // The title block stands four lines (and the modules' tail lines) before the end.
  auto keepTail = [&](ModuleSection& section) {
    if (section.presence() > 0 || section.projectTailLineCount() > 0) {
      tailLines += section.projectTailLineCount();
      withTail.push_back(&section);
    }
  };
  // Set once the file is found to end within its sections: their lines run up to its end, and
  // no title block follows them.
  bool cut = false;
  const size_t fileEnd = r.lineCount() + 1;
  auto blocksEnd = [&] {
    if (cut) return fileEnd;
    const size_t after = 4 + tailLines;
    return r.lineCount() >= after ? r.lineCount() - after + 1 : 1;
  };
  // Whether the lines where the title block and the lines kept after it should stand, up to
  // `upTo`, hold one that is a block's: a title line made of numbers, as the title dialog's
  // texts are unlikely to be, or a line kept after the title that is no count.
  auto blockLineAtTitle = [&](size_t upTo) {
    const size_t title = blocksEnd();
    for (size_t n = title; n < std::min(upTo, fileEnd); ++n)
      if (n < title + 4 ? numbersOnly(r.lines()[n - 1]) : !countLine(r.lines()[n - 1])) return true;
    return false;
  };

  for (const auto& m : kModules) {
    if (r.atEnd()) break;
    // A section that begins where the title block should stand: the file ends within the
    // sections.
    for (size_t n = blocksEnd(); !cut && n < fileEnd; ++n)
      if (const auto later = moduleOfHeader(r.lines()[n - 1]); later && static_cast<int>(*later) >= static_cast<int>(m.id))
        cut = true;
    const size_t at = r.lineNumber();
    const auto owner = moduleOfHeader(r.lines()[at - 1]);
    // Past the last section: what follows is the title block.
    if (!owner && at >= blocksEnd()) break;
    // This module's section is missing: the line belongs to a later module.
    if (owner && static_cast<int>(*owner) > static_cast<int>(m.id)) continue;

    r.readLine();
    const std::string flag = Trim(r.readLine());
    if (flag != "1") {
      // A presence line that is neither "1" nor "0" under the module's own header may still have
      // its block after it: step over to the next section instead of taking the block's lines
      // for the later modules' headers and the title block.
      if (owner == m.id && !flag.empty() && flag != "0") {
        seekLine(r, nextSectionLine(r, at + 2, m.id, blocksEnd()));
        note(report, ReadNote::Kind::BlockNotRead, m.id, at + 1,
             "Module " + std::string(m.name) + " : ligne de présence « " + excerpt(flag) + " » illisible, module ignoré", true);
      }
      continue;
    }

    if (owner != m.id) {
      seekLine(r, nextSectionLine(r, at + 2, m.id, blocksEnd()));
      note(report, ReadNote::Kind::UnknownSection, std::nullopt, at,
           "section inconnue ligne " + std::to_string(at) + " (« " + excerpt(Trim(r.lines()[at - 1])) + " ») ignorée", true);
      continue;
    }

    ModuleSection& section = projet.section(m.id);
    std::vector<std::string> warnings;
    BlockReadContext context{projet.Base, projet.Unites_Projet, BlockSource::ProjectFile, blocksEnd(), &warnings};
    auto error = section.read(r, context);
    // The block runs into the lines of the title block, and no later section begins before
    // them: read again up to the next section or the end of the file, it tells whether those
    // lines are its own.
    // A block read up to the title block's first line, whose list may end with its lines, may
    // also run on into them: those lines are its own when they read as a block's.
    const bool upToTitle = !error && r.lineNumber() == blocksEnd() && blockLineAtTitle(fileEnd);
    if ((upToTitle || (error && error->ranOut)) && nextSectionLine(r, at + 2, m.id, blocksEnd()) >= blocksEnd()) {
      const size_t limit = nextSectionLine(r, at + 2, m.id, fileEnd);
      std::vector<std::string> again;
      context.blocksEnd = limit;
      context.warnings = &again;
      seekLine(r, at + 2);
      auto whole = section.read(r, context);
      if (whole && whole->endsAt > 0 && limit == fileEnd && blockLineAtTitle(whole->endsAt)) {
        // Read whole over the first lines of the title block: the file ends within the title.
        context.blocksEnd = whole->endsAt;
        seekLine(r, at + 2);
        if (!section.read(r, context)) {
          error.reset();
          warnings = std::move(again);
        }
      } else if ((!whole || whole->ranOut) &&
                 (upToTitle || cut || limit < fileEnd || m.id != kModules.back().id || blockLineAtTitle(limit))) {
        // The file ends within the blocks (a later section begins among the last lines, the
        // later sections are missing, or those lines read as the block's): no title follows.
        cut = true;
        if (whole) {
          error = whole;
          error->message = "bloc incomplet : le fichier finit dans ce bloc (ligne " + std::to_string(r.lineCount()) + ")";
        } else {
          error.reset();
          warnings = std::move(again);
        }
      } else if (upToTitle) {
        // Its first reading stands: the title block follows it.
        warnings.clear();
        context.blocksEnd = blocksEnd();
        context.warnings = &warnings;
        seekLine(r, at + 2);
        error = section.read(r, context);
      }
    }
    for (const std::string& w : warnings)
      note(report, w.starts_with(soildb::kDebutNoteLiens) ? ReadNote::Kind::LinksToCheck : ReadNote::Kind::BlockReadOver,
           m.id, at + 2, "Module " + std::string(m.name) + " : " + w, false);
    if (error) {
      note(report, ReadNote::Kind::BlockNotRead, m.id, at + 2,
           "Module " + std::string(m.name) + " : " + error->message, true);
      // A block stepped over on purpose leaves the reader after it; a failed one does not.
      if (!error->skipped) {
        // A refused block may still have left its tail lines after the title block.
        section.reset();
        keepTail(section);
        seekLine(r, nextSectionLine(r, at + 2, m.id, blocksEnd()));
        continue;
      }
    }
    keepTail(section);
  }

  // What is left is the title block: what the file does not hold of it stays empty.
  const size_t title = r.lineNumber();
  size_t titleLines = 0;
  for (std::string* line : {&projet.Numero_Affaire, &projet.Titre_Projet, &projet.Commentaire1, &projet.Commentaire2}) {
    if (!r.readLine(*line)) break;
    ++titleLines;
  }
  if (titleLines == 0)
    note(report, ReadNote::Kind::TitleNotRead, std::nullopt, title,
         "titre du projet absent : le fichier finit avant lui (ligne " + std::to_string(r.lineCount()) + ")", true);
  else if (titleLines < 4)
    note(report, ReadNote::Kind::TitleNotRead, std::nullopt, title,
         "titre du projet incomplet : le fichier finit ligne " + std::to_string(r.lineCount()), true);
  for (ModuleSection* section : withTail) section->readProjectTail(r);
}

OpeningReport Ouverture(Projet& projet, TextReader& projectFile) {
  OpeningReport report;
  projet.Fichier_Base = databaseFileOf(projet.Chemin_Projet);
  report.database = soildb::Lit_Base(projet.Fichier_Base, projet.Base, projet.Unites_Projet);
  if (report.database.error) {
    // One that stands but could not be read (no read permission) holds what a save would write
    // over: the project counts as read in part. One that is not there loses nothing.
    std::error_code ec;
    const bool stands = std::filesystem::exists(projet.Fichier_Base, ec);
    note(report, stands ? ReadNote::Kind::DatabaseUnread : ReadNote::Kind::DatabaseMissing, std::nullopt, 0,
         "base de données non lue : " + report.database.error.description, stands);
  } else if (!report.database.complete) {
    note(report, ReadNote::Kind::DatabaseDamaged, std::nullopt, 0,
         "base de données lue en partie (" + projet.Fichier_Base + ") : " + report.database.problem, true);
  }
  // A save stopped between putting the project and its database in place left its marker; the
  // files' times say nothing, an ordinary copy giving them times of its own.
  std::error_code ec;
  if (const std::string marker = saveMarkerOf(projet.Chemin_Projet); std::filesystem::exists(marker, ec)) {
    report.outOfStep = true;
    note(report, ReadNote::Kind::DatabaseOutOfStep, std::nullopt, 0,
         "enregistrement interrompu (" + marker + ") : " + projet.Fichier_Base, false);
    for (const std::string& file : {projet.Chemin_Projet, projet.Fichier_Base})
      for (const std::filesystem::path& written : unplacedReplacements(file))
        report.leftOver.push_back({written.string(), file});
  }
  readProjectText(projet, projectFile, report);
  return report;
}

namespace {
// The pile a project file holds none of (it had no layer at the save) comes from its side file,
// as the save left it there. A block that could not be read is no pile left out.
void readPilesLeftOut(Projet& projet, OpeningReport& report) {
  for (const auto& m : kModules) {
    const bool notRead = std::any_of(report.notes.begin(), report.notes.end(), [&m](const ReadNote& n) {
      return n.module == m.id && n.kind == ReadNote::Kind::BlockNotRead;
    });
    if (notRead) continue;
    if (auto fault = readPileLeftOut(projet, m.id))
      note(report, ReadNote::Kind::PileNotRead, m.id, 0, "Module " + std::string(m.name) + " : " + *fault, false);
  }
}
}  // namespace

OpeningReport iniGenerale(Projet& projet, const std::string& chemin, std::string_view nomIndependante) {
  // The files as they stand before they are read: a save of another program made while they
  // are read then counts as a change, never the other way round.
  Projet::FilesSeen seen{chemin, {FileIdentity::of(chemin), std::nullopt}, {}};
  FileError error;
  auto bytes = readFileBytes(chemin, &error);
  if (bytes) seen.project.digest = digestOf(*bytes);
  seen.database = seenNow(databaseFileOf(chemin));
  std::optional<TextReader> reader;
  if (bytes) reader.emplace(decodeFileText(std::move(*bytes)));
  if (!reader || !hasProjectForm(reader->lines())) {
    OpeningReport report;
    report.error = reader ? FileError::badFormat(chemin) : error;
    report.notAProject = reader.has_value();
    return report;
  }
  projet.Efface_Projet(nomIndependante);
  projet.resetModules();
  projet.setPath(chemin);
  OpeningReport report = Ouverture(projet, *reader);
  readPilesLeftOut(projet, report);
  projet.Repertoire_Courant = projet.Repertoire_Projet;
  projet.partlyRead = report.partial;
  projet.seen = seen;
  markSaved(projet);
  return report;
}

}  // namespace gelva
