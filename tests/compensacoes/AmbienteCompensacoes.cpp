#include "tests/compensacoes/AmbienteCompensacoes.h"

namespace korv::teste {

AmbienteCompensacoes::AmbienteCompensacoes() : mensagens(banco.db(), ui) {
  db().execute(
      "INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, Da_Periodo_Inicial, Da_Periodo_Final) VALUES (?, '202403', '01', "
      "'3103')",
      {kCnpj});
  const auto declaracao = db().lastInsertId();
  estado.correntes.declaracao.carrega(*db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {declaracao}));
  db().execute(
      "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, In_Mes_Apuracao, "
      "In_Ano_Apuracao, No_Pa, Va_Debito) VALUES (?, '1', '01', '236201', 'M', '03', '2024', 'Março/2024', ?)",
      {declaracao, V("10.000,00")});
  const auto debito = db().lastInsertId();
  db().execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {debito});
  estado.correntes.debito.carrega(*db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {debito}));
}

std::int64_t AmbienteCompensacoes::criaQuota(int numero) {
  db().execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo) VALUES (?, ?, '01')",
               {estado.correntes.debito.id, numero});
  const auto id = db().lastInsertId();
  estado.correntes.quota.carrega(quota(id));
  return id;
}

Row AmbienteCompensacoes::debito() {
  return *db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {estado.correntes.debito.id});
}

Row AmbienteCompensacoes::quota(std::int64_t id) {
  return *db().first("SELECT * FROM QUOTA WHERE Id_Quota = ?", {id});
}

std::vector<std::string> AmbienteCompensacoes::codigos() const {
  const auto gravadas = mensagens.db().query("SELECT Co_Mensagem, No_Mensagem FROM CB_MENSAGENS");
  std::vector<std::string> out;
  for (const auto& caixa : ui.caixas) {
    std::string codigo;
    // A text with parameters is recognised by what comes before the first,
    // when no text is the box's own.
    for (const auto& m : gravadas)
      if (mensagens.MontaMensagem(m.text("Co_Mensagem")) == caixa.texto) codigo = m.text("Co_Mensagem");
    for (const auto& m : gravadas) {
      const std::string texto = m.text("No_Mensagem");
      const auto marca = texto.find('#');
      if (!codigo.empty() || marca == 0 || marca == std::string::npos) continue;
      if (caixa.texto.rfind(PreencheParametros(texto.substr(0, marca), {}), 0) == 0) codigo = m.text("Co_Mensagem");
    }
    out.push_back(codigo.empty() ? caixa.texto : codigo);
  }
  return out;
}

std::string AmbienteCompensacoes::ultimoCodigo() const {
  const auto todos = codigos();
  return todos.empty() ? std::string{} : todos.back();
}

Money V(const char* texto) { return *Money::Parse(texto); }

}  // namespace korv::teste
