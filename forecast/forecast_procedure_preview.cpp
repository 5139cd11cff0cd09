#include "forecast/forecast_procedure_preview.h"

#include "platform/file_errors.h"
#include "platform/text_file.h"

namespace drav {

const platform::RecordDeclaration& PreviewFileDeclaration() {
  static const platform::RecordDeclaration declaration = [] {
    platform::RecordDeclaration d;
    d.label = "PREVIEW";
    d.prefix = "PRV";
    d.record_size = kPreviewLineLength;
    d.fields = {
        {"LINE", platform::FieldType::kString, 0, static_cast<std::size_t>(kPreviewLineLength)}};
    d.create = true;
    return d;
  }();
  return declaration;
}

std::optional<std::string> CreatePreviewFile(std::string& error) {
  char line[kPreviewLineLength];
  platform::TextFile preview(PreviewFileDeclaration(), line);
  for (int n = 1; n <= 99999; ++n) {
    std::string digits = std::to_string(n);
    std::string name = "RPT" + std::string(5 - digits.size(), '0') + digits + ".$$$";
    preview.set_file_name(name);
    const int code = preview.create_new();
    if (code == 0) return name;
    if (code != platform::file_error::kFileAlreadyExists) {
      error = name + ": " + platform::error_text();
      return std::nullopt;
    }
  }
  error = "RPT00001.$$$ to RPT99999.$$$ all exist";
  return std::nullopt;
}

}  // namespace drav
