#include "host/shell/shell_texts.h"

#include <fmt/core.h>

#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr ShellTexts kNoTexts = {};

constexpr ShellTexts kPortuguese = {
    "Click fora do campo de edição para fechar o teclado !",
    "Falha na criação do menu:",
    "Falha ao acionar uma opção do menu( índice:",
    "MENSAGEM",
    "Classe do formulário não registrada",
};
constexpr ShellTexts kEnglish = {
    "Click outside the edit field to close the keyboard !",
    "Failed to create the menu:",
    "Failed to trigger option in menu( index:",
    "MESSAGE",
    "Unregistered form class",
};
constexpr ShellTexts kSpanish = {
    "¡Haz clic fuera del campo de edición para cerrar el teclado!",
    "Error al crear el menú:",
    "Error al activar una opción de menú (índice:",
    "MENSAJE",
    "Clase de formulario no registrada",
};
constexpr ShellTexts kFrench = {
    "Cliquez en dehors du champ d'édition pour fermer le clavier !",
    "Échec de la création du menu :",
    "Échec de l'activation d'une option de menu (index\u00A0:",
    "MESSAGE",
    "Classe de formulaire non enregistrée",
};
constexpr ShellTexts kGerman = {
    "Klicken Sie außerhalb des Bearbeitungsfeldes, um die Tastatur zu schließen!",
    "Das Menü konnte nicht erstellt werden:",
    "Fehler beim Aktivieren einer Menüoption ( index:",
    "BOTSCHAFT",
    "Formularklasse nicht registriert",
};
constexpr ShellTexts kItalian = {
    "Clicca fuori dal campo di modifica per chiudere la tastiera!",
    "Impossibile creare il menu:",
    "Impossibile attivare un'opzione di menu ( index:",
    "MESSAGGIO",
    "Classe modulo non registrata",
};
constexpr ShellTexts kTurkish = {
    "Klavyeyi kapatmak için düzenleme alanının dışına tıklayın!",
    "Menü oluşturulamadı:",
    "Bir menü seçeneği etkinleştirilemedi ( index:",
    "İLETİ",
    "Form sınıfı kayıtlı değil",
};

}  // namespace

const ShellTexts& ShellTexts::In(TZKLanguagesType language) {
  switch (language) {
    case ltUNDEF:
    case ltpt_PT:
      return kNoTexts;
    case ltpt_BR:
      return kPortuguese;
    case ltes_ES:
      return kSpanish;
    case ltfr_FR:
      return kFrench;
    case ltde_DE:
      return kGerman;
    case ltit_IT:
      return kItalian;
    case lttr_TR:
      return kTurkish;
    default:
      return kEnglish;
  }
}

std::string ShellTexts::cMSG_MENU_TRIGGER_ERROR2() const {
  if (cMSG_MENU_TRIGGER_ERROR.empty()) return "";
  return fmt::format(
      R"(<h2 style="color: gray;text-align: center;">{}</h2><br><strong>{}</strong><br><hr>{}<br><strong>)",
      Before(cMSG_MENU_TRIGGER_ERROR, "("), message_heading, unregistered_class);
}

}  // namespace korvel
