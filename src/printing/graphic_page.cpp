#include "printing/graphic_page.h"

#include "printing/landscape_frame.h"

namespace gelva::printing {

namespace {
constexpr double kLeft = 0.25, kTop = 0.1, kHeight = 0.8;
constexpr double kFrameRight = 0.95;
}  // namespace

PicturePlace graphicPicturePlace(double scaleWidth, double scaleHeight, double pictureWidth,
                                 double pictureHeight) {
  if (!(pictureWidth > 0) || !(pictureHeight > 0)) return {};
  PicturePlace p{kLeft * scaleWidth, kTop * scaleHeight, 0, kHeight * scaleHeight};
  p.width = p.height * pictureWidth / pictureHeight;
  // Wider than about 1.3 : 1 it would run over the title block and off the page.
  const double room = (kFrameRight - kLeft) * scaleWidth;
  if (p.width > room) {
    p.height *= room / p.width;
    p.width = room;
  }
  return p;
}

void printGraphicPage(Canvas& c, const PageContext& context, const Picture& picture, double pictureWidth,
                      double pictureHeight) {
  c.setFontName("Arial");
  c.setFontSize(8);
  c.setOrientation(Orientation::Landscape);
  c.setScaleMode(ScaleMode::Centimetres);
  Cadre_paysage(c, context);
  const PicturePlace p = graphicPicturePlace(c.ScaleWidth(), c.ScaleHeight(), pictureWidth, pictureHeight);
  if (p.width > 0) c.PaintPicture(picture, p.x, p.y, p.width, p.height);
  c.EndDoc();
}

}  // namespace gelva::printing
