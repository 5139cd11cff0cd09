// A small update form on the sample file of support/sample_file.h, for the
// tests of the form and list protocol.
#pragma once

#include <functional>

#include "frame/record_form.h"
#include "platform/window.h"
#include "support/sample_file.h"

namespace drav_test {

// Field 1 the action line, 2 NAME, 3 NUMBER (an editable key, so that a
// change can collide), 4 Ok, 5 Cancel.
inline platform::WindowTemplate SampleWindow() {
  platform::WindowTemplate t;
  t.rows = 8;
  t.columns = 40;
  t.fields = {platform::display_field(1, 2, "s30"), platform::entry_field(3, 2, "s8"),
              platform::entry_field(4, 2, "n6"), platform::button_field(6, 2, "&Ok"),
              platform::button_field(6, 10, "&Cancel")};
  return t;
}

inline drav::RecordFormSetup SampleSetup(platform::KeyedFile& file) {
  drav::RecordFormSetup setup;
  setup.file = &file;
  setup.number_key = drav_test::kSampleNumberKey;
  setup.ok_field = 4;
  setup.cancel_field = 5;
  setup.duplicate_keys = {{drav_test::kSampleNumberKey, "SAM:NUMBER"},
                          {drav_test::kSampleReverseKey, "SAM:RNUMBER"}};
  setup.failure_file_name = "SAMPLE";
  return setup;
}

class SampleForm : public drav::RecordForm {
 public:
  SampleForm(platform::KeyedFile& file, SampleRecord& record)
      : RecordForm(SampleWindow(), SampleSetup(file)), record_(record) {}

  std::function<void()> on_start;      // runs as the start test
  std::function<void()> on_ok;         // runs when Ok is pressed
  std::int32_t forced_reverse = 0;     // nonzero: every primed record gets it

  using RecordForm::window;

 protected:
  void BindFields(platform::Window& w) override {
    w.bind({action_line(), record_.NAME, record_.NUMBER});
  }
  void SetNewNumber(std::int32_t number) override {
    record_.NUMBER = number;
    record_.RNUMBER = forced_reverse != 0 ? forced_reverse : -number;
  }
  bool StartTest() override {
    if (on_start) on_start();
    return true;
  }
  void OnEntryField(int field) override {
    if (field == 3) record_.RNUMBER = -record_.NUMBER;
  }
  bool OnOk() override {
    if (on_ok) on_ok();
    return true;
  }

 private:
  SampleRecord& record_;
};

}  // namespace drav_test
