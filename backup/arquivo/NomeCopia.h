#pragma once
// Where a declaration's backup copy goes and how copy files are recognised.
#include <filesystem>
#include <string>
#include <string_view>

namespace korv {

// Nu_CNPJ-KORVM38-AAAAMM-ORIGI or -RETIF, then "-" and the situation's file
// label (No_Situacao_ArqGer) for a special situation, then ".DBK".
std::string NomeArquivoCopia(std::string_view cnpj, std::string_view mofg, bool retificadora,
                             std::string_view situacaoEspecial, std::string_view rotuloSituacao);

// The folder below the chosen one that holds a company's copies: its CNPJ root.
std::filesystem::path PastaCopiasCnpj(const std::filesystem::path& destino, std::string_view cnpj);

// Pieces keep "??" away from "-", which would make a trigraph.
inline constexpr std::string_view kPadraoNomeCopia =
    "??????????????"
    "-KORVM3?"
    "-??????"
    "-?????"
    "*.dbk";

// Whether a file name matches kPadraoNomeCopia (14 characters, "-KORVM3", one, "-", six, "-", five or more, ".dbk"),
// letters in any case.
bool NomeCopiaListavel(std::string_view nome);

// Whether a file name ends in ".dbk", in any case.
bool ExtensaoCopia(std::string_view nome);

}  // namespace korv
