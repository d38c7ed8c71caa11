#pragma once
// What the project file sees of a calculation module: its header line, whether it holds data,
// its reset, and the writer and reader of its data block. The same writer and reader serve the
// module's own data file, which holds the block alone.
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/module_descriptors.h"

namespace gelva {
class TextReader;
class TextWriter;
namespace soildb {
struct BaseSols;
}

// The module whose header the line is once trimmed of blanks, if any.
std::optional<ModuleId> moduleOfHeader(std::string_view line);

enum class BlockForm { Project, Solver };
enum class BlockSource { ProjectFile, ModuleFile };

struct BlockWriteContext {
  const soildb::BaseSols& base;  // Ref_Sols: the database layer of each module layer row
  int Unites_Projet = 1000;
  BlockForm form = BlockForm::Project;
};

struct BlockReadContext {
  soildb::BaseSols& base;  // readers fill their rows of Ref_Sols
  int Unites_Projet = 1000;
  BlockSource source = BlockSource::ProjectFile;
  // Line number (from 1) where the blocks end and the title block begins, in a project file;
  // a module data file's blocks end with the file.
  size_t blocksEnd = std::numeric_limits<size_t>::max();
  // When given, receives what a reader read over in a block it read (a marker it did not find,
  // a record kind it did not know), for the opening to show.
  std::vector<std::string>* warnings = nullptr;
  // When given, where the layer numbers the block holds went since it was written (a side
  // file of a pile written before the database's layers moved): element k for layer k.
  const std::vector<int>* suiteLiens = nullptr;
};

// What a block reader reports when it did not read its block.
struct BlockReadError {
  std::string message;   // why, for the report
  bool skipped = false;  // stepped over on purpose: this module cannot read blocks yet
  // The same as the language files say it: an entry of the message table and what follows it.
  int reason = 0;
  std::string detail = {};
  // The reader ran out of the lines it was given (in a project file, those before the title).
  bool ranOut = false;
  // A block read whole that ends elsewhere than where the next section or the title begins:
  // the line after it.
  size_t endsAt = 0;
};

class ModuleSection {
 public:
  virtual ~ModuleSection() = default;

  virtual ModuleId module() const = 0;
  std::string_view headerLine() const { return moduleInfo(module()).header; }
  std::string_view name() const { return moduleInfo(module()).name; }

  // Layers, piles or rows held: the module is present in the project when this is positive.
  virtual int presence() const = 0;
  // The layer rows whose database references the project keeps (Ref_Sols); 0 without layers.
  virtual int layerRows() const { return 0; }
  // The rows' own references taken from `base`'s Ref_Sols row of the module (after the
  // database window moved them).
  virtual void takeLayerReferences(const soildb::BaseSols& /*base*/) {}
  // Restores the module's defaults; the presence count becomes 0.
  virtual void reset() = 0;
  // A new section of the same module, as a program started afresh holds it; none from a
  // section that reads no block.
  virtual std::unique_ptr<ModuleSection> fresh() const { return nullptr; }
  // Whether the module holds data that the project file leaves out: it is absent (no layer),
  // yet holds what its window stored, other than its reset or a new window untouched.
  virtual bool holdsDataLeftOut() const { return false; }
  // What the module needs to be present: a layer, a pile (QUENDRA) or a beam segment
  // (SARTOVINE). Its data stay out of the project file while it has none.
  enum class Presence { Couche, Pieu, Troncon };
  virtual Presence presentBy() const { return Presence::Couche; }
  // Empties the module for a new calculation: the reset, and what the reset keeps that belongs
  // to the calculation left rather than to the user's settings.
  virtual void startNew() { reset(); }
  // Forgets all the module held, what the reset and a new calculation keep too: the section as
  // a program started afresh holds it, for another project or the module removed.
  virtual void startAfresh() { reset(); }

  // Prints the data block (without header and presence lines).
  virtual void write(TextWriter& w, const BlockWriteContext& context) const = 0;
  // Reads one data block from the reader's current line. On an error the reader stands
  // anywhere after the block's first line; the caller finds the next section itself.
  [[nodiscard]] virtual std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) = 0;

  // The title the module's study carries, printed in the page frame; "" when it has none.
  virtual std::string studyTitle() const { return {}; }
  // The level the module's depths count from (JORAVEN's pile-head reference level), as its
  // numeric value; 0 for a module that keeps none.
  virtual double referenceLevel() const { return 0; }

  // The pile the data hold, for the modules that keep up to ten piles (1..10, the others in
  // side files beside the project); 0 for the other modules.
  virtual int currentPile() const { return 0; }
  virtual void setCurrentPile(int) {}
  // Of such a module: whether its pile holds nothing but its number, as a new pile does; and
  // whether it is such a blank pile the program started (a new one, one without a file) and
  // no one typed in, which no file needs to keep.
  virtual bool blankPile() const { return false; }
  virtual bool untouchedPile() const { return false; }
  // The family of that pile (0 none, 1..26 "A".."Z").
  virtual int pileFamily() const { return 0; }

  // Lines a module keeps after the project's title block (CALVORIN's sub-layer counts).
  virtual void writeProjectTail(TextWriter&) const {}
  virtual void readProjectTail(TextReader&) {}
  virtual size_t projectTailLineCount() const { return 0; }
};

// The section's block and the lines it keeps after the title block, as the project file holds
// them with `base`'s layer references: two sections that give the same bytes save alike.
std::string projectBytes(const ModuleSection& section, const soildb::BaseSols& base, int unites);

// Line number (from 1) of the first line at or after `from` that is the header of a module
// after `after`; `blocksEnd` (at most the end of the file) when there is none.
size_t nextSectionLine(const TextReader& r, size_t from, ModuleId after, size_t blocksEnd);

// Moves the reader so that line `lineNumber` (from 1) is the next one read, backwards too.
void seekLine(TextReader& r, size_t lineNumber);

}  // namespace gelva
