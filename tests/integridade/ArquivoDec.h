#pragma once
// Written delivery files for the tests, their check values computed here
// straight from zlib's crc32: each record's own value over its bytes, the
// chain over record and value, the header's value over the CNPJ root, the tag
// and the header.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korv::teste {

std::string Crc10(std::string_view bytes, unsigned long inicio = 0);

struct ArquivoDec {
  std::string cnpj = "11222333000181";
  // Records from R01 to the trailer, without check values.
  std::vector<std::string> registros = {"R01ABC", "R02 DADOS", "T9XYZ"};
  // The receipt section; "R9" gets the chain text as it stands before it.
  std::vector<std::string> recibo = {"KORVM   REC", "REC001 0000", "R9"};
  // When set, the header carries this in place of the chain after the trailer.
  std::string cadeiaNoHeader;

  std::string header() const;  // with its check value
  std::string conteudo() const;  // every line ended by CR LF
};

std::filesystem::path Grava(const std::filesystem::path& pasta, const std::string& nome, const std::string& bytes);

inline constexpr const char* kNomeDec = "11222333000181-KORVM38-201903-ORIGI.dec";

}  // namespace korv::teste
