#pragma once
// A window that holds what the user types until it stores it (a module window's Valider, the
// soil-layer database window's, the title dialog's OK): what it shows and has not stored is
// asked about before the project is saved or replaced (pending_edits.h).
class QString;

namespace gelva {

class EditsHolder {
 public:
  virtual ~EditsHolder() = default;
  // The window as the question names it.
  virtual QString editsName() const = 0;
  // Whether it shows something it has not stored.
  virtual bool pending() const = 0;
  // Stores what it shows, as its own validation does; false when it refuses it: its message is
  // shown and nothing is stored.
  virtual bool storeEdits() = 0;

 protected:
  EditsHolder() = default;
  EditsHolder(const EditsHolder&) = default;
  EditsHolder& operator=(const EditsHolder&) = default;
};

}  // namespace gelva
