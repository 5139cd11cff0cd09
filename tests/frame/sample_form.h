// A small update form on the sample file of support/sample_file.h, for the
// tests of the form and list protocol.
#pragma once

#include <functional>
#include <string>

#include "frame/record_form.h"
#include "platform/window.h"
#include "support/sample_file.h"

namespace drav_test {

// Fields of the sample form, by number.
struct SampleFormField {
  enum Id : int {
    kActionLine = 1,
    kName,
    kNumber,  // an editable key, so that a change can collide
    kOk,
    kCancel,
  };
};

inline platform::WindowTemplate SampleWindow(std::string& action_line, SampleRecord& record) {
  using F = SampleFormField;
  platform::WindowTemplate t;
  t.rows = 8;
  t.columns = 40;
  t.fields = {platform::display_field(F::kActionLine, 1, 2, "s30", action_line),
              platform::entry_field(F::kName, 3, 2, "s8", record.NAME),
              platform::entry_field(F::kNumber, 4, 2, "n6", record.NUMBER),
              platform::button_field(F::kOk, 6, 2, "&Ok"),
              platform::button_field(F::kCancel, 6, 10, "&Cancel")};
  return t;
}

inline drav::RecordFormSetup SampleSetup(platform::KeyedFile& file) {
  drav::RecordFormSetup setup;
  setup.file = &file;
  setup.number_key = drav_test::kSampleNumberKey;
  setup.ok_field = SampleFormField::kOk;
  setup.cancel_field = SampleFormField::kCancel;
  setup.duplicate_keys = {{drav_test::kSampleNumberKey, "SAM:NUMBER"},
                          {drav_test::kSampleReverseKey, "SAM:RNUMBER"}};
  setup.failure_file_name = "SAMPLE";
  return setup;
}

class SampleForm : public drav::RecordForm {
 public:
  SampleForm(platform::KeyedFile& file, SampleRecord& record)
      : RecordForm(SampleSetup(file)), record_(record) {}

  std::function<void()> on_start;   // runs as the start test
  std::function<void()> on_ok;      // runs when Ok is pressed
  std::int32_t forced_reverse = 0;  // nonzero: every primed record gets it

  using RecordForm::window;

 protected:
  platform::WindowTemplate DeclareWindow() override { return SampleWindow(action_line(), record_); }
  void SetNewNumber(std::int32_t number) override {
    record_.NUMBER = number;
    record_.RNUMBER = forced_reverse != 0 ? forced_reverse : -number;
  }
  bool StartTest() override {
    if (on_start) on_start();
    return true;
  }
  void OnEntryField(int field) override {
    if (field == SampleFormField::kNumber) record_.RNUMBER = -record_.NUMBER;
  }
  bool OnOk() override {
    if (on_ok) on_ok();
    return true;
  }

 private:
  SampleRecord& record_;
};

}  // namespace drav_test
