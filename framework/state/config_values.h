// What a session takes from the configuration file, and what follows from that.
#pragma once

#include <string>
#include <string_view>

#include "framework/state/constants.h"

namespace korvel {

struct ConfigValues {
  std::string CONFIG_LANGUAGE;
  TZKLanguagesType varLT_Lang = ltUNDEF;
  bool CONFIG_SESSION_LOG = false;
  std::string CONFIG_APP_TYPE;
  std::string CONFIG_APP_SUBTYPE;
  std::string CONFIG_CURRENCY_SYMBOL;
  std::string CONFIG_CURRENCY_NAME;
  std::string CONFIG_CURRENCY_NAME_PLURAL;
  std::string APP_SQL_DATE_FORMAT;
};

struct EmailConfig {
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_HOST;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_SMTP_PORT;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_USER;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_PASS;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_CONFIRMATION;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_THREAD;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_TLS;
  std::string CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_SSL;
};

// The framework's own database. The payment page has a connection of its own.
struct DatabaseConfig {
  std::string CONFIG_DATABASE_RDW;
  std::string CONFIG_DATABASE_FIREDAC;
  std::string DATABASE_ACTIVE;
  std::string CONFIG_DATABASE_HOST_IP;
  std::string CONFIG_DATABASE_PASSWORD;
  std::string CONFIG_DATABASE_USERNAME;
  std::string CONFIG_DATABASE_HOST_IP_RDW;
  std::string CONFIG_DATABASE_PASSWORD_RDW;
  std::string CONFIG_DATABASE_USERNAME_RDW;
  std::string CONFIG_DATABASE_NAME_RDW;
  std::string CONFIG_DATABASE_NAME;
  int CONFIG_DATABASE_PORT = 0;
  int CONFIG_DATABASE_PORT_RDW = 0;
};

struct InputMasks {
  // The same for every session: assign constants alone.
  std::string_view varC_Mask_Date;
  std::string_view varC_Mask_Time;
  std::string_view varC_Mask_Phone;
  std::string_view varC_Mask_Phone8;
  std::string_view varC_Mask_Phone_ddd10;
  std::string_view varC_Mask_Phone_ddd11;
  std::string_view varC_Mask_cnpj;
  std::string_view varC_Mask_cpf;
  std::string_view varC_Mask_cep;
  std::string_view varC_Mask_Integer;

  // Follows the session's language.
  std::string varC_Mask_float;
};

// Each ends with "/".
struct AppPaths {
  std::string APP_PATH_FILES_GLOBAL;
  std::string APP_PATH_IMAGES_GLOBAL;
  std::string APP_PATH_CSS_GLOBAL;
  std::string APP_PATH_JS_GLOBAL;

  // The customer's own tree.
  std::string APP_PATH_COMPANY;
  std::string APP_PATH_APPS;
  std::string APP_PATH_SYSTEM;
  std::string APP_PATH_HELP;
  std::string APP_PATH_DATA;
  std::string APP_PATH_CERTIFICATES;
  std::string APP_PATH_BD;
  std::string APP_PATH_BUGERRORS;
  std::string APP_PATH_UPLOADS;
  std::string APP_PATH_DOWNLOADS;
  std::string APP_PATH_CONTROL;
  std::string APP_PATH_MENUS;
  std::string APP_PATH_IMAGES;
};

}  // namespace korvel
