#include "printing/graphic_page.h"

#include "printing/landscape_frame.h"

namespace gelva::printing {

namespace {
// The picture stands between the graphic's title under the header band and the date line
// over the footer band, clear of both.
constexpr double kFrameLeft = 0.05, kFrameRight = 0.95, kTop = 0.105, kHeight = 0.77;
}  // namespace

PicturePlace graphicPicturePlace(double scaleWidth, double scaleHeight, double pictureWidth,
                                 double pictureHeight) {
  if (!(pictureWidth > 0) || !(pictureHeight > 0)) return {};
  PicturePlace p{0, kTop * scaleHeight, 0, kHeight * scaleHeight};
  p.width = p.height * pictureWidth / pictureHeight;
  // A picture wider than the frame is scaled down to its width, and stands in the middle of
  // the height it leaves.
  const double room = (kFrameRight - kFrameLeft) * scaleWidth;
  if (p.width > room) {
    const double full = p.height;
    p.height *= room / p.width;
    p.width = room;
    p.y += (full - p.height) / 2;
  }
  p.x = kFrameLeft * scaleWidth + (room - p.width) / 2;
  return p;
}

void printGraphicPage(Canvas& c, const PageContext& context, const Picture& picture, double pictureWidth,
                      double pictureHeight) {
  c.setFontName("Arial");
  c.setFontSize(8);
  c.setOrientation(Orientation::Landscape);
  c.setScaleMode(ScaleMode::Centimetres);
  // The picture first, the frame over it.
  const PicturePlace p = graphicPicturePlace(c.ScaleWidth(), c.ScaleHeight(), pictureWidth, pictureHeight);
  if (p.width > 0) c.PaintPicture(picture, p.x, p.y, p.width, p.height);
  Cadre_paysage(c, context);
  c.EndDoc();
}

}  // namespace gelva::printing
