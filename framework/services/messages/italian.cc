#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

constexpr ConstantTexts kTexts = {
    .VALUE_YES = "S",
    .VALUE_NO = "N",

    .MSG_INFO = "Informazioni",
    .MSG_WARNING = "Avviso",
    .MSG_DANGER = "Attenzione",
    .MSG_SUCCESS = "Successo",
    .MSG_ERROR = "Errore",
    .MSG_YES = "Sì",
    .MSG_NO = "No",
    .MSG_RESTART = "Ricomincia",
    .MSG_OPEN_TICKET = "Supporto",
    .MSG_CANCEL = "Annulla",
    .MSG_CONTINUE = "Continua",
    .MSG_OK = "Ok",
    .MSG_CONFIRM = "Conferma",
    .MSG_CONTACT_SUPPORT = "Contatta Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Invalido",
    .MSG_DATETYPE = "Data",
    .MSG_WELCOME = "Benvenuto ",
    .MSG_DELETE = "Elimina",
    .MSG_USER = "Utente",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Risorsa in sviluppo.",
    .MSG_UPLOAD_FAIL = "Caricamento file fallito",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "Conferma eliminazione registro?",
    .MSG_CONFIRM_DELETE_ALL = "Conferma Elimina tutti i record ?",
    .MSG_CONTINUE_REGISTERING = "Vuoi effettuare una nuova registrazione ?",
    .MSG_SUCCESS_POST = "Registro salvato con successo!",
    .MSG_SUCCESS_DELETE = "Registrazione cancellata con successo!",
    .MSG_RECORDS = "rec(s)",
    .MSG_RECORD_NOT_FOUND = "Record non trovato!",
    .MSG_SELECT_VALID_RECORD = "Seleziona un record valido.",
    .MSG_TABLE_DO_NOT_EXIST = R"(La tabella "%s" non esiste <br>o non ha la chiave primaria ( intera ) !)",
    .MSG_SEARCH_CONDICIONAL_AND = "Cerca. Condizione E",
    .MSG_SEARCH_CONDICIONAL_OR = "Cerca. O condizione",
    .MSG_FIELD_NAME_CODE = "Codice",
    .MSG_FIELD_NAME_DESCRIPTION = "Descrizione",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CODICE",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "DESCRIPTION",
    .ARRAY_BASICS_FLD_ID_LABEL = "CODICE",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "DESCRIPTION",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "Non hai accesso",
    .MSG_USER_SUPERIOR_PERMISSION = "Autorizzazione superiore",
    .MSG_USER_RELEASE_PASSWORD = "Rilascia password",
    .MSG_NEW_USER_REGISTERED = "Nuovo utente registrato!",
    .MSG_COMPANY_SELECT = "Seleziona un'azienda!",
    .MSG_COMPANY_USER_OTHER = "L'utente non ha accesso all'azienda selezionata",
    .MSG_ACCESS_TO = "a",
    .MSG_ACCESS_INSERT_TO = "alla REGISTRAZIONE di ",
    .MSG_ACCESS_EDIT_TO = "il CAMBIAMENTO di ",
    .MSG_ACCESS_DELETE_TO = "ELIMINA da ",
    .MSG_ACCESS_SEARCH_TO = "CERCA per ",
    .MSG_ACCESS_MOVE_TO = "SPOSTA",

    .MSG_INVALID_LOGIN = "Utente/password non validi",
    .MSG_INVALID_USER = "Utente non valido / Non registrato",
    .MSG_INVALID_EMAIL = "Email non valida / Non registrato",
    .MSG_INVALID_PASSWORD = "Password non valida",
    .MSG_PASSWORD_RESET = "RESET PASSWORD",
    .MSG_PASSWORD_TEMP = "La tua password temporanea:",
    .MSG_PASSWORD_TEMP_SENT = R"(La tua password temporanea è stata inviata all\'email che hai inserito.)",
    .MSG_REGISTER_NEW = "NUOVA REGISTRAZIONE",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "Non rispondere a questa email.",

    .MSG_VALIDATE_INVALID_EXISTS = "Il record esiste già.",
    .MSG_VALIDATE_BLANK_FIELD = {},
    .MSG_VALIDATE_OR_BLANK_CONTENT = "o vuoto",
    .MSG_VALIDATE_PASSWORD =
        "La password deve essere lunga almeno 8 caratteri, contenente minuscole, maiuscole, numeri e "
        "caratteri speciali",
    .MSG_VALIDATE_LENGTH_MIN = "Inserisci almeno %s caratteri ( hai inserito solo %s )",
    .MSG_VALIDATE_LENGTH_MAX = "Inserisci un massimo di %s caratteri ( hai inserito %s )",

    .MSG_BUGERROR_REGISTER_REQUEST = "Richiesta di registrazione fallita!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Modifica record. Salva o annulla l'operazione. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Impossibile comunicare con il server database",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>TIP</strong><br><hr>Forse l'opzione non è ancora implementata.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED =
        "Massimo. di schede aperte( %s ). Chiudine uno o più per aprirne un altro(i)!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab without indicating a component to receive the form",
    .MSG_BUGERROR_POST = "Impossibile salvare il record.",
    .MSG_BUGERROR_INVALID_CONTENT = "Inserisci il contenuto corretto del campo!",
    .MSG_BUGERROR_PK_SEQUENCE = "Impossibile generare sequenziale",
    .MSG_BUGERROR_OPEN_QUERY = "Impossibile aprire la query",
    .MSG_BUGERROR_CLOSE_QUERY = "Impossibile chiudere la query",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        R"(L\'istruzione sql per <strong> %s </strong> non è stata definita nella creazione del modulo ereditato.)",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Il contenuto della ricerca deve essere numerico",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "OPERATOR non consentito per questo tipo di campo.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(La funzione di ritorno "%s" non è compatibile con il tuo DBMS!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Cancellazione chiave esterna.",

    .MSG_DATE_INTERVALS_TODAY = "Oggi",
    .MSG_DATE_INTERVALS_YESTERDAY = "Ieri",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Prima di ieri",
    .MSG_DATE_INTERVALS_TOMORROW = "Domani",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Dopo Domani",
    .MSG_DATE_INTERVALS_THIS_WEEK = "Questa settimana",
    .MSG_DATE_INTERVALS_LAST_WEEK = "La scorsa settimana",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "La prossima settimana",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Questa quindicina",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Quindici giorni passati",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Prossima quindicina",
    .MSG_DATE_INTERVALS_THIS_MONTH = "Questo mese",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Ultimo mese",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Mese prossimo",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "In questo bimestre",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Questo trimestre",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "In questo semestre",
    .MSG_DATE_INTERVALS_THIS_YEAR = "Quest'anno",
    .MSG_DATE_INTERVALS_LAST_YEAR = "L'anno scorso",
    .MSG_DATE_INTERVALS_ALL = "Elabora tutto",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Elabora tutto: Fino ad oggi",

    .MNU_BASICS = "BASICS",
    .MNU_MOVEMENT = "MOVIMENT",
    .MNU_REPORT = "REPORT",
    .MNU_TOOLS = "STRUMENTI",
    .MNU_TOOLS_USERS = "Utenti",
    .MNU_TOOLS_SETTINGS = "IMPOSTAZIONI",
    .MNU_TOOLS_VERSIONS = "VERSIONI",
    .MNU_TOOLS_UPDATE = "Registro aggiornamenti",
    .MNU_OTHERS = "ALTRI",
    .MNU_OTHERS_TRAINNING = "Allenamento",
    .MNU_OTHERS_SUPPORT = "SUPPORTO",
    .MNU_OTHERS_VIDEOS = "VIDEO",
    .MNU_OTHERS_GENERAL_INFO = "INFO GENERALI",
    .MNU_OTHERS_OPEN_TICKET = "Apri biglietto",

    .ARRAY_MONTH_NAMES = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
                          "Settembre", "Ottobre", "Novembre", "Dicembre"},
    .ARRAY_WEEKEND_NAMES = {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"},
};

}  // namespace

constexpr TextSet kItalian = {
    .texts = kTexts,
    .invalid_value = "Il contenuto inserito non è valido.",
    .cannot_delete =
        "Cancellazione registrazione( %s )\r\nC'è movimento con questo record (cod.%s ) \r\nnella tabella: "
        "{error}\r\n\r\nL'esclusione non è consentita.",
};

}  // namespace korvel
