// Components that only hold their settings: the server has no upload endpoint, and there is no grid to
// export.
#pragma once

#include "platform/ui/component.h"

namespace korvel {

struct UploadMessages {
  std::string_view Uploading, PleaseWait, Cancel, Processing, UploadError, Upload, NoFileError, BrowseText,
      UploadTimeout, MaxSizeError, MaxFilesError;
};

class TUniFileUpload : public TComponent {
 public:
  std::string_view Title;
  UploadMessages Messages;
  std::string TargetFolder;
  bool Overwrite = false;
};

class TUniGridExporter : public TComponent {
 public:
  std::string_view FileExtension;
  std::string_view MimeType;
  std::string_view CharSet;
};

}  // namespace korvel
