#pragma once
// Form61, the graphics preview: one page drawn once while the window loads (the perspective
// scene in its frame, or the result-curve profiles), which ">>" copies to the clipboard.
#include <QImage>
#include <QWidget>
#include <functional>

#include "legacy/view3d/ui/program_picture.h"
#include "printing/canvas.h"
#include "printing/page_context.h"

class QPushButton;

namespace gelva::legacy {

// The page the preview draws (Mode_Previsualisation); any other value leaves it blank.
namespace Previsualisation {
inline constexpr int Scene = 1;
inline constexpr int Courbes = 2;
}  // namespace Previsualisation

// Draws the result-curve page on the drawing area (centimetres).
using PageCourbes = std::function<void(printing::Canvas&, const printing::PageContext&)>;

class Form61 : public QWidget {
  Q_OBJECT
 public:
  Form61(int Mode_Previsualisation, PageCourbes courbes = {}, QWidget* parent = nullptr);

  // Loading: the captions, the cleared area, the logo, then the page.
  void Form_Load();
  // ">>": the page on the clipboard, then the window closes; a failed copy keeps it open.
  void Command1_Click();

  // The drawing area's persistent image: background, page and all.
  const QImage& image() const { return image_; }
  const ProgramPicture& logo() const { return logo_; }

 private:
  void efface();
  void pageScene(printing::Canvas& zone, const printing::PageContext& context);

  int mode_;
  PageCourbes courbes_;
  QImage image_;
  ProgramPicture logo_, fond_;
  QWidget* picture1_ = nullptr;
  QPushButton* command1_ = nullptr;
};

// Loads the preview and shows it at the top left of the main window: the page is drawn then.
Form61* afficheForm61(int Mode_Previsualisation, PageCourbes courbes = {});

}  // namespace gelva::legacy
