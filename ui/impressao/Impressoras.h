#pragma once
// The printers the program offers: the system's, then the PDF printer, which
// is always there. Tests replace the list (an empty one is a machine without
// printers). The default printer is the one chosen under "Configurar
// Impressão", kept in the program folder's settings file.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printing/motor/Canvas.h"

namespace korv {

inline constexpr const char* kImpressoraPdf = "Arquivo PDF";

using ListaImpressoras = std::function<std::vector<std::string>()>;

std::vector<std::string> Impressoras();
// An empty function gives the system's list back.
void DefineListaImpressoras(ListaImpressoras lista);
bool ImpressoraInstalada();

// The chosen printer while it is in the list; else the system's default;
// else the first of the list; empty without printers.
std::string ImpressoraPadrao(const std::filesystem::path& pastaPrograma);
// Throws std::runtime_error naming the settings file when it cannot be written.
void GravaImpressoraPadrao(const std::filesystem::path& pastaPrograma, const std::string& nome);

// A canvas on a system printer. The job is sent only when the document
// finishes, so a cancelled print never reaches the printer.
std::unique_ptr<Canvas> AbreCanvasImpressora(const std::string& nome);

}  // namespace korv
