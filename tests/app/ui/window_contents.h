#pragma once
// What a window shows, control by control, to compare two windows: one kept over a change and
// one a program started afresh shows.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <map>

#include "app/ui/program_bench.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing {

// What a window shows, control by control (fields, boxes and options, lists, tab strips, grid
// cells, labels) and its title, by object name (a name used twice numbered by its order).
using Contenu = std::map<QString, QString>;

inline Contenu contenu(QWidget* w) {
  Contenu out;
  if (!w) return out;
  out["(title)"] = w->windowTitle();
  std::map<QString, int> vus;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    const QString name = c->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    QString v;
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
      v = e->text();
    } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) {
      v = b->isChecked() ? "x" : "-";
    } else if (auto* x = qobject_cast<QComboBox*>(c)) {
      v = QString::number(x->currentIndex()) + " " + x->currentText();
    } else if (auto* t = qobject_cast<QTableWidget*>(c)) {
      GridAdapter g(t);
      for (int r = 1; r < g.Rows(); ++r)
        for (int k = 1; k < g.Cols(); ++k) v += g.TextMatrix(r, k) + "|";
    } else if (auto* l = qobject_cast<QListWidget*>(c)) {
      for (int i = 0; i < l->count(); ++i) v += l->item(i)->text() + "|";
    } else if (auto* s = qobject_cast<QTabBar*>(c)) {
      v = QString::number(s->currentIndex());
    } else if (auto* s = qobject_cast<QTabWidget*>(c)) {
      v = QString::number(s->currentIndex());
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
      v = l->text();
    } else {
      continue;
    }
    const int n = vus[name]++;
    out[n == 0 ? name : name + "#" + QString::number(n)] = v;
  }
  return out;
}

// The controls that differ, each with what it shows and what the fresh program shows.
inline QStringList differences(const QString& where, const Contenu& vu, const Contenu& frais) {
  QStringList d;
  for (const auto& [name, v] : frais) {
    auto it = vu.find(name);
    const QString shown = it == vu.end() ? QString("(none)") : it->second;
    if (shown != v) d << where + " " + name + ": '" + shown + "', fresh '" + v + "'";
  }
  for (const auto& [name, v] : vu)
    if (!frais.count(name)) d << where + " " + name + ": '" + v + "', fresh (none)";
  return d;
}

inline ModuleWindow* fenetre(int module) { return Session::instance().moduleWindows().window(module); }

// Every module window shown from its menu entry, in the modules' order, and what each shows.
inline std::map<int, Contenu> toutesLesFenetres(ProgramBench& b) {
  std::map<int, Contenu> out;
  for (const ModuleDescriptor& m : kModules) {
    b.main->trigger(q(m.show.name));
    out[moduleNumber(m.id)] = contenu(fenetre(moduleNumber(m.id)));
  }
  return out;
}

}  // namespace gelva::testing
