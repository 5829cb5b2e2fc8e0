// Enumerations and tables that the framework's services and their callers share.
#pragma once

#include <array>
#include <string_view>

namespace korvel {

// A member's value is the position of its code in LANGUAGE_CODES, counted from 1.
enum TZKLanguagesType {
  ltUNDEF,
  ltpt_BR,
  ltpt_PT,
  lten_US,
  lten_GB,
  ltes_ES,
  ltfr_FR,
  ltde_DE,
  ltit_IT,
  lttr_TR,
  ltru_RU,
  ltzn_CH,
  ltin_ID,
  ltth_TH,
  lthi_IN,
  ltar_SA
};

inline constexpr std::array<std::string_view, 15> LANGUAGE_CODES = {
    "pt_BR", "pt_PT", "en_US", "en_GB", "es_ES", "fr_FR", "de_DE", "it_IT",
    "tr_TR", "ru_RU", "zn_CH", "in_ID", "th_TH", "hi_IN", "ar"};
static_assert(LANGUAGE_CODES.size() == ltar_SA);

// What key "type" of the configuration file may name.
inline constexpr std::array<std::string_view, 10> APP_TYPES = {
    "DEFAULT", "OFC", "OTC", "PET", "GLP", "HAIR", "BODY", "DISTRIB", "INFO", "CONSERT"};

enum TZKMaskType { mtUNMASK, mtCNPJ, mtCPF, mtPHONE, mtPHONEDDD, mtDATE, mtCEP, mtCARPLATE };

// A part of a radio item's name.
enum TZKRGPParamType { rptSEQ, rptVALUE, rptFIELD };

// How a form is opened from the menu.
enum TZKAddFormParamType { aftNone, aftShow, aftEdit, aftInsert, aftShowReg };

}  // namespace korvel
