// The data module's definition.
#include "framework/services/dm_zk.h"

#include "platform/server/session.h"
#include "platform/ui/transfer_settings.h"

namespace korvel {
namespace {

constexpr UploadMessages kUploadMessages = {
    .Uploading = "Enviando...",
    .PleaseWait = "Aguarde...",
    .Cancel = "Cancelar",
    .Processing = "Processando...",
    .UploadError = "Erro no Envio",
    .Upload = "Upload",
    .NoFileError = "Selecione um arquivo",
    .BrowseText = "Browse...",
    .UploadTimeout = "Timeout occurred...",
    .MaxSizeError = "File is bigger than maximum allowed size",
    .MaxFilesError = "You can upload maximum %d files.",
};

constexpr struct {
  std::string_view name, extension, type;
} kExporters[] = {
    {"UniGridExcelExporter1", "xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"UniGridXMLExporter1", "xml", "text/xml"},
    {"UniGridHTMLExporter1", "html", "text/html"},
    {"UniGridCSVExporter1", "csv", "text/csv"},
};

}  // namespace

tdm_zk::tdm_zk()
    : uniFileUp(Own<TUniFileUpload>("uniFileUp")), UniSweetAlert(Own<TUniSweetAlert>("UniSweetAlert")) {
  set_name("dm_zk");

  uniFileUp.Title = "Upload";
  uniFileUp.Messages = kUploadMessages;
  uniFileUp.TargetFolder = "uploads";
  uniFileUp.Overwrite = true;

  UniSweetAlert.OnConfirm = std::bind_front(&tdm_zk::UniSweetAlertConfirm, this);
  UniSweetAlert.OnDismiss = std::bind_front(&tdm_zk::UniSweetAlertDismiss, this);

  for (const auto& [name, extension, type] : kExporters) {
    auto& exporter = Own<TUniGridExporter>(name);
    exporter.FileExtension = extension;
    exporter.MimeType = type;
    exporter.CharSet = "UTF-8";
  }
}

tdm_zk* dm_zk() { return CurrentSession() ? UniApplication().FindInstance<tdm_zk>() : nullptr; }

}  // namespace korvel
