#pragma once
// The main window's menu tree as data: menus of the menu bar, their entries, submenus and the
// hidden pop-up menus, with the design captions and start states.
#include <span>

namespace gelva {

enum class MenuItemKind { Menu, Submenu, Entry, Separator };

struct MenuItem {
  MenuItemKind kind;
  const char* name;    // objectName (separators: a name only where a caption can change it)
  const char* caption; // design caption
  const char* parent;  // objectName of the menu or submenu holding it (menus: nullptr)
  bool hidden = false; // hidden until a rule shows it
  bool checkable = false;
  bool disabled = false;
  bool popup = false;  // a menu kept off the menu bar (opened by grids and charts)
};

std::span<const MenuItem> mainMenuTable();

// The module menus, by module number 1..8, and the window whose activation shows each.
struct ModuleMenu {
  const char* window;  // objectName of the module window (Form3 ...)
  const char* menu;    // objectName of its menu (Menu_Calvorin ...)
};
std::span<const ModuleMenu> moduleMenus();  // index 0 = module 1
// The database window and its menu.
inline constexpr ModuleMenu kDatabaseMenu{"Form22", "Menu_Base_Données"};

}  // namespace gelva
