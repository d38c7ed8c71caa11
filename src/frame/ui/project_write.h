#pragma once
// The writing of a project under a name, once its questions are answered, the same for every
// save (Enregistrer, Save As and the save questions, and the save a calculation makes before its
// run): its file and database, then its piles' side files as the plan says, the piles kept
// outside the project file, and the side files whose links a database update moved.
#include "base/file_error.h"

class QWidget;

namespace gelva {
class Projet;
struct SavePlan;

struct ProjectWritten {
  FileError project;  // the project file or its database: nothing else was written
  FileError piles;    // a pile kept outside the project file (the project itself is written)
};

ProjectWritten writeProjectFiles(QWidget* parent, Projet& projet, const SavePlan& plan);

}  // namespace gelva
