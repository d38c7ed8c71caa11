#pragma once
// A tab control whose tabs share its width, each caption wrapped onto as many lines as it needs,
// as the module windows' tab controls were drawn: no tab needs scroll arrows whatever the font.
#include <QTabWidget>

namespace gelva {

class WrappingTabs : public QTabWidget {
  Q_OBJECT
 public:
  explicit WrappingTabs(QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace gelva
