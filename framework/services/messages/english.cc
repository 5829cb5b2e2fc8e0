/*
 * Defines the English texts, which serve six languages. The lten_US row of kTextSets refers to
 * kEnglish, and TextLanguage sends lten_GB and the four languages of BorrowsEnglish to that same
 * row, so a change of wording here shows in all six. For the four borrowers, zk_LoadMessages then
 * overwrites the tools entries for users, settings, versions and updates. The wording of those
 * four entries therefore reaches only lten_US and lten_GB, while the MNU_TOOLS heading above them
 * reaches every one of the six.
 */
#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

// MSG_CONFIRMATION_CODE must stay truly empty for the session's text to survive, since AssignTexts
// tests with empty() and even a single space would count as a text. The 8 in MSG_VALIDATE_PASSWORD
// is plain wording, not a field, so a change to the password rule has to be carried into each
// language's set by hand. Texts with tags such as <strong> and <br> need a place that renders
// HTML, or the tags show. A month's index is its number less one, so "March" is at 2; days run
// from "Sunday" at 0 to "Saturday" at 6, as in tm_wday.
constexpr ConstantTexts kTexts = {
    .VALUE_YES = "Y",
    .VALUE_NO = "N",

    .MSG_INFO = "Info",
    .MSG_WARNING = "Alert",
    .MSG_DANGER = "Caution",
    .MSG_SUCCESS = "Success",
    .MSG_ERROR = "Error",
    .MSG_YES = "Yes",
    .MSG_NO = "No",
    .MSG_RESTART = "Restart",
    .MSG_OPEN_TICKET = "Support",
    .MSG_CANCEL = "Cancel",
    .MSG_CONTINUE = "Continue",
    .MSG_OK = "Ok",
    .MSG_CONFIRM = "Confirm",
    .MSG_CONTACT_SUPPORT = "Please contact Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Invalid",
    .MSG_DATETYPE = "Date",
    .MSG_WELCOME = "Welcome ",
    .MSG_DELETE = "Delete",
    .MSG_USER = "User",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Resource in Development.",
    .MSG_UPLOAD_FAIL = "File upload failed",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "Confirm Deletion of Current Record ?",
    .MSG_CONFIRM_DELETE_ALL = "Do you confirm deletion of all records?",
    .MSG_CONTINUE_REGISTERING = "Do you want to make a new registration?",
    .MSG_SUCCESS_POST = "Record successfully saved!",
    .MSG_SUCCESS_DELETE = "Record successfully deleted! ",
    .MSG_RECORDS = "rec(s)",
    .MSG_RECORD_NOT_FOUND = "Record not found!",
    .MSG_SELECT_VALID_RECORD = "Select a valid record.",
    .MSG_TABLE_DO_NOT_EXIST = R"(Table "%s" does not exist or does not have a Primary Key (integer)!)",
    .MSG_SEARCH_CONDICIONAL_AND = "Search Condition: AND",
    .MSG_SEARCH_CONDICIONAL_OR = "Search Condition: OR",
    .MSG_FIELD_NAME_CODE = "ID",
    .MSG_FIELD_NAME_DESCRIPTION = "Description",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "DESCRIPTION",
    .ARRAY_BASICS_FLD_ID_LABEL = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "DESCRIPTION",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "You do not have access",
    .MSG_USER_SUPERIOR_PERMISSION = "Superior Permission",
    .MSG_USER_RELEASE_PASSWORD = "Password for Release",
    .MSG_NEW_USER_REGISTERED = "New User Registered !",
    .MSG_COMPANY_SELECT = "Select a company!",
    .MSG_COMPANY_USER_OTHER = "User does not have access to selected company!",
    .MSG_ACCESS_TO = "to ",
    .MSG_ACCESS_INSERT_TO = "to INSERT ",
    .MSG_ACCESS_EDIT_TO = "to EDIT ",
    .MSG_ACCESS_DELETE_TO = "to DELETE ",
    .MSG_ACCESS_SEARCH_TO = "to SEARCH ",
    .MSG_ACCESS_MOVE_TO = "to MOVE ",

    .MSG_INVALID_LOGIN = "Invalid user / password",
    .MSG_INVALID_USER = "Invalid user / Not registered",
    .MSG_INVALID_EMAIL = "Invalid email / Not registered",
    .MSG_INVALID_PASSWORD = "Invalid password",
    .MSG_PASSWORD_RESET = "PASSWORD RESET",
    .MSG_PASSWORD_TEMP = "Your temporary password:",
    .MSG_PASSWORD_TEMP_SENT = "Your provisional password has been sent to the email provided.",
    .MSG_REGISTER_NEW = "NEW REGISTER",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "Do not reply to that email.",

    .MSG_VALIDATE_INVALID_EXISTS = "Record already exists.",
    .MSG_VALIDATE_BLANK_FIELD = "Field %s cannot be empty",
    .MSG_VALIDATE_OR_BLANK_CONTENT = "or blank",
    .MSG_VALIDATE_PASSWORD =
        "The password must be at least 8 characters long, containing lowercase, uppercase, numbers and "
        "special characters",
    .MSG_VALIDATE_LENGTH_MIN = "Enter at least %s characters ( you only entered %s )",
    .MSG_VALIDATE_LENGTH_MAX = "Enter a maximum of %s characters ( you have entered %s )",

    .MSG_BUGERROR_REGISTER_REQUEST = "Registration request failed!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Editing record. Save or cancel the operation. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Failed to communicate with Database Server",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>TIP</strong><br><hr>Perhaps the option is not yet implemented.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED = "Max. of open Tabs( %s ). Close one or more to open another(s)!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab without indicating a component to receive the form",
    .MSG_BUGERROR_POST = "Failed to save the record.",
    .MSG_BUGERROR_INVALID_CONTENT = "Enter the correct content of the field!",
    .MSG_BUGERROR_PK_SEQUENCE = "Failed to generate sequential",
    .MSG_BUGERROR_OPEN_QUERY = "Failed to open query",
    .MSG_BUGERROR_CLOSE_QUERY = "Failed to close query",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "The sql statement for <strong> %s </strong> has not been defined in the on create of the inherited "
        "form.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Search content must be numeric",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "OPERATOR not allowed for this type of field.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(Return function "%s" is incompatible with your DBMS!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Deletion of foreign key.",

    .MSG_DATE_INTERVALS_TODAY = "Today",
    .MSG_DATE_INTERVALS_YESTERDAY = "Yesterday",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Before Yesterday",
    .MSG_DATE_INTERVALS_TOMORROW = "Tomorrow",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "After Tomorrow",
    .MSG_DATE_INTERVALS_THIS_WEEK = "This Week",
    .MSG_DATE_INTERVALS_LAST_WEEK = "Last week",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "Next Week",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "This Fortnight",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Fortnight Past",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Next Fortnight",
    .MSG_DATE_INTERVALS_THIS_MONTH = "This Month",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Last Month",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Next Month",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "In this Bimester",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "This Quarter",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "In this Semester",
    .MSG_DATE_INTERVALS_THIS_YEAR = "This Year",
    .MSG_DATE_INTERVALS_LAST_YEAR = "Last year",
    .MSG_DATE_INTERVALS_ALL = "Process All",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Process All: Until Today",

    .MNU_BASICS = "BASICS",
    .MNU_MOVEMENT = "MOVIMENT",
    .MNU_REPORT = "REPORTS",
    .MNU_TOOLS = "TOOLS",
    .MNU_TOOLS_USERS = "Users",
    .MNU_TOOLS_SETTINGS = "SETTINGS",
    .MNU_TOOLS_VERSIONS = "VERSIONS",
    .MNU_TOOLS_UPDATE = "Update Log",
    .MNU_OTHERS = "OTHERS",
    .MNU_OTHERS_TRAINNING = "Trainings",
    .MNU_OTHERS_SUPPORT = "SUPPORT",
    .MNU_OTHERS_VIDEOS = "VIDEOS",
    .MNU_OTHERS_GENERAL_INFO = "GENERAL INFO",
    .MNU_OTHERS_OPEN_TICKET = "Open Ticket",

    .ARRAY_MONTH_NAMES = {"January", "February", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"},
    .ARRAY_WEEKEND_NAMES = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
};

}  // namespace

// The patterns stand apart from kTexts because a brace field takes a session value that is known
// only at run time. With varC_LastErrorMsg as "ORDERS", cannot_delete leaves Compose with "in
// table: ORDERS" and with both %s untouched. A later fill with a title and 42 would then give
// "There is movement with this record( cód.42 )". Any brace added to either pattern is read as a
// field; a literal one has to be doubled, as {{ or }}. invalid_value has no field, so it comes out
// as written, although Compose is still given the yes and no values.
constexpr TextSet kEnglish = {
    .texts = kTexts,
    .invalid_value = "Content entered is invalid.",
    .cannot_delete =
        "Registration Deletion( %s )\r\nThere is movement with this record( cód.%s ) \r\nin table: "
        "{error}\r\n\r\nExclusion is not allowed.",
};

}  // namespace korvel
