#pragma once
// A program folder for korv's verbs (database, settings and accounts files),
// and korv run on it through its entry function.
#include <sstream>
#include <string>
#include <vector>

#include "cli/Korv.h"
#include "core/estado/EstadoPrograma.h"
#include "tests/declaracao/AmbienteDeclaracoes.h"
#include "tests/support/PastaPrograma.h"
#include "tests/support/PdfTexto.h"

namespace korv::teste {

struct Resultado {
  int codigo;
  std::string saida;
  std::string erros;
};

inline Resultado RodaKorv(const std::vector<std::string>& args, const std::filesystem::path& pastaPadrao,
                          const std::string& entrada = {}) {
  std::istringstream in(entrada);
  std::ostringstream out, err;
  const int rc = Korv(args, pastaPadrao, in, out, err, AbrePdfTexto());
  return {rc, out.str(), err.str()};
}

struct PastaKorv {
  BancoTeste banco;
  PastaKorv() {
    InsereReferencias(banco.db());
    banco.db().execute("DELETE FROM HEADER");
    banco.db().execute("INSERT INTO HEADER (Versao, AnoExercicio) VALUES (?, '2025')", {kChaveVersao});
    CriaContas(banco.pasta());
  }
  // korv with --pasta naming this folder.
  Resultado korv(std::vector<std::string> args) {
    args.push_back("--pasta");
    args.push_back(banco.pasta().string());
    return RodaKorv(args, "/nao/existe");
  }
  int declaracoes() { return ContaDeclaracoes(banco.db()); }
};

inline bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

}  // namespace korv::teste
