#include "debits/debitos/ValorDebito.h"

#include <initializer_list>

#include "core/base/Money.h"
#include "core/base/Utf8.h"
#include "core/base/texto/FiltraTecla.h"
#include "core/consultas/Consultas.h"
#include "debits/creditos/TotaisCredito.h"
#include "debits/debitos/TextoOrientacao.h"

namespace korv {

namespace {

bool Entre(const std::string& valor, std::initializer_list<const char*> lista) {
  for (const char* v : lista)
    if (valor == v) return true;
  return false;
}

}  // namespace

ValorDebito::ValorDebito(Database& db, Mensagens& mensagens, EstadoPrograma& estado, Origem origem)
    : db_(db), mensagens_(mensagens), estado_(estado), origem_(origem) {
  debito_ = db_.first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {estado_.correntes.debito.id});
  if (!debito_) return;
  const auto tipo = coluna("In_Tipo");
  const auto grupo = coluna("In_Grupo_Tributo");
  const auto periodicidade = coluna("In_Periodicidade");
  const auto receita = coluna("Co_Receita");
  const auto scp = coluna("In_Debito_SCP");
  orientacao_ = TextoOrientacao({tipo, grupo, periodicidade, receita, scp, origem_ == Origem::Quota});
  armazenado_ = valor_ = debito_->money("Va_Debito").format();
  balanco_ = debito_->flag("In_Balanço_Redução");
  quotas_ = debito_->flag("In_saldo_quotas");
}

std::string ValorDebito::coluna(const char* nome) const { return debito_ ? debito_->trimmed(nome) : std::string{}; }

bool ValorDebito::telaIrpjCsll() const {
  const auto g = existe() ? coluna("In_Grupo_Tributo") : estado_.correntes.debito.grupo;
  return g == "01" || g == "05";
}

std::string ValorDebito::titulo() const { return telaIrpjCsll() ? "Débito Apurado - IRPJ" : "Débito Apurado"; }

std::string ValorDebito::rotuloValor() const {
  return origem_ == Origem::Quota ? "Valor da Quota" : "Valor do Débito";
}

int ValorDebito::filtra(int codigo) const { return FiltraTecla(codigo, "1", true, false); }

void ValorDebito::edita(const std::string& texto) {
  if (existe()) valor_ = texto;
}

bool ValorDebito::sai() {
  if (!existe() || valor_ == armazenado_) return true;
  const auto texto = Trim(valor_);
  const auto lido = texto.empty() ? std::optional<Money>(Money{}) : Money::Parse(texto);
  if (!lido || *lido > kLimiteTotais || *lido < -kLimiteTotais) {
    valor_ = armazenado_;
    return false;
  }
  const auto valor = Money::FromCents(lido->roundedCents());
  db_.execute("UPDATE DEBITO SET Va_Debito = ? WHERE Id_Debito = ?", {valor, estado_.correntes.debito.id});
  armazenado_ = valor_ = valor.format();
  return true;
}

bool ValorDebito::balancoVisivel() const {
  return existe() && telaIrpjCsll() && coluna("In_Periodicidade") == "M" &&
         !Entre(Trecho(coluna("Co_Receita"), 0, 4), {"0231", "0507", "3225", "3317", "9086"});
}

bool ValorDebito::balancoHabilitado() const { return !estado_.correntes.declaracao.balancoSuspensao; }

void ValorDebito::marcaBalanco(bool marcado) {
  if (!balancoVisivel() || !balancoHabilitado()) return;
  db_.execute("UPDATE DEBITO SET \"In_Balanço_Redução\" = ? WHERE Id_Debito = ?",
              {marcado, estado_.correntes.debito.id});
  balanco_ = marcado;
}

bool ValorDebito::quotasVisivel() const {
  const auto situacao = Trim(estado_.correntes.declaracao.situacaoEspecial);
  const auto receita = coluna("Co_Receita");
  return existe() && telaIrpjCsll() && coluna("In_Tipo") == "1" && (situacao.empty() || situacao == "0") &&
         coluna("In_Periodicidade") == "T" && Trecho(receita, 4, 2) != "10" &&
         !Entre(receita, {"208902", "208909", "562502", "562509"});
}

void ValorDebito::marcaQuotas(bool marcado) {
  if (!quotasVisivel()) return;
  const auto id = estado_.correntes.debito.id;
  bool limpa = false;
  if (marcado && !quotas_) {
    if (TemCreditos(db_, id)) {
      limpa = mensagens_.MostraMensagem("002310", estilo::kYesNo | estilo::kQuestion) == resposta::kYes;
      marcado = limpa;
    } else {
      mensagens_.MostraMensagem("001520", estilo::kInformation, {},
                                {MesAposProximoTrimestre(db_, estado_.correntes.declaracao.mofg)});
    }
  }
  Transaction transacao(db_);
  if (limpa) LimpaCreditos(db_, id);
  db_.execute("UPDATE DEBITO SET In_saldo_quotas = ? WHERE Id_Debito = ?", {marcado, id});
  transacao.commit();
  quotas_ = marcado;
  estado_.correntes.debito.saldoEmQuotas = marcado;
}

}  // namespace korv
