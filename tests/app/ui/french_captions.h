#pragma once
// What an English session still shows in French: a window title, label, button, option, frame
// title, tab or list entry whose text is a French interface text that the English file gives
// otherwise. Texts the window keeps French in every language are named by their controls.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

#include "translation/language_tables.h"

namespace gelva::testing {

class FrenchCaptions {
 public:
  FrenchCaptions(const translation::LanguageTables& french, const translation::LanguageTables& english) {
    for (int k = 1; k <= translation::LanguageTables::kLastText; ++k) {
      const QString fr = shown(french.TabTXT(k)), en = shown(english.TabTXT(k));
      if (fr.isEmpty()) continue;
      // A French text is English too when any of its entries reads the same in English.
      if (en == fr) untranslated_.insert(fr);
      else if (!en.isEmpty()) entries_.insert(fr, k);
    }
  }

  // Every French text shown in `window`, its tabs, lists and children, but for the controls
  // named in `kept` ("window.control", "window.*" for all of a window's, "*.control" for a
  // control of any window).
  QStringList in(QWidget* window, const QSet<QString>& kept) const {
    QStringList out;
    auto keeps = [&](const QWidget* w) {
      const QString name = w->objectName(), owner = ownerOf(w);
      return kept.contains(owner + "." + name) || kept.contains(owner + ".*") || kept.contains("*." + name);
    };
    auto check = [&](const QWidget* w, const QString& what, const QString& text) {
      const QString t = shown(text.toStdString());
      if (keeps(w) || untranslated_.contains(t) || !entries_.contains(t)) return;
      out << QString("%1.%2 %3: \"%4\" (entry %5)").arg(ownerOf(w), w->objectName(), what, t).arg(entries_.value(t));
    };
    check(window, "title", window->windowTitle());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
      if (w->objectName().startsWith("qt_")) continue;
      // A tool button showing its picture only shows no text.
      if (auto* tb = qobject_cast<const QToolButton*>(w); tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
      if (auto* l = qobject_cast<const QLabel*>(w)) check(w, "label", l->text());
      if (auto* b = qobject_cast<const QAbstractButton*>(w)) check(w, "caption", b->text());
      if (auto* g = qobject_cast<const QGroupBox*>(w)) check(w, "frame", g->title());
      if (auto* t = qobject_cast<const QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) check(w, QString("tab %1").arg(i), t->tabText(i));
      if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) check(w, QString("entry %1").arg(i), c->itemText(i));
    }
    out.removeDuplicates();
    return out;
  }

 private:
  // The window a control belongs to: the nearest ancestor named like a window of the program.
  static QString ownerOf(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
      if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p->parentWidget())) return p->objectName();
    return {};
  }

  // The text as read: no mnemonic mark, no blanks around it.
  static QString shown(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace("&&", QString(QChar(0xE000)));
    t.remove('&');
    t.replace(QChar(0xE000), "&");
    return t.trimmed();
  }

  QHash<QString, int> entries_;
  QSet<QString> untranslated_;
};

}  // namespace gelva::testing
