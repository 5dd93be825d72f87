-- KORVMensal38.mdb: declaration, reference, dictionary, control and work tables.
-- Physical column order is significant: the layout dictionary, the backup copy
-- and the copying of declarations address columns by position.
-- Declared types: BOOLEAN flag, SMALLINT 16-bit, INTEGER 32-bit or key,
-- CURRENCY money in ten-thousandths, TEXT(n) text of n characters, MEMO long text.

PRAGMA foreign_keys = ON;

-- Declaration tables -------------------------------------------------------

CREATE TABLE DECLARACAO (
  Id_Declaracao INTEGER PRIMARY KEY AUTOINCREMENT,
  Nu_CNPJ TEXT(14) NOT NULL DEFAULT '',
  In_mofg TEXT(6) NOT NULL DEFAULT '',
  No_Nome_Empresarial TEXT(115) DEFAULT '',
  In_Situacao_Especial TEXT(1) NOT NULL DEFAULT '0',
  Da_Evento TEXT(8) NOT NULL DEFAULT '00000000',
  Da_Periodo_Inicial TEXT(2) DEFAULT '01',
  Da_Periodo_Final TEXT(4) DEFAULT '',
  In_Retificadora BOOLEAN DEFAULT 0,
  Nu_Retificada TEXT(12) DEFAULT '',
  In_Qualificacao TEXT(2) DEFAULT '',
  In_Forma_Tributacao TEXT(1) DEFAULT '',
  In_Balanco_Suspensao BOOLEAN DEFAULT 0,
  In_PJ_SCP BOOLEAN DEFAULT 0,
  In_Inativa_Inicio_Ano BOOLEAN DEFAULT 0,
  In_PJ_Obrigada_Ano_Anterior BOOLEAN DEFAULT 0,
  In_Variacoes_Monetarias TEXT(1) DEFAULT '',
  In_AD_Mes1 BOOLEAN DEFAULT 0,
  In_AD_Mes2 BOOLEAN DEFAULT 0,
  In_AD_Mes3 BOOLEAN DEFAULT 0,
  In_AD_Mes4 BOOLEAN DEFAULT 0,
  In_AD_Mes5 BOOLEAN DEFAULT 0,
  In_AD_Mes6 BOOLEAN DEFAULT 0,
  In_AD_Mes7 BOOLEAN DEFAULT 0,
  In_AD_Mes8 BOOLEAN DEFAULT 0,
  In_AD_Mes9 BOOLEAN DEFAULT 0,
  In_AD_Mes10 BOOLEAN DEFAULT 0,
  In_AD_Mes11 BOOLEAN DEFAULT 0,
  In_AD_Mes12 BOOLEAN DEFAULT 0,
  In_Regime_Apuracao_PisPasep_Cofins TEXT(1) DEFAULT '',
  In_Situacao_PJ_Mes_Decla TEXT(1) DEFAULT '',
  In_Opcao_MP TEXT(1) DEFAULT '',
  In_Optante_SN BOOLEAN DEFAULT 0,
  In_PJ_Inativa BOOLEAN DEFAULT 0,
  In_PJ_Optante_CPRB BOOLEAN DEFAULT 0,
  Co_Natureza_Juridica TEXT(4) DEFAULT '',
  No_Logradouro TEXT(40) DEFAULT '',
  Nu_Numero TEXT(6) DEFAULT '',
  No_Complemento TEXT(21) DEFAULT '',
  No_Bairro TEXT(20) DEFAULT '',
  No_Municipio TEXT(50) DEFAULT '',
  Co_UF_Logradouro TEXT(2) DEFAULT '',
  Nu_CEP_UF_Logradouro TEXT(8) DEFAULT '',
  Nu_DDD_Logradouro TEXT(4) DEFAULT '',
  Nu_Telefone TEXT(9) DEFAULT '',
  Nu_DDD_Fax TEXT(4) DEFAULT '',
  Nu_Fax TEXT(9) DEFAULT '',
  Nu_Caixa_Postal TEXT(6) DEFAULT '',
  Co_UF_Caixa_Postal TEXT(2) DEFAULT '',
  Nu_CEP_Caixa_Postal TEXT(8) DEFAULT '',
  No_Email TEXT(60) DEFAULT '',
  In_Importacao TEXT(1) DEFAULT '',
  In_Operacao SMALLINT NOT NULL DEFAULT 0,
  In_Decla_Excluida INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX Indice_Declaracao ON DECLARACAO
  (Nu_CNPJ, In_mofg, In_Situacao_Especial, Da_Evento, In_Operacao, In_Decla_Excluida);

CREATE TABLE REPRESENTANTE_RESPONSAVEL (
  Id_Declaracao INTEGER PRIMARY KEY REFERENCES DECLARACAO (Id_Declaracao) ON DELETE CASCADE,
  Nu_CPF_Representante TEXT(11) DEFAULT '',
  No_Representante TEXT(60) DEFAULT '',
  Nu_DDD_Telefone_Representante TEXT(4) DEFAULT '',
  Nu_Telefone_Representante TEXT(9) DEFAULT '',
  Nu_Ramal_Representante TEXT(5) DEFAULT '',
  Nu_DDD_Fax_Representante TEXT(4) DEFAULT '',
  Nu_Fax_Representante TEXT(9) DEFAULT '',
  No_Email_Representante TEXT(60) DEFAULT '',
  Nu_CPF_Responsavel TEXT(11) DEFAULT '',
  No_Responsavel TEXT(60) DEFAULT '',
  Nu_CRC_Responsavel TEXT(15) DEFAULT '',
  Co_UF_CRC_Responsavel TEXT(2) DEFAULT '',
  Nu_DDD_Telefone_Responsavel TEXT(4) DEFAULT '',
  Nu_Telefone_Responsavel TEXT(9) DEFAULT '',
  Nu_Ramal_Responsavel TEXT(5) DEFAULT '',
  Nu_DDD_Fax_Responsavel TEXT(4) DEFAULT '',
  Nu_Fax_Responsavel TEXT(9) DEFAULT '',
  No_Email_Responsavel TEXT(60) DEFAULT ''
);

CREATE TABLE DEBITO (
  Id_Debito INTEGER PRIMARY KEY AUTOINCREMENT,
  Id_Declaracao INTEGER NOT NULL REFERENCES DECLARACAO (Id_Declaracao) ON DELETE CASCADE,
  In_Tipo TEXT(1) NOT NULL DEFAULT '1',
  In_Grupo_Tributo TEXT(2) NOT NULL DEFAULT '',
  Co_Receita TEXT(6) DEFAULT '',
  In_Periodicidade TEXT(1) DEFAULT '',
  In_Dia_Apuracao TEXT(2) DEFAULT '',
  In_Mes_Apuracao TEXT(2) DEFAULT '',
  In_Trimestre_Apuracao TEXT(1) DEFAULT '',
  In_Ano_Apuracao TEXT(4) DEFAULT '',
  No_Pa TEXT(40) DEFAULT '',
  Nu_CNPJ_Estabelecimento TEXT(14) DEFAULT '',
  Nu_CNPJ_Incorporacao TEXT(14) DEFAULT '',
  In_Debito_SCP TEXT(1) DEFAULT '0',
  Nu_Qtd_Quotas TEXT(1) DEFAULT '',
  In_saldo_quotas BOOLEAN DEFAULT 0,
  "In_Balanço_Redução" BOOLEAN DEFAULT 0,
  Va_Debito CURRENCY DEFAULT 0,
  Va_Pagamentos_DARF CURRENCY DEFAULT 0,
  Va_Compensacao_Com_Darf CURRENCY DEFAULT 0,
  Va_Compensacao_Sem_Darf CURRENCY DEFAULT 0,
  Va_Exigibilidade_Suspensa CURRENCY DEFAULT 0,
  Va_Parcelamento_Formalizado CURRENCY DEFAULT 0,
  Va_Deducao_Com_DARF CURRENCY DEFAULT 0,
  Va_Creditos_Vinculados_Quotas CURRENCY DEFAULT 0
);
CREATE INDEX Debito_Declaracao ON DEBITO (Id_Declaracao, In_Grupo_Tributo, In_Tipo);

CREATE TABLE QUOTA (
  Id_Quota INTEGER PRIMARY KEY AUTOINCREMENT,
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  Nu_Quota SMALLINT DEFAULT 0,
  In_Grupo_Tributo TEXT(2) DEFAULT '',
  Co_Receita TEXT(6) DEFAULT '',
  Nu_CNPJ_Estabelecimento TEXT(14) DEFAULT '',
  In_Periodicidade TEXT(1) DEFAULT '',
  In_Dia_Apuracao TEXT(2) DEFAULT '',
  In_Mes_Apuracao TEXT(2) DEFAULT '',
  In_Ano_Apuracao TEXT(4) DEFAULT '',
  Va_Pagamentos_DARF CURRENCY DEFAULT 0,
  Va_Compensacao_Com_Darf CURRENCY DEFAULT 0,
  Va_Compensacao_Sem_Darf CURRENCY DEFAULT 0,
  Va_Credito_Vinculados CURRENCY DEFAULT 0
);
CREATE INDEX Quota_Debito ON QUOTA (Id_Debito);

CREATE TABLE PAGAMENTO_COM_DARF (
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  Da_Periodo_Apuracao TEXT(8) DEFAULT '',
  Nu_CNPJ_DARF TEXT(14) DEFAULT '',
  Co_Receita TEXT(4) DEFAULT '',
  Da_Vencimento TEXT(8) DEFAULT '',
  Nu_Referencia TEXT(17) DEFAULT '',
  Va_Principal CURRENCY DEFAULT 0,
  Va_Multa CURRENCY DEFAULT 0,
  Va_Juros CURRENCY DEFAULT 0,
  Va_Pago_Debito CURRENCY DEFAULT 0,
  PA_Invertido TEXT(8) DEFAULT '',
  DV_Invertida TEXT(8) DEFAULT '',
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Pagamento_Debito ON PAGAMENTO_COM_DARF (Id_Debito);

CREATE TABLE QUOTA_PAGAMENTO_COM_DARF (
  Id_Quota INTEGER NOT NULL REFERENCES QUOTA (Id_Quota) ON DELETE CASCADE,
  Da_Periodo_Apuracao TEXT(8) DEFAULT '',
  Nu_CNPJ_DARF TEXT(14) DEFAULT '',
  Co_Receita TEXT(4) DEFAULT '',
  Da_Vencimento TEXT(8) DEFAULT '',
  Nu_Referencia TEXT(17) DEFAULT '',
  Va_Principal CURRENCY DEFAULT 0,
  Va_Multa CURRENCY DEFAULT 0,
  Va_Juros CURRENCY DEFAULT 0,
  Va_Pago_Debito CURRENCY DEFAULT 0,
  PA_Invertido TEXT(8) DEFAULT '',
  DV_Invertida TEXT(8) DEFAULT '',
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Quota_Pagamento_Quota ON QUOTA_PAGAMENTO_COM_DARF (Id_Quota);

CREATE TABLE DEDUCAO_COM_DARF (
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  Da_Periodo_Apuracao TEXT(8) DEFAULT '',
  Nu_CNPJ_DARF TEXT(14) DEFAULT '',
  Co_Receita TEXT(4) DEFAULT '',
  Da_Vencimento TEXT(8) DEFAULT '',
  Nu_Referencia TEXT(17) DEFAULT '',
  Va_Principal CURRENCY DEFAULT 0,
  Va_Multa CURRENCY DEFAULT 0,
  Va_Juros CURRENCY DEFAULT 0,
  Va_Deducao_Debito CURRENCY DEFAULT 0,
  PA_Invertido TEXT(8) DEFAULT '',
  DV_Invertida TEXT(8) DEFAULT '',
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Deducao_Debito ON DEDUCAO_COM_DARF (Id_Debito);

CREATE TABLE COMPENSACAO_COM_DARF (
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  In_Tipo_processo TEXT(1) DEFAULT '',
  Nu_Processo TEXT(24) DEFAULT '',
  Va_Compensado_Debito CURRENCY DEFAULT 0,
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Compensacao_Com_Darf_Debito ON COMPENSACAO_COM_DARF (Id_Debito);

CREATE TABLE QUOTA_COMPENSACAO_COM_DARF (
  Id_Quota INTEGER NOT NULL REFERENCES QUOTA (Id_Quota) ON DELETE CASCADE,
  In_Tipo_processo TEXT(1) DEFAULT '',
  Nu_Processo TEXT(24) DEFAULT '',
  Va_Compensado_Debito CURRENCY DEFAULT 0,
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Quota_Compensacao_Com_Darf_Quota ON QUOTA_COMPENSACAO_COM_DARF (Id_Quota);

CREATE TABLE COMPENSACAO_SEM_DARF (
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  In_Origem_Credito TEXT(2) DEFAULT '',
  In_Origem_Credito_Ordem TEXT(2) DEFAULT '',
  In_Tipo_processo TEXT(1) DEFAULT '',
  Nu_Processo TEXT(24) DEFAULT '',
  Va_Compensado_Debito CURRENCY DEFAULT 0,
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Compensacao_Sem_Darf_Debito ON COMPENSACAO_SEM_DARF (Id_Debito);

CREATE TABLE QUOTA_COMPENSACAO_SEM_DARF (
  Id_Quota INTEGER NOT NULL REFERENCES QUOTA (Id_Quota) ON DELETE CASCADE,
  In_Origem_Credito TEXT(2) DEFAULT '',
  In_Origem_Credito_Ordem TEXT(2) DEFAULT '',
  In_Tipo_processo TEXT(1) DEFAULT '',
  Nu_Processo TEXT(24) DEFAULT '',
  Va_Compensado_Debito CURRENCY DEFAULT 0,
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Quota_Compensacao_Sem_Darf_Quota ON QUOTA_COMPENSACAO_SEM_DARF (Id_Quota);

CREATE TABLE SUSPENSAO (
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  Va_Suspenso_Debito CURRENCY DEFAULT 0,
  In_Motivo_Suspensao TEXT(2) DEFAULT '00',
  In_Motivo_Suspensao_Ordem TEXT(2) DEFAULT '00',
  In_Tipo_Suspensao BOOLEAN DEFAULT 0,
  Nu_Processo TEXT(20) DEFAULT '',
  Nu_Vara TEXT(5) DEFAULT '',
  No_Municipio TEXT(50) DEFAULT '',
  Co_UF TEXT(2) DEFAULT '',
  Co_Identificacao_Deposito TEXT(16) DEFAULT '',
  Nu_CNPJ TEXT(14) DEFAULT '',
  Co_Receita TEXT(4) DEFAULT '',
  Da_Periodo_Apuracao TEXT(8) DEFAULT '',
  Da_Vencimento TEXT(8) DEFAULT '',
  Va_Principal CURRENCY DEFAULT 0,
  Va_Multa CURRENCY DEFAULT 0,
  Va_Juros CURRENCY DEFAULT 0,
  In_Seq_Reg INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Suspensao_Debito ON SUSPENSAO (Id_Debito);

CREATE TABLE PARCELAMENTO_FORMALIZADO (
  Id_Debito INTEGER NOT NULL REFERENCES DEBITO (Id_Debito) ON DELETE CASCADE,
  In_Tipo_processo TEXT(1) DEFAULT '',
  Nu_Processo TEXT(24) DEFAULT '',
  Va_Parcelado_Debito CURRENCY DEFAULT 0
);
CREATE INDEX Parcelamento_Debito ON PARCELAMENTO_FORMALIZADO (Id_Debito);

-- Reference tables ---------------------------------------------------------

CREATE TABLE TRIBUTO (
  Co_Receita TEXT(6) PRIMARY KEY,
  In_Grupo_Tributo TEXT(2) NOT NULL,
  Co_Grupo_Tributo TEXT(10) DEFAULT '',
  No_Receita TEXT(150) DEFAULT '',
  In_Periodicidade TEXT(1) DEFAULT '',
  In_Debito_SCP TEXT(1) DEFAULT '0',
  In_QEL TEXT(1) DEFAULT '2'
);
CREATE INDEX Tributo_Por_Grupo ON TRIBUTO (In_Grupo_Tributo, Co_Receita);

CREATE TABLE TRIBUTO_GRUPO (
  In_Grupo_Tributo TEXT(2) PRIMARY KEY,
  Co_Grupo_Tributo TEXT(10) NOT NULL,
  No_Grupo_Tributo TEXT(60) NOT NULL
);

CREATE TABLE CB_PERIODICIDADE (
  In_Periodicidade TEXT(1) PRIMARY KEY,
  No_Periodicidade TEXT(20) NOT NULL,
  In_Ordem TEXT(2) DEFAULT ''
);

CREATE TABLE CB_TIPO_DEBITO (
  Co_Tipo_Debito TEXT(1) PRIMARY KEY,
  No_Tipo_Debito TEXT(40) NOT NULL
);

CREATE TABLE CB_PAMES (
  In_Mes TEXT(2) PRIMARY KEY,
  No_NoMes TEXT(9) NOT NULL,
  In_Trimestre TEXT(1) DEFAULT '',
  In_UltDia TEXT(2) DEFAULT ''
);

CREATE TABLE CB_PADIA (
  In_PAdia TEXT(1) NOT NULL,
  Co_PaDia TEXT(2) NOT NULL,
  No_PADia TEXT(20) NOT NULL,
  PRIMARY KEY (In_PAdia, Co_PaDia)
);

CREATE TABLE CB_SITUACAO (
  In_Situacao TEXT(1) PRIMARY KEY,
  No_Situacao TEXT(40) NOT NULL,
  No_Situacao_ArqGer TEXT(20) NOT NULL
);

CREATE TABLE CB_QUALIFICACAO (
  In_Qualificacao TEXT(2) PRIMARY KEY,
  No_Qualificacao TEXT(100) NOT NULL,
  In_Ordem TEXT(2) DEFAULT ''
);

CREATE TABLE CB_FORMA_TRIBUTACAO (
  In_Tributacao TEXT(1) PRIMARY KEY,
  No_Tributacao TEXT(100) NOT NULL
);

CREATE TABLE CB_VARIACOES_MONETARIAS (
  In_Variacoes TEXT(1) PRIMARY KEY,
  No_Variacoes TEXT(100) NOT NULL
);

CREATE TABLE CB_SITUACAO_PJ_MES_DECLA (
  In_Situacao_PJ_Mes_Decla TEXT(1) PRIMARY KEY,
  No_Situacao_PJ_Mes_Decla TEXT(100) NOT NULL
);

CREATE TABLE CB_REGIME_APURACAO_PISPASEP_COFINS (
  In_Tipo TEXT(1) PRIMARY KEY,
  No_Tipo TEXT(100) NOT NULL
);

CREATE TABLE CB_OPCAO_MP (
  In_Opcao TEXT(1) PRIMARY KEY,
  No_Opcao TEXT(150) NOT NULL
);

CREATE TABLE CB_NATUREZA_JURIDICA (
  Co_Natureza_Juridica TEXT(4) PRIMARY KEY,
  No_Natureza_Juridica TEXT(150) NOT NULL
);

CREATE TABLE CB_ATIVIDADE_ECONOMICA (
  Co_Atividade TEXT(7) PRIMARY KEY,
  No_Atividade TEXT(200) NOT NULL
);

CREATE TABLE CB_UF (
  Co_UF TEXT(2) PRIMARY KEY,
  No_UF TEXT(30) NOT NULL
);

CREATE TABLE CB_TIPO_PROCESSO (
  In_Tipo TEXT(1) PRIMARY KEY,
  No_Tipo TEXT(80) NOT NULL,
  In_Ordem TEXT(2) DEFAULT ''
);

CREATE TABLE CB_MOTIVO_SUSPENSAO (
  In_Motivo_Suspensao TEXT(2) PRIMARY KEY,
  No_Motivo_Suspensao TEXT(150) NOT NULL,
  In_Tipo TEXT(1) DEFAULT '',
  In_Ordem TEXT(2) DEFAULT ''
);

CREATE TABLE CB_ORIGEM_CREDITO (
  In_Origem TEXT(2) PRIMARY KEY,
  No_Origem TEXT(150) NOT NULL,
  In_Ordem TEXT(2) DEFAULT ''
);

CREATE TABLE CB_PROCESSOJUDICIAL_IMPEDIDO (
  Nu_Processo_Judicial TEXT(20) PRIMARY KEY
);

CREATE TABLE CB_MENSAGENS (
  Co_Mensagem TEXT(6) PRIMARY KEY,
  In_Mensagem TEXT(1) NOT NULL,
  No_Mensagem MEMO NOT NULL
);

-- Layout dictionary --------------------------------------------------------

CREATE TABLE DIC_PASTAS (
  Nu_Pasta SMALLINT PRIMARY KEY,
  No_Pasta TEXT(60) NOT NULL
);

CREATE TABLE DIC_FICHAS (
  Nu_Ficha SMALLINT PRIMARY KEY,
  Nu_Pasta SMALLINT REFERENCES DIC_PASTAS (Nu_Pasta),
  No_Descricao TEXT(100) DEFAULT '',
  No_Descricao_Impressao TEXT(100) DEFAULT '',
  In_Mensal_Trimestral_Anual TEXT(1) DEFAULT '',
  No_Tabela TEXT(40) DEFAULT '',
  Nu_Tamanho_Registro SMALLINT DEFAULT 0,
  Nu_Qtd_Colunas SMALLINT DEFAULT 0,
  Nu_Max_Colunas SMALLINT DEFAULT 0,
  Nu_Max_Linhas SMALLINT DEFAULT 0,
  Nu_Pri_Cpo_Tabela SMALLINT DEFAULT 0,
  Nu_Ult_Cpo_Tabela SMALLINT DEFAULT 0,
  Nu_Pri_Cpo_Layout SMALLINT DEFAULT 0,
  Nu_Ult_Cpo_Layout SMALLINT DEFAULT 0,
  Nu_Pri_Col_Captacaocol1 SMALLINT DEFAULT 0,
  Nu_Ult_Col_Captacaocol1 SMALLINT DEFAULT 0,
  Nu_Pri_Lin_Util_col1 SMALLINT DEFAULT 0,
  Nu_Ult_Lin_Util_col1 SMALLINT DEFAULT 0,
  Nu_Pri_Lin_Foco_col1 SMALLINT DEFAULT 0,
  Ds_Cabec_Col1 TEXT(60) DEFAULT '',
  Nu_Pri_Col_Captacaocol2 SMALLINT DEFAULT 0,
  Nu_Ult_Col_Captacaocol2 SMALLINT DEFAULT 0,
  Nu_Pri_Lin_Util_col2 SMALLINT DEFAULT 0,
  Nu_Ult_Lin_Util_col2 SMALLINT DEFAULT 0,
  Nu_Pri_Lin_Foco_col2 SMALLINT DEFAULT 0,
  Ds_Cabec_Col2 TEXT(60) DEFAULT '',
  Nu_Pri_Col_Captacaocol3 SMALLINT DEFAULT 0,
  Nu_Ult_Col_Captacaocol3 SMALLINT DEFAULT 0,
  Nu_Pri_Lin_Util_col3 SMALLINT DEFAULT 0,
  Nu_Ult_Lin_Util_col3 SMALLINT DEFAULT 0,
  Nu_Pri_Lin_Foco_col3 SMALLINT DEFAULT 0,
  Ds_Cabec_Col3 TEXT(60) DEFAULT '',
  Nu_Seq_Apresentacao SMALLINT DEFAULT 0
);

CREATE TABLE DIC_LINHAS (
  Nu_Ficha SMALLINT NOT NULL REFERENCES DIC_FICHAS (Nu_Ficha),
  Nu_Linha_Corrida SMALLINT NOT NULL,
  Nu_Ordem_Layout SMALLINT DEFAULT 0,
  Nu_Pos_Inicial SMALLINT DEFAULT 0,
  Nu_Pos_Final SMALLINT DEFAULT 0,
  Nu_Tamanho SMALLINT DEFAULT 0,
  In_Tipo_Apresentacao TEXT(2) DEFAULT '',
  Co_FormatoCol1 TEXT(4) DEFAULT '',
  In_Captacao_Col1 TEXT(1) DEFAULT '',
  In_Valor_Col1 TEXT(1) DEFAULT '',
  Co_FormatoCol2 TEXT(4) DEFAULT '',
  In_Captacao_Col2 TEXT(1) DEFAULT '',
  In_Valor_Col2 TEXT(1) DEFAULT '',
  Co_FormatoCol3 TEXT(4) DEFAULT '',
  In_Captacao_Col3 TEXT(1) DEFAULT '',
  In_Valor_Col3 TEXT(1) DEFAULT '',
  No_Descricao TEXT(100) DEFAULT '',
  PRIMARY KEY (Nu_Ficha, Nu_Linha_Corrida)
);

CREATE TABLE DIC_MASCARA (
  Co_Mascara SMALLINT PRIMARY KEY,
  No_Mascara TEXT(60) NOT NULL
);

CREATE TABLE DIC_SIMBOLO (
  Co_Simbolo SMALLINT PRIMARY KEY,
  No_Simbolo TEXT(60) NOT NULL
);

-- Control table ------------------------------------------------------------

CREATE TABLE HEADER (
  Versao TEXT(11) NOT NULL,
  AnoExercicio TEXT(4) NOT NULL
);

-- Work tables --------------------------------------------------------------

CREATE TABLE ERRO (
  Id_Declaracao INTEGER,
  Nu_Botao SMALLINT,
  No_Pasta TEXT(60) DEFAULT '',
  Nu_Ficha SMALLINT,
  NO_FICHA TEXT(100) DEFAULT '',
  Nu_Mensagem TEXT(6) DEFAULT '',
  In_Mensagem TEXT(1) DEFAULT '',
  No_Mensagem MEMO DEFAULT '',
  No_Pa TEXT(40) DEFAULT '',
  No_Pa_Invertido TEXT(40) DEFAULT '',
  In_Grupo_Tributo TEXT(2) DEFAULT '',
  Co_Grupo_Tributo TEXT(10) DEFAULT '',
  Co_Receita TEXT(6) DEFAULT '',
  Nu_CNPJ_Estabelecimento TEXT(14) DEFAULT '',
  Nu_CNPJ_Incorporacao TEXT(14) DEFAULT '',
  Nu_CEI TEXT(12) DEFAULT '',
  NO_CREDITO MEMO DEFAULT '',
  In_Tipo_Formato_Mensagem TEXT(2) DEFAULT '',
  Nu_Quota SMALLINT,
  Co_Sequencia TEXT(10) DEFAULT ''
);
CREATE INDEX Erro_Declaracao ON ERRO (Id_Declaracao);

CREATE TABLE WResumo (
  In_Grupo TEXT(2),
  Co_Grupo TEXT(10),
  Va_Debito CURRENCY DEFAULT 0,
  Va_Credito CURRENCY DEFAULT 0,
  Va_Saldo CURRENCY DEFAULT 0,
  Asterix TEXT(1) DEFAULT '',
  Va_Saldo_em_Quotas CURRENCY DEFAULT 0
);

CREATE TABLE wtrib (
  In_Grupo_Tributo TEXT(2),
  Co_Receita TEXT(6),
  In_Debito_SCP TEXT(1),
  Descricao TEXT(160),
  In_Periodicidade TEXT(1)
);

CREATE TABLE Chaves_TXT (
  Co_Chave TEXT(60) NOT NULL,
  Id_Declaracao INTEGER REFERENCES DECLARACAO (Id_Declaracao) ON DELETE CASCADE
);
-- Searched by the deletion of a declaration and by the import's duplicate check.
CREATE INDEX Chaves_TXT_Declaracao ON Chaves_TXT (Id_Declaracao, Co_Chave);
