/*
 * Provides the French texts that the ltfr_FR row of kTextSets refers to. Everything is constant:
 * zk_LoadMessages copies kTexts into the session, then has Compose format the two patterns of
 * kFrench into session members of their own. As no other language is mapped to French by
 * TextLanguage, a change here affects French sessions alone. The one text carried over from before
 * the load is MSG_CONFIRMATION_CODE, which is empty here. Where a space stands before an
 * exclamation mark, a question mark or a colon, it is French typography and belongs to the text.
 */
#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

// VALUE_YES is the letter O, not a zero. It differs from the S, Y and ن of the Portuguese, English
// and Arabic sets, while VALUE_NO is N here as in Portuguese and English. A flag kept as "S"
// therefore does not equal VALUE_YES in a French session, though "N" still equals VALUE_NO. The
// raw literal in MSG_TABLE_DO_NOT_EXIST ends only where a closing parenthesis is directly followed
// by a quote, so the one after "entier" does not end it. MSG_VALIDATE_LENGTH_MAX takes the limit
// first: 20 and 25 give "Entrez un maximum de 20 caractères ( vous avez entré 25 )".
constexpr ConstantTexts kTexts = {
    .VALUE_YES = "O",
    .VALUE_NO = "N",

    .MSG_INFO = "Info",
    .MSG_WARNING = "Alerte",
    .MSG_DANGER = "Attention",
    .MSG_SUCCESS = "Succès",
    .MSG_ERROR = "Erreur",
    .MSG_YES = "Oui",
    .MSG_NO = "Non",
    .MSG_RESTART = "Redémarrage",
    .MSG_OPEN_TICKET = "Soutien",
    .MSG_CANCEL = "Annuler",
    .MSG_CONTINUE = "Continuer",
    .MSG_OK = "Ok",
    .MSG_CONFIRM = "Confirmer",
    .MSG_CONTACT_SUPPORT = "Veuillez contacter Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Invalide",
    .MSG_DATETYPE = "Date",
    .MSG_WELCOME = "Bienvenue",
    .MSG_DELETE = "Supprimer",
    .MSG_USER = "Utilisateur",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Ressource en développement.",
    .MSG_UPLOAD_FAIL = "Le téléchargement du fichier a échoué",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "Confirmer la suppression du registre ?",
    .MSG_CONFIRM_DELETE_ALL = "Confirmer la suppression de tous les enregistrements ?",
    .MSG_CONTINUE_REGISTERING = "Voulez-vous faire une nouvelle inscription ?",
    .MSG_SUCCESS_POST = "Enregistrement enregistré avec succès !",
    .MSG_SUCCESS_DELETE = "Enregistrement supprimé avec succès !",
    .MSG_RECORDS = "rec(s)",
    .MSG_RECORD_NOT_FOUND = "Enregistrement non trouvé !",
    .MSG_SELECT_VALID_RECORD = "Veuillez sélectionner un enregistrement valide.",
    .MSG_TABLE_DO_NOT_EXIST = R"(La table "%s" n'existe pas <br>ou n'a pas de clé primaire ( entier ) !)",
    .MSG_SEARCH_CONDICIONAL_AND = "Recherche. Condition E",
    .MSG_SEARCH_CONDICIONAL_OR = "Recherche. OU condition",
    .MSG_FIELD_NAME_CODE = "Code",
    .MSG_FIELD_NAME_DESCRIPTION = "Description",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "DESCRIPTION",
    .ARRAY_BASICS_FLD_ID_LABEL = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "DESCRIPTION",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "Vous n'avez pas accès",
    .MSG_USER_SUPERIOR_PERMISSION = "Autorisation supérieure",
    .MSG_USER_RELEASE_PASSWORD = "Libérer le mot de passe",
    .MSG_NEW_USER_REGISTERED = "Nouvel utilisateur enregistré !",
    .MSG_COMPANY_SELECT = "Veuillez sélectionner une entreprise !",
    .MSG_COMPANY_USER_OTHER = "L'utilisateur n'a pas accès à l'entreprise sélectionnée!",
    .MSG_ACCESS_TO = "un ",
    .MSG_ACCESS_INSERT_TO = "à l'ENREGISTREMENT de ",
    .MSG_ACCESS_EDIT_TO = "le CHANGEMENT de ",
    .MSG_ACCESS_DELETE_TO = "SUPPRIMER de ",
    .MSG_ACCESS_SEARCH_TO = "RECHERCHE pour ",
    .MSG_ACCESS_MOVE_TO = "MOVE",

    .MSG_INVALID_LOGIN = "Utilisateur/mot de passe invalide",
    .MSG_INVALID_USER = "Utilisateur invalide / Non enregistré",
    .MSG_INVALID_EMAIL = "Email invalide / Non enregistré",
    .MSG_INVALID_PASSWORD = "Mot de passe invalide",
    .MSG_PASSWORD_RESET = "RÉINITIALISER LE MOT DE PASSE",
    .MSG_PASSWORD_TEMP = "Votre mot de passe temporaire :",
    .MSG_PASSWORD_TEMP_SENT = "Votre mot de passe temporaire a été envoyé à l'email que vous avez entré.",
    .MSG_REGISTER_NEW = "NOUVELLE INSCRIPTION",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "Ne pas répondre à cet e-mail.",

    .MSG_VALIDATE_INVALID_EXISTS = "L'enregistrement existe déjà.",
    .MSG_VALIDATE_BLANK_FIELD = "Le champ %s ne peut pas être vide",
    .MSG_VALIDATE_OR_BLANK_CONTENT = "ou vide",
    .MSG_VALIDATE_PASSWORD =
        "Le mot de passe doit comporter au moins 8 caractères, contenant des minuscules, des majuscules, des "
        "chiffres et des caractères spéciaux",
    .MSG_VALIDATE_LENGTH_MIN = "Entrez au moins %s caractères ( vous n'avez entré que %s )",
    .MSG_VALIDATE_LENGTH_MAX = "Entrez un maximum de %s caractères ( vous avez entré %s )",

    .MSG_BUGERROR_REGISTER_REQUEST = "La demande d'enregistrement a échoué !",
    .MSG_BUGERROR_REGISTER_IN_USE = "Modification de l'enregistrement. Enregistrez ou annulez l'opération. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Échec de la communication avec le serveur de base de données",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>TIP</strong><br><hr>L'option n'est peut-être pas encore implémentée.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED =
        "Max. d'onglets ouverts ( %s ). Fermez-en un ou plusieurs pour en ouvrir un autre(s) !",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab sans indiquer de composant pour recevoir le formulaire",
    .MSG_BUGERROR_POST = "Échec de l'enregistrement de l'enregistrement.",
    .MSG_BUGERROR_INVALID_CONTENT = "Entrez le contenu correct du champ !",
    .MSG_BUGERROR_PK_SEQUENCE = "Échec de la génération séquentielle",
    .MSG_BUGERROR_OPEN_QUERY = "Impossible d'ouvrir la requête",
    .MSG_BUGERROR_CLOSE_QUERY = "Impossible de fermer la requête",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "L'instruction SQL pour <strong> %s </strong> n'a pas été définie dans la création du formulaire "
        "hérité.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Le contenu de la recherche doit être numérique",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "OPERATEUR non autorisé pour ce type de champ.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(La fonction de retour "%s" est incompatible avec votre SGBD !)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Suppression de la clé étrangère.",

    .MSG_DATE_INTERVALS_TODAY = "Aujourd'hui",
    .MSG_DATE_INTERVALS_YESTERDAY = "Hier",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Avant hier",
    .MSG_DATE_INTERVALS_TOMORROW = "Demain",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Après demain",
    .MSG_DATE_INTERVALS_THIS_WEEK = "Cette semaine",
    .MSG_DATE_INTERVALS_LAST_WEEK = "La semaine dernière",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "La semaine prochaine",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Cette quinzaine",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Quinzaine passée",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Prochaine quinzaine",
    .MSG_DATE_INTERVALS_THIS_MONTH = "Ce mois",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Le mois dernier",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Mois prochain",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "Dans ce Bimester",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Ce trimestre",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "Dans ce semestre",
    .MSG_DATE_INTERVALS_THIS_YEAR = "Cette année",
    .MSG_DATE_INTERVALS_LAST_YEAR = "L'année dernière",
    .MSG_DATE_INTERVALS_ALL = "Traiter tout",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Traiter tout : jusqu'à aujourd'hui",

    .MNU_BASICS = "BASICS",
    .MNU_MOVEMENT = "MOVIMENT",
    .MNU_REPORT = "RAPPORTS",
    .MNU_TOOLS = "OUTILS",
    .MNU_TOOLS_USERS = "Utilisateurs",
    .MNU_TOOLS_SETTINGS = "PARAMETRES",
    .MNU_TOOLS_VERSIONS = "VERSIONS",
    .MNU_TOOLS_UPDATE = "Journal de mise à jour",
    .MNU_OTHERS = "AUTRES",
    .MNU_OTHERS_TRAINNING = "Formations",
    .MNU_OTHERS_SUPPORT = "SUPPORT",
    .MNU_OTHERS_VIDEOS = "VIDEOS",
    .MNU_OTHERS_GENERAL_INFO = "GENERAL INFO",
    .MNU_OTHERS_OPEN_TICKET = "Billet ouvert",

    .ARRAY_MONTH_NAMES = {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
                          "Septembre", "Octobre", "Novembre", "Décembre"},
    .ARRAY_WEEKEND_NAMES = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
};

}  // namespace

// As in kTexts, the designators have to keep the order in which the struct declares its members.
// The literals of cannot_delete are joined before Compose sees them, so the break between "(
// cod.%s ) " and "\r\ndans" adds nothing to the text; the line breaks in the message are the
// written \r\n pairs. With varC_LastErrorMsg as "COMMANDES" the third line reads "dans le tableau
// : COMMANDES", and an empty error leaves nothing after the colon and its space. The inserted text
// is not scanned for fields again, so braces inside an error message come out as they are.
constexpr TextSet kFrench = {
    .texts = kTexts,
    .invalid_value = "Le contenu saisi n'est pas valide.",
    .cannot_delete =
        "Suppression d'enregistrement( %s )\r\nIl y a du mouvement avec cet enregistrement( cod.%s ) "
        "\r\ndans le tableau : {error}\r\n\r\nL'exclusion n'est pas autorisée.",
};

}  // namespace korvel
