#pragma once
// Small layout pieces of the registration screens.
#include <QString>
#include <initializer_list>
#include <utility>
#include "ui/comum/QtText.h"

class QFormLayout;
class QHBoxLayout;
class QWidget;

namespace korv {

// Fields side by side on one row of a form; every field after the first
// gets its caption just before it.
QHBoxLayout* LinhaDeCampos(QWidget* primeiro, std::initializer_list<std::pair<QString, QWidget*>> seguintes);

}  // namespace korv
