// The texts that the services show, in the session's language. Empty until zk_LoadMessages has run, and for
// good in a language that has no text set.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korvel {

// Views onto the built-in tables, so that no session holds a copy. Assign nothing that a session could
// outlive.
struct ConstantTexts {
  // Yes and no values.
  std::string_view VALUE_YES;
  std::string_view VALUE_NO;

  // Dialog titles, buttons and support text.
  std::string_view MSG_INFO;
  std::string_view MSG_WARNING;
  std::string_view MSG_DANGER;
  std::string_view MSG_SUCCESS;
  std::string_view MSG_ERROR;
  std::string_view MSG_YES;
  std::string_view MSG_NO;
  std::string_view MSG_RESTART;
  std::string_view MSG_OPEN_TICKET;
  std::string_view MSG_CANCEL;
  std::string_view MSG_CONTINUE;
  std::string_view MSG_OK;
  std::string_view MSG_CONFIRM;
  std::string_view MSG_CONTACT_SUPPORT;

  // General words.
  std::string_view MSG_LOADING_DATA;
  std::string_view MSG_INVALID;
  std::string_view MSG_DATETYPE;
  std::string_view MSG_WELCOME;
  std::string_view MSG_DELETE;
  std::string_view MSG_USER;
  std::string_view MSG_RESOURCE_IN_DEVELOPMENT;
  std::string_view MSG_UPLOAD_FAIL;

  // Record-state labels.
  std::string_view LAB_STATE_I;
  std::string_view LAB_STATE_E;
  std::string_view LAB_STATE_B;

  // Record operations.
  std::string_view MSG_CONFIRM_DELETE;
  std::string_view MSG_CONFIRM_DELETE_ALL;
  std::string_view MSG_CONTINUE_REGISTERING;
  std::string_view MSG_SUCCESS_POST;
  std::string_view MSG_SUCCESS_DELETE;
  std::string_view MSG_RECORDS;
  std::string_view MSG_RECORD_NOT_FOUND;
  std::string_view MSG_SELECT_VALID_RECORD;
  std::string_view MSG_TABLE_DO_NOT_EXIST;
  std::string_view MSG_SEARCH_CONDICIONAL_AND;
  std::string_view MSG_SEARCH_CONDICIONAL_OR;
  std::string_view MSG_FIELD_NAME_CODE;
  std::string_view MSG_FIELD_NAME_DESCRIPTION;

  // Field names of the basic tables.
  std::string_view ARRAY_BASICS_FLD_ID_NAME;
  std::string_view ARRAY_BASICS_FLD_DESCRIPTION_NAME;
  std::string_view ARRAY_BASICS_FLD_ID_ALIAS;
  std::string_view ARRAY_BASICS_FLD_DESCRIPTION_ALIAS;
  std::string_view ARRAY_BASICS_FLD_ID_LABEL;
  std::string_view ARRAY_BASICS_FLD_DESCRIPTION_LABEL;

  // Users, companies and access rights.
  std::string_view MSG_USER_DO_NOT_HAVE_ACCESS;
  std::string_view MSG_USER_SUPERIOR_PERMISSION;
  std::string_view MSG_USER_RELEASE_PASSWORD;
  std::string_view MSG_NEW_USER_REGISTERED;
  std::string_view MSG_COMPANY_SELECT;
  std::string_view MSG_COMPANY_USER_OTHER;
  std::string_view MSG_ACCESS_TO;
  std::string_view MSG_ACCESS_INSERT_TO;
  std::string_view MSG_ACCESS_EDIT_TO;
  std::string_view MSG_ACCESS_DELETE_TO;
  std::string_view MSG_ACCESS_SEARCH_TO;
  std::string_view MSG_ACCESS_MOVE_TO;

  // Login and password.
  std::string_view MSG_INVALID_LOGIN;
  std::string_view MSG_INVALID_USER;
  std::string_view MSG_INVALID_EMAIL;
  std::string_view MSG_INVALID_PASSWORD;
  std::string_view MSG_PASSWORD_RESET;
  std::string_view MSG_PASSWORD_TEMP;
  std::string_view MSG_PASSWORD_TEMP_SENT;
  std::string_view MSG_REGISTER_NEW;
  std::string_view MSG_CONFIRMATION_CODE;
  std::string_view MSG_EMAIL_DO_NOT_REPLY;

