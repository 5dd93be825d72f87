#pragma once
// Names of written delivery files.
#include <string>
#include <string_view>

namespace korv {

// CNPJ-KORVM38-AAAAMM-ORIGI or -RETIF, then "-" and the situation's file label
// (No_Situacao_ArqGer) for a special situation, then ".dec".
std::string NomeArquivoDeclaracao(std::string_view cnpj, std::string_view mofg, bool retificadora,
                                  std::string_view situacaoEspecial, std::string_view rotuloSituacao);

// A written declaration of layout 3.1 to 3.8, folder or file: 14 digits,
// "-KORVM3" and a digit 1–8, "-", 6 digits, "-", five characters, then
// anything. Letters in any case.
bool NomeDeclaracaoGravada(std::string_view nome);

}  // namespace korv
