#pragma once
// A "PDF" that tests read as text: the pages are recorded and, when the
// document is finished, their text lines are written into the file, pages
// separated by a line holding a form feed.
#include <filesystem>

#include "printing/motor/DocumentoPdf.h"

namespace korv::teste {

inline constexpr const char* kSeparadorPaginas = "\f";

AbrePdf AbrePdfTexto();

}  // namespace korv::teste
