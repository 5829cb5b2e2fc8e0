#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

constexpr ConstantTexts kTexts = {
    .VALUE_YES = "J",
    .VALUE_NO = "N",

    .MSG_INFO = "Info",
    .MSG_WARNING = "Warnung",
    .MSG_DANGER = "Vorsicht",
    .MSG_SUCCESS = "Erfolg",
    .MSG_ERROR = "Fehler",
    .MSG_YES = "Ja",
    .MSG_NO = "Nein",
    .MSG_RESTART = "Neu starten",
    .MSG_OPEN_TICKET = "Unterstützung",
    .MSG_CANCEL = "Abbrechen",
    .MSG_CONTINUE = "Weiter",
    .MSG_OK = "Ok",
    .MSG_CONFIRM = "Bestätigen",
    .MSG_CONTACT_SUPPORT = "Bitte kontaktieren Sie Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Ungültig",
    .MSG_DATETYPE = "Datum",
    .MSG_WELCOME = "Willkommen",
    .MSG_DELETE = "Löschen",
    .MSG_USER = "Benutzer",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Ressource in Entwicklung.",
    .MSG_UPLOAD_FAIL = "Datei-Upload fehlgeschlagen",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "Löschen der Registrierung bestätigen?",
    .MSG_CONFIRM_DELETE_ALL = "Löschen aller Datensätze bestätigen ?",
    .MSG_CONTINUE_REGISTERING = "Möchten Sie sich neu registrieren ?",
    .MSG_SUCCESS_POST = "Eintrag erfolgreich gespeichert!",
    .MSG_SUCCESS_DELETE = "Registrierung erfolgreich gelöscht!",
    .MSG_RECORDS = "rec(s)",
    .MSG_RECORD_NOT_FOUND = "Datensatz nicht gefunden!",
    .MSG_SELECT_VALID_RECORD = "Bitte wählen Sie einen gültigen Datensatz aus.",
    .MSG_TABLE_DO_NOT_EXIST =
        R"(Tabelle "%s" existiert nicht <br>oder hat keinen Primärschlüssel ( Ganzzahl ) !)",
    .MSG_SEARCH_CONDICIONAL_AND = "Suche. Bedingung E",
    .MSG_SEARCH_CONDICIONAL_OR = "Suche. ODER-Bedingung",
    .MSG_FIELD_NAME_CODE = "Code",
    .MSG_FIELD_NAME_DESCRIPTION = "Beschreibung",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "BESCHREIBUNG",
    .ARRAY_BASICS_FLD_ID_LABEL = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "BESCHREIBUNG",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "Sie haben keinen Zugriff ",
    .MSG_USER_SUPERIOR_PERMISSION = "Übergeordnete Berechtigung",
    .MSG_USER_RELEASE_PASSWORD = "Passwort freigeben",
    .MSG_NEW_USER_REGISTERED = "Neuer Benutzer registriert !",
    .MSG_COMPANY_SELECT = "Bitte wählen Sie eine Firma aus!",
    .MSG_COMPANY_USER_OTHER = "Der Benutzer hat keinen Zugriff auf das ausgewählte Unternehmen!",
    .MSG_ACCESS_TO = "a",
    .MSG_ACCESS_INSERT_TO = "zur REGISTRIERUNG von ",
    .MSG_ACCESS_EDIT_TO = "die ÄNDERUNG von ",
    .MSG_ACCESS_DELETE_TO = "LÖSCHEN von ",
    .MSG_ACCESS_SEARCH_TO = "SUCHE nach ",
    .MSG_ACCESS_MOVE_TO = "BEWEGEN",

    .MSG_INVALID_LOGIN = "Ungültiger Benutzer/Passwort",
    .MSG_INVALID_USER = "Ungültiger Benutzer / Nicht registriert",
    .MSG_INVALID_EMAIL = "Ungültige E-Mail / Nicht registriert",
    .MSG_INVALID_PASSWORD = "Ungültiges Passwort",
    .MSG_PASSWORD_RESET = "RESET PASSWORT",
    .MSG_PASSWORD_TEMP = "Ihr temporäres Passwort:",
    .MSG_PASSWORD_TEMP_SENT = "Ihr temporäres Passwort wurde an die von Ihnen eingegebene E-Mail gesendet.",
    .MSG_REGISTER_NEW = "NEUE REGISTRIERUNG",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "Nicht auf diese E-Mail antworten.",

    .MSG_VALIDATE_INVALID_EXISTS = "Eintrag existiert bereits.",
    .MSG_VALIDATE_BLANK_FIELD = "Feld %s darf nicht leer sein",
    .MSG_VALIDATE_OR_BLANK_CONTENT = "oder leer",
    .MSG_VALIDATE_PASSWORD =
        "Das Passwort muss mindestens 8 Zeichen lang sein und Kleinbuchstaben, Großbuchstaben, Zahlen und "
        "Sonderzeichen enthalten",
    .MSG_VALIDATE_LENGTH_MIN = "Geben Sie mindestens %s Zeichen ein ( Sie haben nur %s eingegeben )",
    .MSG_VALIDATE_LENGTH_MAX = "Geben Sie maximal %s Zeichen ein ( Sie haben %s eingegeben )",

    .MSG_BUGERROR_REGISTER_REQUEST = "Registrierungsanfrage fehlgeschlagen!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Bearbeiten des Datensatzes. Speichern oder brechen Sie den Vorgang ab. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Kommunikation mit Datenbankserver fehlgeschlagen",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>TIPP</strong><br><hr>Vielleicht ist die Option noch nicht implementiert.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED =
        "Max. von geöffneten Tabs ( %s ). Schließen Sie einen oder mehrere, um einen oder mehrere zu öffnen!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab ohne Angabe einer Komponente zum Empfangen des Formulars",
    .MSG_BUGERROR_POST = "Der Datensatz konnte nicht gespeichert werden.",
    .MSG_BUGERROR_INVALID_CONTENT = "Geben Sie den korrekten Inhalt des Feldes ein!",
    .MSG_BUGERROR_PK_SEQUENCE = "Sequenzielle Generierung fehlgeschlagen",
    .MSG_BUGERROR_OPEN_QUERY = "Fehler beim Öffnen der Abfrage",
    .MSG_BUGERROR_CLOSE_QUERY = "Abfrage konnte nicht geschlossen werden",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "Die SQL-Anweisung für <strong> %s </strong> wurde beim Erstellen des geerbten Formulars nicht "
        "definiert.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Suchinhalt muss numerisch sein",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "OPERATOR für diesen Feldtyp nicht zulässig.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(Rückgabefunktion "%s" ist mit Ihrem DBMS nicht kompatibel!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Löschen des Fremdschlüssels.",

    .MSG_DATE_INTERVALS_TODAY = "Heute",
    .MSG_DATE_INTERVALS_YESTERDAY = "Gestern",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Vorgestern",
    .MSG_DATE_INTERVALS_TOMORROW = "Morgen",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Übermorgen",
    .MSG_DATE_INTERVALS_THIS_WEEK = "Diese Woche",
    .MSG_DATE_INTERVALS_LAST_WEEK = "Letzte Woche",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "Nächste Woche",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Diese 14 Tage",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Vergangene vierzehn Tage",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Nächste 14 Tage",
    .MSG_DATE_INTERVALS_THIS_MONTH = "Diesen Monat",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Letzter Monat",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Nächster Monat",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "In diesem Bimester",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Dieses Quartal",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "In diesem Semester",
    .MSG_DATE_INTERVALS_THIS_YEAR = "Dieses Jahr",
    .MSG_DATE_INTERVALS_LAST_YEAR = "Letztes Jahr",
    .MSG_DATE_INTERVALS_ALL = "Alle verarbeiten",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Alle verarbeiten: Bis heute",

    .MNU_BASICS = "GRUNDLAGEN",
    .MNU_MOVEMENT = "MOVIMENT",
    .MNU_REPORT = "BERICHTE",
    .MNU_TOOLS = "WERKZEUGE",
    .MNU_TOOLS_USERS = "Benutzer",
    .MNU_TOOLS_SETTINGS = "EINSTELLUNGEN",
    .MNU_TOOLS_VERSIONS = "VERSIONEN",
    .MNU_TOOLS_UPDATE = "Protokoll aktualisieren",
    .MNU_OTHERS = "OTHERS",
    .MNU_OTHERS_TRAINNING = "Schulungen",
    .MNU_OTHERS_SUPPORT = "UNTERSTÜTZUNG",
    .MNU_OTHERS_VIDEOS = "VIDEOS",
    .MNU_OTHERS_GENERAL_INFO = "ALLGEMEINE INFO",
    .MNU_OTHERS_OPEN_TICKET = "Ticket öffnen",

    .ARRAY_MONTH_NAMES = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                          "Oktober", "November", "Dezember"},
    .ARRAY_WEEKEND_NAMES = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
};

}  // namespace

constexpr TextSet kGerman = {
    .texts = kTexts,
    .invalid_value = "Der eingegebene Inhalt ist ungültig.",
    .cannot_delete =
        "Registrierung löschen( %s )\r\nEs gibt Bewegung mit diesem Datensatz( cod.%s ) \r\nin Tabelle: "
        "{error}\r\n\r\nAusschluss ist nicht erlaubt.",
};

}  // namespace korvel
