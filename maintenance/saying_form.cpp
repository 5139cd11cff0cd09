#include "maintenance/saying_form.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "frame/record_form.h"
#include "frame/records.h"
#include "maintenance/sayings_windows.h"

namespace drav {

namespace {

using F = SayingFormField;

class SayingForm : public RecordForm {
 public:
  SayingForm() : RecordForm(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override { return SayingFormWindow(action_line(), Say); }

  // SAY:NUMBER is a SHORT: after 32767 there is no free number, so the
  // number stays taken and priming gives up with its error box.
  void SetNewNumber(std::int32_t number) override {
    Say.NUMBER = static_cast<std::int16_t>(std::min<std::int32_t>(number, INT16_MAX));
  }

 private:
  static RecordFormSetup Setup() {
    RecordFormSetup s;
    s.file = &Sayings;
    s.number_key = SayKNumber;
    s.action_line_width = 30;
    s.ok_field = F::kOk;
    s.cancel_field = F::kCancel;
    s.duplicate_keys = {{SayKNumber, "say:number"}};
    s.failure_file_name = "sayings";
    // Priming of a new saying: the number after the highest, tested with
    // DUPLICATE before the ADD; the added record is not read back.
    s.test_duplicate_before_add = true;
    s.read_back_primed_record = false;
    return s;
  }
};

}  // namespace

void UpdateSaying() {
  SayingForm form;
  form.Run();
}

}  // namespace drav
