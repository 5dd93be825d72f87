#include "verification/VerificaPendencias.h"

#include "verification/cadastro/LinhasVerificadas.h"
#include "verification/cadastro/RegrasDeclaracao.h"
#include "verification/cadastro/RegrasEmpresa.h"
#include "verification/cadastro/RegrasIdentificacao.h"
#include "verification/cadastro/RegrasRepresentantes.h"
#include "verification/pendencias/PendenciasGravadas.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

namespace {

struct Cancelada {};

class Execucao {
 public:
  Execucao(RegistroPendencias& registro, ProgressoVerificacao& progresso)
      : registro_(registro), progresso_(progresso) {}

  void passo(int percentual) {
    progresso_.avanca(percentual);
    confere();
  }
  void confere() {
    if (progresso_.cancelado()) throw Cancelada{};
  }
  RegistroPendencias& registro() { return registro_; }

 private:
  RegistroPendencias& registro_;
  ProgressoVerificacao& progresso_;
};

}  // namespace

ResultadoVerificacao VerificaPendencias(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao,
                                        ProgressoVerificacao& progresso) {
  ResultadoVerificacao resultado;
  Transaction transacao(db);
  try {
    db.execute("DELETE FROM ERRO");
    RegistroPendencias registro(db, mensagens, idDeclaracao);
    Execucao execucao(registro, progresso);

    execucao.passo(10);
    const auto declaracao = LinhaDeclaracao(db, idDeclaracao);
    if (VerificaIdentificacao(registro, declaracao) == Identificacao::SemDeclaracao) {
      resultado.estado = ResultadoVerificacao::Estado::SemDeclaracao;
      transacao.commit();
      return resultado;
    }
    execucao.passo(20);
    VerificaDadosEmpresa(registro, *declaracao);
    execucao.passo(30);
    VerificaDadosDeclaracao(registro, *declaracao);
    execucao.passo(40);
    VerificaRepresentantes(registro, LinhaRepresentante(db, idDeclaracao));
    execucao.passo(50);
    execucao.passo(60);
    execucao.passo(70);
    execucao.passo(80);
    execucao.passo(100);
  } catch (const Cancelada&) {
    resultado.estado = ResultadoVerificacao::Estado::Cancelada;
    return resultado;
  }
  const auto contagem = ContaPendencias(db);
  resultado.erros = contagem.erros;
  resultado.avisos = contagem.avisos;
  resultado.linhas = static_cast<int>(db.first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"));
  transacao.commit();
  return resultado;
}

}  // namespace korv