  // Validation.
  std::string_view MSG_VALIDATE_INVALID_EXISTS;
  std::string_view MSG_VALIDATE_BLANK_FIELD;
  std::string_view MSG_VALIDATE_OR_BLANK_CONTENT;
  std::string_view MSG_VALIDATE_PASSWORD;
  std::string_view MSG_VALIDATE_LENGTH_MIN;
  std::string_view MSG_VALIDATE_LENGTH_MAX;

  // Program and database errors.
  std::string_view MSG_BUGERROR_REGISTER_REQUEST;
  std::string_view MSG_BUGERROR_REGISTER_IN_USE;
  std::string_view MSG_BUGERROR_COM_SERVER_FAIL;
  std::string_view MSG_BUGERROR_MENU_DO_NOT_EXIST;
  std::string_view MSG_BUGERROR_MAX_TAB_OPENED;
  std::string_view MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW;
  std::string_view MSG_BUGERROR_POST;
  std::string_view MSG_BUGERROR_INVALID_CONTENT;
  std::string_view MSG_BUGERROR_PK_SEQUENCE;
  std::string_view MSG_BUGERROR_OPEN_QUERY;
  std::string_view MSG_BUGERROR_CLOSE_QUERY;
  std::string_view MSG_BUGERROR_DEFAULT_SQL_STATMENT;
  std::string_view MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC;
  std::string_view MSG_BUGERROR_INVALID_SEARCH_OPERATOR;
  std::string_view MSG_BUGERROR_INCOMPATIBLE_SGBD;
  std::string_view MSG_BUGERROR_FOREIGN_KEY_DELETE;

  // Date-range preset names.
  std::string_view MSG_DATE_INTERVALS_TODAY;
  std::string_view MSG_DATE_INTERVALS_YESTERDAY;
  std::string_view MSG_DATE_INTERVALS_BEFORE_YESTERDAY;
  std::string_view MSG_DATE_INTERVALS_TOMORROW;
  std::string_view MSG_DATE_INTERVALS_AFTER_TOMORROW;
  std::string_view MSG_DATE_INTERVALS_THIS_WEEK;
  std::string_view MSG_DATE_INTERVALS_LAST_WEEK;
  std::string_view MSG_DATE_INTERVALS_NEXT_WEEK;
  std::string_view MSG_DATE_INTERVALS_THIS_FORTNIGHT;
  std::string_view MSG_DATE_INTERVALS_LAST_FORTNIGHT;
  std::string_view MSG_DATE_INTERVALS_NEXT_FORTNIGHT;
  std::string_view MSG_DATE_INTERVALS_THIS_MONTH;
  std::string_view MSG_DATE_INTERVALS_LAST_MONTH;
  std::string_view MSG_DATE_INTERVALS_NEXT_MONTH;
  std::string_view MSG_DATE_INTERVALS_THIS_BIMESTER;
  std::string_view MSG_DATE_INTERVALS_THIS_QUARTER;
  std::string_view MSG_DATE_INTERVALS_THIS_SEMESTER;
  std::string_view MSG_DATE_INTERVALS_THIS_YEAR;
  std::string_view MSG_DATE_INTERVALS_LAST_YEAR;
  std::string_view MSG_DATE_INTERVALS_ALL;
  std::string_view MSG_DATE_INTERVALS_ALL_UNTIL_TODAY;

  // Menu captions.
  std::string_view MNU_BASICS;
  std::string_view MNU_MOVEMENT;
  std::string_view MNU_REPORT;
  std::string_view MNU_TOOLS;
  std::string_view MNU_TOOLS_USERS;
  std::string_view MNU_TOOLS_SETTINGS;
  std::string_view MNU_TOOLS_VERSIONS;
  std::string_view MNU_TOOLS_UPDATE;
  std::string_view MNU_OTHERS;
  std::string_view MNU_OTHERS_TRAINNING;
  std::string_view MNU_OTHERS_SUPPORT;
  std::string_view MNU_OTHERS_VIDEOS;
  std::string_view MNU_OTHERS_GENERAL_INFO;
  std::string_view MNU_OTHERS_OPEN_TICKET;

  std::array<std::string_view, 12> ARRAY_MONTH_NAMES;   // January first.
  std::array<std::string_view, 7> ARRAY_WEEKEND_NAMES;  // Sunday first.
};

struct InterfaceTexts : ConstantTexts {
  // No language has a text for it.
  std::string_view MSG_USER_MASTER_PERMISSION;

  // Composed from other fields when the texts are loaded.
  std::string MSG_BUGERROR_REGISTER_CAN_NOT_DELETE;
  std::string MSG_VALIDATE_INVALID_VALUE;
};

}  // namespace korvel
