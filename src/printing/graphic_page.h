#pragma once
// The 3D view's print: a landscape page in centimetres with its frame and title block, the
// picture beside the title column, one document.
#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::printing {

struct PicturePlace {
  double x = 0, y = 0, width = 0, height = 0;
};

// From 0.25 of the page width and 0.1 of its height, 0.8 of the height high and as wide as
// the picture's proportions give; a picture too wide for the frame is scaled down, its
// proportions kept, to end at the frame's right edge. Nothing for a picture without size.
PicturePlace graphicPicturePlace(double scaleWidth, double scaleHeight, double pictureWidth,
                                 double pictureHeight);

// Sets the page up (landscape, centimetres, Arial 8), draws the frame, paints the picture and
// ends the document. `pictureWidth` and `pictureHeight` give its proportions.
void printGraphicPage(Canvas& canvas, const PageContext& context, const Picture& picture, double pictureWidth,
                      double pictureHeight);

}  // namespace gelva::printing
