#pragma once
// Form19, the help-figure window: one explanatory picture that a module window chooses,
// stretched over the window, with a print button in its bottom right corner. One instance:
// showing another figure replaces the picture and the size.
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace gelva {

class Form19 : public QWidget {
  Q_OBJECT
 public:
  // Shows the figure `picture` (a path under the program folder such as "aide/pieu.svg", or an
  // absolute path) in a window of outer size `size` in pixels, centred over the window that
  // asks for it (`caller`); an empty size keeps the one the window has (the 3D window's at its
  // loading). A picture that cannot be read leaves the figure empty with its name written in it.
  static Form19* affiche(const QString& picture, QSize size = {}, const QWidget* caller = nullptr);
  // Loads the window the size of the 3D window, or brings forward the one loaded.
  static Form19* load();

  void setPicture(const QString& picture);
  // Prints the window's client area, without the print button, as one page.
  void Image2_Click();
  // What the print button prints: the client area as it shows with the button hidden.
  QImage clientImage();

  QLabel* Image1() const { return image1_; }
  QToolButton* Image2() const { return image2_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Form19();
  void Form_Load();
  void layOut();
  // The outer frame: the MDI frame when the window is a child of the main window.
  QWidget* outer();

  QLabel* image1_;
  QToolButton* image2_;
};

}  // namespace gelva
