#pragma once
// How every chart answers the mouse: a pick records the chart and the kind of element in the
// session (a point shows its coordinates as the tooltip); a press makes the chart current and,
// with the right button and an element picked, opens the chart menu "FlottantGraph" of the main
// window over it, without waiting.
#include <QObject>
#include <QPointer>
#include <functional>

#include "charts/disposition_graphe.h"

class QMenu;

namespace gelva {

class VueGraphe;

class ProtocoleGraphe : public QObject {
  Q_OBJECT
 public:
  // Attaches the protocol to `vue` once; it lives as a child of the view.
  static ProtocoleGraphe* attach(VueGraphe* vue);

  // The chart menu; by default the main window's "FlottantGraph".
  std::function<QMenu*()> menuGraphe;

  void selection(const charts::ElementTrouve& e);
  void appui(Qt::MouseButton bouton, QPoint positionGlobale);

 private:
  explicit ProtocoleGraphe(VueGraphe* vue);
  QPointer<VueGraphe> vue_;
};

// The main window's chart menu "FlottantGraph", or nullptr.
QMenu* menuFlottantGraph();

// Every chart view made by this call follows the protocol.
VueGraphe* nouveauGraphe(QWidget* parent, const QString& objectName);

}  // namespace gelva
