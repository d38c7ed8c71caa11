#pragma once
// The 3D view's print: a landscape page in centimetres with its frame and title block, the
// picture in the middle of the frame, one document.
#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::printing {

struct PicturePlace {
  double x = 0, y = 0, width = 0, height = 0;
};

// From 0.105 of the page's height, 0.77 of the height high (clear of the graphic's title and
// of the date line) and as wide as the picture's proportions give, in the middle of the frame's width (the page has no title column beside
// it); a picture too wide for the frame is scaled down to its width, its proportions kept,
// and stands in the middle of the height. Nothing for a picture without size.
PicturePlace graphicPicturePlace(double scaleWidth, double scaleHeight, double pictureWidth,
                                 double pictureHeight);

// Sets the page up (landscape, centimetres, Arial 8), draws the frame, paints the picture and
// ends the document. `pictureWidth` and `pictureHeight` give its proportions.
void printGraphicPage(Canvas& canvas, const PageContext& context, const Picture& picture, double pictureWidth,
                      double pictureHeight);

}  // namespace gelva::printing
