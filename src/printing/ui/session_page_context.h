#pragma once
// The page context of a print, taken from the session when the print is asked for: program,
// project, study titles, author lines, figure number, date, time and the logo.
#include <memory>
#include <string>

#include "printing/page_context.h"
#include "printing/ui/painter_canvas.h"

namespace gelva::printing {

class SessionPageContext {
 public:
  // The study named is that of the current module, or of `module`.
  SessionPageContext();
  explicit SessionPageContext(int module);
  SessionPageContext(const SessionPageContext&) = delete;
  SessionPageContext& operator=(const SessionPageContext&) = delete;
  const PageContext& context() const { return context_; }
  // The study title of `module`, in place of the one its data hold now (a results window
  // prints its own run's).
  void setStudyTitle(int module, std::string title) {
    if (module >= 1 && module <= static_cast<int>(context_.studyTitles.size()))
      context_.studyTitles[static_cast<size_t>(module - 1)] = std::move(title);
  }

 private:
  std::unique_ptr<FilePicture> logo_;
  PageContext context_;
};

}  // namespace gelva::printing
