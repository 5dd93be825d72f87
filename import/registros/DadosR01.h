#pragma once
// R01, the declaration's initial data, as read from an import file: its
// fields cut by the layout of the header's version, and the columns of the
// DECLARACAO row they become.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

// Each field as read (Windows-1252 bytes, untrimmed); empty when the record
// is too short to hold it.
struct DadosR01 {
  std::string cnpj;
  std::string mofg;
  std::string situacao;
  std::string evento;  // AAAAMMDD
  std::string inicio;  // DDMM
  std::string fim;     // DDMM
  std::string retificadora;
  std::string retificada;
  std::string formaTributacao;
  std::string qualificacao;
  std::string balancoSuspensao;
  std::string pjScp;
  std::string optanteSimples;
  std::string optanteCprb;
  std::string inativa;
  std::string variacoes;
  std::string semDebitosMes;  // months 1 to 11, one flag each
  std::string regimePisCofins;
  std::string situacaoPjMes;
  std::string opcaoMp;
};

// The record's length in a file of that layout version: without the line
// end, with the check value.
std::size_t TamanhoR01(std::string_view versao);

DadosR01 LeR01(std::string_view registro, std::string_view versao);

// The columns of the new DECLARACAO row, stored as the program's own screens
// store them. Expects data that passed ConfereR01.
std::map<std::string, Param> ColunasDeclaracaoR01(const DadosR01& r01);

}  // namespace korv
