#include "debits/creditos/MolduraCredito.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/base/Utf8.h"
#include "debits/creditos/TituloCredito.h"

namespace korv {

namespace {

const RegistroCredito kVazio;

}  // namespace

MolduraCredito::MolduraCredito(const AmbienteCredito& ambiente, std::unique_ptr<ParteCredito> parte)
    : ambiente_(ambiente),
      parte_(std::move(parte)),
      dono_(DonoDoContexto(ambiente.correntes, ambiente.contexto)),
      titulo_(TituloTelaCredito(ambiente.db, parte_->nomeTela(), ambiente.correntes, ambiente.contexto)) {
  carrega();
  recalculaTotal();
  exibe();
  foco_ = Foco{atual_ ? Foco::Alvo::Lista : Foco::Alvo::Incluir};
}

void MolduraCredito::carrega() {
  const auto& d = Descricao(parte_->tipo());
  const auto linhas = ambiente_.db.query("SELECT * FROM " + QuotedIdentifier(dono_.tabela(parte_->tipo())) +
                                             " WHERE " + QuotedIdentifier(dono_.colunaDono()) + " = ? ORDER BY " +
                                             d.ordem,
                                         {dono_.id()});
  linhas_.clear();
  for (const auto& linha : linhas) linhas_.emplace_back(linha);
  atual_ = linhas_.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

void MolduraCredito::recalculaTotal() { total_ = RecalculaTotal(ambiente_.db, parte_->tipo(), dono_); }

std::size_t MolduraCredito::linhas() const {
  return linhas_.size() + (estado_ == Estado::Incluindo ? 1 : 0);
}

const RegistroCredito& MolduraCredito::linha(std::size_t i) const {
  if (estado_ == Estado::Incluindo && i == linhas_.size()) return edicao_;
  return linhas_.at(i);
}

std::string MolduraCredito::celula(std::size_t i, std::size_t coluna) const {
  return parte_->celula(linha(i), coluna);
}

void MolduraCredito::seleciona(std::size_t i) {
  if (editando() || i >= linhas_.size()) return;
  atual_ = i;
  exibe();
}

const RegistroCredito& MolduraCredito::exibido() const {
  if (editando()) return edicao_;
  return atual_ ? linhas_[*atual_] : kVazio;
}

std::string MolduraCredito::texto(std::size_t campo) const {
  if (const auto d = digitados_.find(campo); d != digitados_.end()) return d->second;
  return TextoDoCampo(exibido(), campos().at(campo));
}

bool MolduraCredito::habilitado(std::size_t campo) const {
  return editando() && parte_->habilitado(campo, edicao_, estado_ == Estado::Incluindo);
}

std::vector<OpcaoLista> MolduraCredito::opcoes(std::size_t campo) const { return parte_->opcoes(campo, exibido()); }

void MolduraCredito::edita(std::size_t campo, std::string texto) {
  if (habilitado(campo)) digitados_[campo] = std::move(texto);
}

std::string MolduraCredito::armazenado(std::size_t campo) const {
  if (estado_ != Estado::Alterando || !atual_) return {};
  return TextoDoCampo(linhas_[*atual_], campos().at(campo));
}

bool MolduraCredito::aceitaValor(std::size_t campo, const std::string& texto) {
  const auto& c = campos().at(campo);
  switch (c.tipo) {
    case TipoCampo::Valor: {
      const auto valor = LeValorDigitado(texto);
      if (!valor) return false;
      edicao_.poeValor(c.coluna, *valor);
      return true;
    }
    case TipoCampo::Marca: edicao_.poeMarca(c.coluna, texto == "1"); return true;
    default:
      edicao_.poeTexto(c.coluna, c.comprimento ? Trecho(texto, 0, c.comprimento) : texto);
      return true;
  }
}

bool MolduraCredito::sai(std::size_t campo) {
  if (!habilitado(campo)) {
    digitados_.erase(campo);
    return true;
  }
  CampoEmEdicao valor;
  valor.valor = texto(campo);
  valor.armazenado = armazenado(campo);
  valor.incluindo = estado_ == Estado::Incluindo;
  digitados_.erase(campo);
  bool aceito = !parte_->saiCampo(campo, valor, edicao_);
  if (aceitaValor(campo, valor.valor)) {
    parte_->aposCampo(campo, edicao_);
  } else {
    aceito = false;
    valor.pedeFoco = true;
  }
  if (valor.pedeFoco) foco_ = Foco{Foco::Alvo::Campo, campo};
  if (!aceito) recusado_ = campo;
  else if (recusado_ == campo) recusado_.reset();
  return aceito;
}

bool MolduraCredito::escolhe(std::size_t campo, std::string valor) {
  edita(campo, std::move(valor));
  return sai(campo);
}

void MolduraCredito::exibe() { parte_->registroExibido(exibido()); }

void MolduraCredito::focaPrimeiroCampo() {
  for (std::size_t i = 0; i < campos().size(); ++i)
    if (habilitado(i)) {
      foco_ = Foco{Foco::Alvo::Campo, i};
      return;
    }
}

void MolduraCredito::inclui() {
  if (!podeIncluir()) return;
  antesDaEdicao_ = atual_;
  edicao_ = RegistroCredito{};
  parte_->padroes(edicao_);
  estado_ = Estado::Incluindo;
  atual_ = linhas_.size();
  digitados_.clear();
  recusado_.reset();
  exibe();
  focaPrimeiroCampo();
}

void MolduraCredito::altera() {
  if (!podeAlterar()) return;
  antesDaEdicao_ = atual_;
  edicao_ = linhas_[*atual_];
  parte_->preparaAlteracao(edicao_);
  estado_ = Estado::Alterando;
  digitados_.clear();
  recusado_.reset();
  exibe();
  focaPrimeiroCampo();
}

bool MolduraCredito::ok() {
  if (!editando()) return false;
  if (recusado_) {
    foco_ = Foco{Foco::Alvo::Campo, *recusado_};
    return false;
  }
  if (const auto campo = parte_->critica(edicao_)) {
    foco_ = Foco{Foco::Alvo::Campo, *campo};
    recalculaTotal();
    return false;
  }
  grava();
  encerraEdicao();
  foco_ = Foco{Foco::Alvo::Lista};
  return true;
}

void MolduraCredito::grava() {
  RegistroCredito registro = edicao_;
  parte_->derivadas(registro);
  const std::string tabela = QuotedIdentifier(dono_.tabela(parte_->tipo()));
  std::vector<std::string> colunas;
  Params valores;
  for (const auto& [nome, valor] : registro.parametros()) {
    if (SameName(nome, "In_Seq_Reg") || SameName(nome, "Id_Debito") || SameName(nome, "Id_Quota")) continue;
    colunas.push_back(QuotedIdentifier(nome));
    valores.push_back(valor);
  }

  Transaction transacao(ambiente_.db);
  std::int64_t sequencia = registro.sequencia();
  if (estado_ == Estado::Incluindo) {
    std::string nomes = QuotedIdentifier(dono_.colunaDono());
    std::string marcas = "?";
    for (const auto& c : colunas) {
      nomes += ", " + c;
      marcas += ", ?";
    }
    valores.insert(valores.begin(), Param(static_cast<long long>(dono_.id())));
    ambiente_.db.execute("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", valores);
    sequencia = ambiente_.db.lastInsertId();
  } else if (!colunas.empty()) {
    std::string atribuicoes;
    for (const auto& c : colunas) atribuicoes += (atribuicoes.empty() ? "" : ", ") + c + " = ?";
    valores.emplace_back(static_cast<long long>(sequencia));
    ambiente_.db.execute("UPDATE " + tabela + " SET " + atribuicoes + " WHERE In_Seq_Reg = ?", valores);
  }
  const auto gravado = ambiente_.db.first("SELECT * FROM " + tabela + " WHERE In_Seq_Reg = ?",
                                          {static_cast<long long>(sequencia)});
  total_ = RecalculaTotal(ambiente_.db, parte_->tipo(), dono_);
  transacao.commit();

  if (estado_ == Estado::Incluindo) {
    linhas_.emplace_back(*gravado);
    atual_ = linhas_.size() - 1;
  } else {
    linhas_[*atual_] = RegistroCredito(*gravado);
  }
}

void MolduraCredito::encerraEdicao() {
  estado_ = Estado::Navegando;
  edicao_ = RegistroCredito{};
  digitados_.clear();
  recusado_.reset();
  exibe();
}

void MolduraCredito::cancela() {
  if (!editando()) return;
  atual_ = antesDaEdicao_;
  encerraEdicao();
  foco_ = Foco{atual_ ? Foco::Alvo::Lista : Foco::Alvo::Incluir};
}

bool MolduraCredito::exclui() {
  if (!podeExcluir()) return false;
  if (ambiente_.mensagens.MostraTexto(kConfirmaExclusaoCredito, estilo::kYesNo + estilo::kQuestion) !=
      resposta::kYes)
    return false;
  const std::size_t i = *atual_;
  {
    Transaction transacao(ambiente_.db);
    ambiente_.db.execute("DELETE FROM " + QuotedIdentifier(dono_.tabela(parte_->tipo())) + " WHERE In_Seq_Reg = ?",
                         {static_cast<long long>(linhas_[i].sequencia())});
    total_ = RecalculaTotal(ambiente_.db, parte_->tipo(), dono_);
    transacao.commit();
  }
  linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(i));
  if (linhas_.empty()) {
    atual_.reset();
    foco_ = Foco{Foco::Alvo::Incluir};
  } else {
    atual_ = i > 0 ? i - 1 : 0;
    foco_ = Foco{Foco::Alvo::Lista};
  }
  exibe();
  return true;
}

std::string MolduraCredito::rotuloTotal() const {
  return parte_->rotuloTotal(dono_.quota()) + total_.format();
}

std::optional<MolduraCredito::Foco> MolduraCredito::tomaFocoPedido() {
  if (foco_) return std::exchange(foco_, std::nullopt);
  if (const auto campo = parte_->tomaFocoPedido()) return Foco{Foco::Alvo::Campo, *campo};
  return std::nullopt;
}

}  // namespace korv
