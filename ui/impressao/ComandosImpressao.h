#pragma once
// The main window's print commands: the declaration through its print
// screen and the preview, the open declaration straight to the default
// printer (the toolbar's button), and the revenue-code table; the pendency
// list's report.
#include <cstdint>
#include <filesystem>

class QWidget;

namespace korv {

class Database;
class Mensagens;
struct Programa;

void ImprimeDeclaracoes(Programa& programa, QWidget* janela);
void ImprimeDeclaracaoCorrente(Programa& programa, QWidget* janela);
void ImprimeTabelaCodigos(Programa& programa, QWidget* janela);
void ImprimePendencias(const Database& db, Mensagens& mensagens, const std::filesystem::path& pastaPrograma,
                       std::int64_t idDeclaracao, QWidget* janela);

}  // namespace korv
