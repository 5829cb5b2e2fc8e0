/*
 * Holds the Brazilian Portuguese texts as constants, which zk_LoadMessages reaches through the
 * ltpt_BR row of kTextSets. It copies kTexts into the session and runs the two patterns of
 * kBrazilianPortuguese through Compose. Unlike the Arabic, English and French sets, this one
 * supplies MSG_CONFIRMATION_CODE, so loading it replaces that text, and a later switch to one of
 * those three leaves the Portuguese wording in place. Accented letters take two bytes each in
 * UTF-8, so a text's size is not its number of letters: "Atenção" has 7 letters and 9 bytes.
 */
#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

// Texts with %s are templates filled by position, so a new wording has to keep their number and
// order. MSG_VALIDATE_LENGTH_MIN takes the minimum first and the entered length second: 8 and 5
// give "Informar no mínimo 8 caracteres( você informou apenas 5 )". Spaces at the ends of texts
// count: "Você não tem acesso " followed by "a CADASTRO de " and a name reads as one sentence only
// because of them. The two ARRAY_BASICS members ending in _NAME hold the same unaccented words in
// the Arabic, English and French sets, while the aliases and labels differ from those here.
constexpr ConstantTexts kTexts = {
    .VALUE_YES = "S",
    .VALUE_NO = "N",

    .MSG_INFO = "Aviso",
    .MSG_WARNING = "Atenção",
    .MSG_DANGER = "Cuidado",
    .MSG_SUCCESS = "Sucesso",
    .MSG_ERROR = "Erro",
    .MSG_YES = "Sim",
    .MSG_NO = "Não",
    .MSG_RESTART = "Reiniciar",
    .MSG_OPEN_TICKET = "Suporte",
    .MSG_CANCEL = "Cancelar",
    .MSG_CONTINUE = "Continuar",
    .MSG_OK = "Ok",
    .MSG_CONFIRM = "Confirmação",
    .MSG_CONTACT_SUPPORT = "Entre em contato com a Dastrel Sistemas",

    .MSG_LOADING_DATA = "Carregando dados...",
    .MSG_INVALID = "Inválido(a)",
    .MSG_DATETYPE = "Data",
    .MSG_WELCOME = "Bem Vindo ",
    .MSG_DELETE = "Exclusão",
    .MSG_USER = "Usuário",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Recurso em Desenvolvimento.",
    .MSG_UPLOAD_FAIL = "Falha no upload do arquivo",

    .LAB_STATE_I = " [cadastro]",
    .LAB_STATE_E = " [edição]",
    .LAB_STATE_B = " [pesquisa]",

    .MSG_CONFIRM_DELETE = "Confirma exclusão do Registro?",
    .MSG_CONFIRM_DELETE_ALL = "Confirma Exclusão de Todos os Registros ?",
    .MSG_CONTINUE_REGISTERING = "Deseja fazer um novo cadastro ?",
    .MSG_SUCCESS_POST = "Registro Gravado com sucesso!",
    .MSG_SUCCESS_DELETE = "Registro Deletado com sucesso!",
    .MSG_RECORDS = "reg(s)",
    .MSG_RECORD_NOT_FOUND = "Registro não encontrado!",
    .MSG_SELECT_VALID_RECORD = "Selecione um registro válido.",
    .MSG_TABLE_DO_NOT_EXIST = R"(Tabela "%s" não existe <br>ou não tem Primary Key ( integer ) !)",
    .MSG_SEARCH_CONDICIONAL_AND = "Pesq. Condição: E",
    .MSG_SEARCH_CONDICIONAL_OR = "Pesq. Condição: OU",
    .MSG_FIELD_NAME_CODE = "Código",
    .MSG_FIELD_NAME_DESCRIPTION = "Descrição",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CÓDIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "DESCRIÇÃO",
    .ARRAY_BASICS_FLD_ID_LABEL = "CÓDIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "DESCRIÇÃO",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "Você não tem acesso ",
    .MSG_USER_SUPERIOR_PERMISSION = "Permissão Superior",
    .MSG_USER_RELEASE_PASSWORD = "Senha para Liberação",
    .MSG_NEW_USER_REGISTERED = "Novo Usuário Cadastrado !",
    .MSG_COMPANY_SELECT = "Selecione uma empresa!",
    .MSG_COMPANY_USER_OTHER = "Usuário não tem acesso a empresa selecionada!",
    .MSG_ACCESS_TO = "a ",
    .MSG_ACCESS_INSERT_TO = "a CADASTRO de ",
    .MSG_ACCESS_EDIT_TO = "a ALTERAÇÃO de ",
    .MSG_ACCESS_DELETE_TO = "a EXCLUSÃO de ",
    .MSG_ACCESS_SEARCH_TO = "a PESQUISA de ",
    .MSG_ACCESS_MOVE_TO = "a MOVIMENTAR ",

    .MSG_INVALID_LOGIN = "Usuário / Senha inválido(a)",
    .MSG_INVALID_USER = "Usuário inválido / Não Cadastrado",
    .MSG_INVALID_EMAIL = "Email inválido / Não Cadastrado",
    .MSG_INVALID_PASSWORD = "Senha inválida",
    .MSG_PASSWORD_RESET = "RESETAR SENHA",
    .MSG_PASSWORD_TEMP = "Sua senha provisória:",
    .MSG_PASSWORD_TEMP_SENT = "Sua senha provisória foi enviada para o email informado.",
    .MSG_REGISTER_NEW = "NOVO CADASTRO",
    .MSG_CONFIRMATION_CODE = "Um código foi enviado para seu email",
    .MSG_EMAIL_DO_NOT_REPLY = "Não responda esse email.",

    .MSG_VALIDATE_INVALID_EXISTS = "Registro já existe.",
    .MSG_VALIDATE_BLANK_FIELD = "Campo %s não pode estar vazio",
    .MSG_VALIDATE_OR_BLANK_CONTENT = "ou em branco",
    .MSG_VALIDATE_PASSWORD =
        "A senha precisa ter no mínimo 8 caracteres contendo letras minúsculas, maiúsculas, números e "
        "caracteres especiais",
    .MSG_VALIDATE_LENGTH_MIN = "Informar no mínimo %s caracteres( você informou apenas %s )",
    .MSG_VALIDATE_LENGTH_MAX = "Informar no máximo %s caracteres( você informou %s )",

    .MSG_BUGERROR_REGISTER_REQUEST = "Falha na solicitação de cadastro!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Registro em edição. Salve ou cancele a operação.",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Falha na comunicação com Servidor de Banco de Dados",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>DICA</strong><br><hr>Talvez a opção ainda não esteja implementada.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED = "Max. de Abas( %s ) abertas. Feche alguma(s) para abrir outra(s)!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab sem indicação de componente pra receber o formulário",
    .MSG_BUGERROR_POST = "Falha ao salvar o registro.",
    .MSG_BUGERROR_INVALID_CONTENT = "Informe o conteúdo correto!",
    .MSG_BUGERROR_PK_SEQUENCE = "Falha ao gerar o sequencial.",
    .MSG_BUGERROR_OPEN_QUERY = "Falha ao abrir query",
    .MSG_BUGERROR_CLOSE_QUERY = "Falha ao fechar query",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "Não foi definida a instrução sql para <strong>%s</strong> no on create do form herdado.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Conteúdo da pesquisa deve ser númerico(a).",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "OPERADOR não permitido para esse tipo de campo.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(Função de retorno "%s" incompatível com seu SGBD!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Exclusão de chave estrangeira.",

    .MSG_DATE_INTERVALS_TODAY = "Hoje",
    .MSG_DATE_INTERVALS_YESTERDAY = "Ontem",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Antes de Ontem",
    .MSG_DATE_INTERVALS_TOMORROW = "Amanhã",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Depois de Amanhã",
    .MSG_DATE_INTERVALS_THIS_WEEK = "Essa Semana",
    .MSG_DATE_INTERVALS_LAST_WEEK = "Semana Passada",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "Próxima Semana",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Essa Quinzena",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Quinzena Passada",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Próxima Quinzena",
    .MSG_DATE_INTERVALS_THIS_MONTH = "Esse Mês",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Mês Passado",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Próximo Mês",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "Nesse Bimestre",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Nesse Trimestre",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "Nesse Semestre",
    .MSG_DATE_INTERVALS_THIS_YEAR = "Nesse Ano",
    .MSG_DATE_INTERVALS_LAST_YEAR = "Ano Passado",
    .MSG_DATE_INTERVALS_ALL = "Processar Tudo",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Processar Tudo: Até Hoje",

    .MNU_BASICS = "BÁSICOS",
    .MNU_MOVEMENT = "MOVIMENTO",
    .MNU_REPORT = "RELATÓRIOS",
    .MNU_TOOLS = "FERRAMENTAS",
    .MNU_TOOLS_USERS = "Usuários",
    .MNU_TOOLS_SETTINGS = "CONFIGURAÇÕES",
    .MNU_TOOLS_VERSIONS = "VERSÕES",
    .MNU_TOOLS_UPDATE = "Log de Atualizações",
    .MNU_OTHERS = "OUTROS",
    .MNU_OTHERS_TRAINNING = "Treinamentos",
    .MNU_OTHERS_SUPPORT = "SUPORTE",
    .MNU_OTHERS_VIDEOS = "VIDEOS",
    .MNU_OTHERS_GENERAL_INFO = "INFORMAÇÕES GERAIS",
    .MNU_OTHERS_OPEN_TICKET = "Abrir Chamado",

    .ARRAY_MONTH_NAMES = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
                          "Setembro", "Outubro", "Novembro", "Dezembro"},
    .ARRAY_WEEKEND_NAMES = {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira",
                            "Sexta-feira", "Sábado"},
};

}  // namespace

constexpr TextSet kBrazilianPortuguese = {
    .texts = kTexts,
    .invalid_value = "Conteúdo informado é inválido.",
    .cannot_delete =
        "Exclusão de Registro( %s )\r\nExiste movimentação com esse registro( cód.%s ) \r\nna tabela: "
        "{error}\r\n\r\nA exclusão não é permitida.",
};

}  // namespace korvel
